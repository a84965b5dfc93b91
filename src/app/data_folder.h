#pragma once

#include <QString>

// Where Velmora's files live. The program works in its working directory (data.txt, the update
// files); the desktop entry starts it in the user's own data folder. The help page is looked for
// in the working directory first, then among the installed program's data.
namespace data_folder {

// ${XDG_DATA_HOME:-~/.local/share}/velmora
QString user_folder();

// Creates the user's data folder when missing and makes it the working directory. On failure,
// `reason` says why and the working directory is unchanged.
bool enter_user_folder(QString &reason);

// share/velmora beside the installed program (bin/velmora), or the folder set below.
QString installed_folder();
// Points the installed data elsewhere: tests use an empty folder so that they never see an
// installed copy of Velmora.
void set_installed_folder(const QString &folder);

// The help page's absolute path, or empty when there is none: Velmora_<language>.html (for
// "de", "fr", "es"), else the English Velmora.html.
QString help_page(const QString &language);

} // namespace data_folder
