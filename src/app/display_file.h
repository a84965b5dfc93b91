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

struct Loaded {
    bool exists = false;  // there was a file to restore
    bool readable = true; // it could be read
    bool cut = false;     // too large: only its newest part was read
    QString text;
    QString reason; // why it could not be read
};

// The file's text; of a file larger than the save limit, only the newest `max_characters`,
// starting at a line where there is one. Only an ordinary file is read (never through a link,
// never waiting on a pipe); bytes that are not UTF-8 are read as Latin-1, so none is lost.
// Saving likewise replaces only an ordinary file, or creates one.
Loaded load();

// The newest `max_characters` of a text, from a line start where there is one.
QString newest_part(const QString &text);

// Writes old_copy_name(), replacing an older copy: the file's whole text when `with_file`, then
// `older_lines`.
bool keep_old_copy(bool with_file, const QString &older_lines, QString &reason);

} // namespace display_file
