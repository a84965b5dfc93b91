#pragma once

// The program's own Qt plugins (the window, the network transfers): found beside the program (a
// build tree, the tests), else in the folder the package puts them in, and loaded only from a
// file and folder that no one but their owner (this user or root) can change. Works before any
// application object exists.

#include <QObject>
#include <QString>

// The root object of the module `file_name`, loaded for the rest of the run; nothing when it
// cannot be loaded, and then `why_not` names each file tried and its fault.
QObject *load_program_module(const QString &file_name, QString &why_not);
