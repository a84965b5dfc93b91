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
};

// The file's text; of a file larger than the save limit, only the newest `max_characters`,
// starting at a line where there is one.
Loaded load();

// Copies the file to old_copy_name(), replacing an older copy.
bool keep_old_copy(QString &reason);

} // namespace display_file
