#pragma once

#include <QIcon>

// Icons from the desktop theme, with a small drawn stand-in where the theme has none, so that a
// button never shows a blank face.
namespace theme_icon {

QIcon copy();
QIcon clear();

} // namespace theme_icon
