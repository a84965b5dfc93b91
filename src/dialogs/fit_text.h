#pragma once

#include <QWidget>

#include <algorithm>
#include <climits>

// The dialogs place their widgets at fixed positions. Where the desktop's font makes a caption
// wider than its place, these widen the widget just enough, without crossing `limit`.
namespace fit_text {

// Grows to the right, up to x = limit.
inline void rightwards(QWidget *widget, int limit = INT_MAX) {
    const QRect place = widget->geometry();
    const int wanted = widget->sizeHint().width();
    if (wanted > place.width())
        widget->setGeometry(place.x(), place.y(), std::min(wanted, limit - place.x()),
                            place.height());
}

// Grows to the left, keeping the right edge where a field follows, down to x = limit.
inline void leftwards(QWidget *widget, int limit = 0) {
    const QRect place = widget->geometry();
    const int wanted = widget->sizeHint().width();
    if (wanted > place.width()) {
        const int left = std::max(limit, place.right() + 1 - wanted);
        widget->setGeometry(left, place.y(), place.right() + 1 - left, place.height());
    }
}

} // namespace fit_text
