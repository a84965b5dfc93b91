#pragma once

#include <QString>

// The display's file: the whole display text in UTF-8, in the working directory.
namespace display_file {

inline constexpr int max_characters = 15000;

QString file_name();

enum class SaveResult { saved, cannot_open, cannot_write };

// Replaces the file only once the whole text is written; the old file survives any failure.
SaveResult save(const QString &text);

// The file's text, or nothing when it cannot be opened.
bool load(QString &text);

} // namespace display_file
