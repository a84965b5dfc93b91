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

bool read(QIODevice &device, QSettings::SettingsMap &map);
bool write(QIODevice &device, const QSettings::SettingsMap &map);

} // namespace text_settings_format
