#pragma once

#include <QIODevice>
#include <QSettings>

// The settings file as plain text: the INI layout Qt writes (sections, key=value, Qt's escapes),
// read and written without ever decoding a value as a serialized Qt type. A value such as
// "@Variant(...)" stays the text it is, so a crafted line cannot make the program build objects
// from it. Booleans are written as true and false, everything else as strings.
namespace text_settings_format {

// Registered once; the same file name and layout as Qt's own INI format.
QSettings::Format format();

// False for bytes that are no text of this layout (not UTF-8, or holding a NUL byte): such a
// file is not Velmora's to rewrite.
bool read(QIODevice &device, QSettings::SettingsMap &map);
// Why the bytes are no such text, or nothing when they are.
QString text_fault(const QByteArray &bytes);
// Writes the whole file out (a buffered device is flushed here, so that a full disk shows); on
// failure, take_write_failure() gives the system's reason (once).
bool write(QIODevice &device, const QSettings::SettingsMap &map);
QString take_write_failure();

} // namespace text_settings_format
