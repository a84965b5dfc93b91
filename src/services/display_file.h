#pragma once

#include <QString>

// The display's file: the whole display text in UTF-8, in the working directory.
namespace display_file {

inline constexpr int max_characters = 15000;

QString file_name();
// Where a restored file too large to save again is kept before it is first replaced.
QString old_copy_name();

// Replaces the file only once the whole text is on disk: any failure (a full disk included)
// leaves the old file as it was. On failure, `reason` is the system's reason.
bool save(const QString &text, QString &reason);

// What tells one version of the file from another: a save replaces the file (a new inode), an
// edit in place changes its size or time.
struct Stamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modified_ns = 0;
    quint64 inode = 0;
    friend bool operator==(const Stamp &a, const Stamp &b) {
        return a.exists == b.exists && a.size == b.size && a.modified_ns == b.modified_ns &&
               a.inode == b.inode;
    }
    friend bool operator!=(const Stamp &a, const Stamp &b) { return !(a == b); }
};

// The file as it is now.
Stamp stamp();

struct Loaded {
    bool exists = false;  // there was a file to restore
    bool readable = true; // it could be read
    bool cut = false;     // too large: only its newest part was read
    QString text;
    QString reason; // why it could not be read
    Stamp stamp;    // the version read
};

// The file's text; of a file larger than the save limit, only the newest `max_characters`,
// starting at a line where there is one. Only an ordinary file is read (never through a link,
// never waiting on a pipe); bytes that are not UTF-8 are read as Latin-1, so none is lost.
// Saving likewise replaces only an ordinary file, or creates one.
Loaded load();

// What a window that restored `restored` and now shows `shown` saves when the file meanwhile
// became `on_disk` (another window or program saved it): the lines it added, after what is on
// disk. Its added lines are those after the lines it shares with what it restored.
QString merged(const QString &on_disk, const QString &restored, const QString &shown);

// Deletes the temporary files of a save that was killed half-way: only files of Velmora's own
// naming whose process is gone (another Velmora's save in progress stays).
void remove_leftovers();

// The lock beside the file that a save holds while it reads, merges and replaces the file, so
// that windows and programs closing together keep each other's lines.
QString lock_name();

// Text from the file's bytes: UTF-8 where they are, any other byte as Latin-1.
QString decoded(const QByteArray &bytes);

// The newest `max_characters` of a text, from a line start where there is one.
QString newest_part(const QString &text);

// Writes old_copy_name(), replacing an older copy: the file's bytes as they are when
// `with_file`, then `older_lines`.
bool keep_old_copy(bool with_file, const QString &older_lines, QString &reason);

} // namespace display_file
