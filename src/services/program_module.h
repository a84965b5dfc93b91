#pragma once

// The program's own Qt plugins (the window, the network transfers): found beside the program (a
// build tree, the tests), else in the folder the package puts them in, and loaded only from a
// file and folder that no other user can change. Works before any
// application object exists.

#include <QObject>
#include <QString>

// Why the module file at `path` may not be loaded, naming the file or folder at fault; empty when
// only this user or root can change it and its folder. A folder shared with the user's group (a
// team folder, umask 002) is no reason: a world-writable one is, as is another owner.
QString module_refusal(const QString &path);

// The root object of the module `file_name`, loaded for the rest of the run; nothing when it
// cannot be loaded, and then `why_not` names each file tried and its fault.
QObject *load_program_module(const QString &file_name, QString &why_not);
