#pragma once

#include <QString>

// Where Velmora's files live. The program works in its working directory (data.txt, the update
// files); the desktop entry starts it in the user's own data folder.
namespace data_folder {

// ${XDG_DATA_HOME:-~/.local/share}/velmora
QString user_folder();

// Creates the user's data folder when missing and makes it the working directory. On failure,
// `reason` says why and the working directory is unchanged.
bool enter_user_folder(QString &reason);

} // namespace data_folder
