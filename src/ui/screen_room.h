#pragma once

class QWidget;

// Windows of Velmora's own kept on the screen: on a small screen (800 × 600) or with a large
// font, a window wider or taller than the room is narrowed to it, as far as its contents allow,
// and moved so that all of it, its frame included, is within the screen's available area.
namespace screen_room {

void keep_within(QWidget *window);

} // namespace screen_room
