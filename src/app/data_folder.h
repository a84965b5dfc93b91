#pragma once

#include <QFile>
#include <QString>

// Where Velmora's files live. The program works in its working directory (data.txt, the update
// files); the desktop entry starts it in the user's own data folder.
namespace data_folder {

// ${XDG_DATA_HOME:-~/.local/share}/velmora
QString user_folder();

// Creates the user's data folder when missing and makes it the working directory. On failure,
// `reason` says why and the working directory is unchanged.
bool enter_user_folder(QString &reason);

// Opens a file of the working folder for writing from scratch, creating it when missing, but only
// an ordinary file: never through a link (someone else's file would be overwritten) and never
// waiting on a pipe. On failure, `reason` says why.
bool open_ordinary_for_writing(QFile &file, QString &reason);

} // namespace data_folder
