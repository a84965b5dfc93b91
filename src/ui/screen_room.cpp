#include "screen_room.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace screen_room {

void keep_within(QWidget *window) {
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // The frame's share, known once the window is on the screen (none before).
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QSize most = (room.size() - frame).expandedTo(window->minimumSizeHint());
    const QSize fitted = window->size().boundedTo(most).expandedTo(window->minimumSize());
    if (fitted != window->size())
        window->resize(fitted);
    const QRect outer = window->frameGeometry();
    // Where the window is wider than the room even so, its left edge stays on the screen.
    const int x = std::max(room.left(), std::min(outer.left(), room.right() + 1 - outer.width()));
    const int y = std::max(room.top(), std::min(outer.top(), room.bottom() + 1 - outer.height()));
    if (x != outer.left() || y != outer.top())
        window->move(x, y);
}

} // namespace screen_room
