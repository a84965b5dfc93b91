#pragma once

#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <climits>

// The dialogs place their widgets at fixed positions. Where the desktop's font makes a caption
// wider than its place, these widen the widget just enough, without crossing `limit`.
namespace fit_text {

// The width the widget's caption needs. A push button's size hint is never below 80 pixels
// whatever its text; its text and margins are what must fit.
inline int needed_width(const QWidget *widget) {
    if (const auto *button = qobject_cast<const QPushButton *>(widget);
        button && button->icon().isNull()) {
        const QStyle *style = button->style();
        return button->fontMetrics().horizontalAdvance(
                   QString(button->text()).remove(QLatin1Char('&'))) +
               2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    }
    return widget->sizeHint().width();
}

// Grows to the right, up to x = limit.
inline void rightwards(QWidget *widget, int limit = INT_MAX) {
    const QRect place = widget->geometry();
    const int wanted = needed_width(widget);
    if (wanted > place.width())
        widget->setGeometry(place.x(), place.y(), std::min(wanted, limit - place.x()),
                            place.height());
}

// Grows to the left, keeping the right edge where a field follows, down to x = limit.
inline void leftwards(QWidget *widget, int limit = 0) {
    const QRect place = widget->geometry();
    const int wanted = needed_width(widget);
    if (wanted > place.width()) {
        const int left = std::max(limit, place.right() + 1 - wanted);
        widget->setGeometry(left, place.y(), place.right() + 1 - left, place.height());
    }
}

// Widens a top-level window so that every child lies inside it with `margin` to spare.
inline void contain_children(QWidget *window, int margin = 10) {
    QRect needed(QPoint(0, 0), window->size());
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !child->isHidden())
            needed |= child->geometry().adjusted(0, 0, margin, margin);
    }
    if (needed.size() != window->size())
        window->resize(needed.size());
}

} // namespace fit_text
