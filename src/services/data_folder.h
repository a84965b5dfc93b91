#pragma once

#include <QFile>
#include <QString>

#include <functional>

// Where Velmora's files live. The program works in its working directory (data.txt, the update
// files); the desktop entry starts it in the user's own data folder.
namespace data_folder {

// ${XDG_DATA_HOME:-~/.local/share}/velmora
QString user_folder();

// Creates the user's data folder when missing and makes it the working directory. On failure,
// `reason` says why and the working directory is unchanged.
bool enter_user_folder(QString &reason);

// Files of the working folder are used only when they are ordinary files: never through a link
// (someone else's file would be read or overwritten) and never waiting on a pipe. On failure,
// `reason` says why.

// The reason given for a name that is no ordinary file.
QString not_ordinary();

// Whether the name is an ordinary file or nothing at all (a link is neither).
bool ordinary_or_absent(const QString &name, QString &reason);
// Whether anything at all has the name, a dangling link included.
bool present(const QString &name);
// Opens an ordinary file for reading.
bool open_ordinary_for_reading(QFile &file, QString &reason);
// Opens a file for writing from scratch, creating it when missing.
bool open_ordinary_for_writing(QFile &file, QString &reason);

// Writes all of `bytes`, however many steps the system takes. A write that stops part-way
// (a full disk) is followed to the step that fails, so that `reason` names the system's reason
// instead of none.
bool write_all(QFileDevice &file, const QByteArray &bytes, QString &reason);

// A lock the kernel keeps: an advisory lock (flock) on a lock file beside a file, a file that is
// never deleted. A program that crashes or is killed holds nothing; no lock is ever taken over by
// its name or content. Released when the object goes.
class file_lock {
  public:
    // taken_on_folder: something other than a lock file stands at the lock path, so the folder
    // holding it was locked instead; `reason` names the path and what it is.
    enum class Outcome { taken, taken_on_folder, held, unusable };

    file_lock() = default;
    ~file_lock();
    file_lock(const file_lock &) = delete;
    file_lock &operator=(const file_lock &) = delete;

    // Takes the lock, waiting up to `wait_ms` for another program that holds it (held). A lock
    // path that is a link, a folder or anything but an ordinary file is never followed or opened:
    // the folder it stands in is locked instead (taken_on_folder). A lock path that cannot be
    // made (unusable): `reason` then names it and the system's reason.
    Outcome take(const QString &lock_name, int wait_ms, QString &reason);

  private:
    int descriptor_ = -1;
};

// Replaces `name` with `bytes` only once they are all on disk: through a new file of this
// process's own (".velmora-save-<host>-<pid>-<n>", created exclusively, never through a link)
// with the mode (and, where this user may, the owner) of the file it replaces, renamed over the
// name itself and the folder synced, so a link put in its place is replaced, never its target.
// On failure `reason` is the system's reason and the old file is as it was.
bool replace_file(const QString &name, const QByteArray &bytes, QString &reason);

// The same, with the new contents written by `write` (which names its own failure's reason), so
// that a large file is copied in parts instead of held in memory whole.
bool replace_file(const QString &name,
                  const std::function<bool(QFileDevice &file, QString &reason)> &write,
                  QString &reason);

// Deletes the temporary files of saves whose process is gone (a save killed half-way). Only
// names of the form replace_file() gives on this machine are touched: a home shared between
// machines holds other machines' saves in progress.
void remove_save_leftovers();
// How this machine's save files begin: ".velmora-save-<host>-".
QString save_name_prefix();

} // namespace data_folder
