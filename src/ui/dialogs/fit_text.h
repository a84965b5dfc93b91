#pragma once

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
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

// The height the widget's text needs: the font's ascent and descent, with the frame and margins
// the style puts around them in a field, a box or a button.
inline int needed_height(const QWidget *widget) {
    const int text = widget->fontMetrics().height();
    if (const auto *field = qobject_cast<const QLineEdit *>(widget)) {
        // The line the field draws its text in, and what its style puts around it.
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth =
            field->hasFrame()
                ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
                : 0;
        const QRect area = field->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                               .marginsRemoved(field->textMargins());
        return text + field->height() - area.height();
    }
    if (const auto *box = qobject_cast<const QComboBox *>(widget)) {
        // Its field, and the frame around it; from the text height alone: the box's own size
        // hint measures every item's width.
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        return text + box->height() - field.height();
    }
    if (qobject_cast<const QAbstractSpinBox *>(widget))
        return std::max(widget->sizeHint().height(), text + 6);
    if (qobject_cast<const QPushButton *>(widget))
        return text + 2 * widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
    return text;
}

enum class Grow { up, down };

// Taller when `height` needs it: its top edge kept (down) or its bottom edge (up).
inline void taller(QWidget *widget, int height, Grow grow) {
    const QRect place = widget->geometry();
    if (height <= place.height())
        return;
    widget->setGeometry(place.x(), grow == Grow::down ? place.y() : place.bottom() + 1 - height,
                        place.width(), height);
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

// Every caption, field, box and spin box of a dialog as tall as its font needs, grown about its
// middle, so that it keeps its place between its neighbours.
inline void fit_heights(QWidget *dialog) {
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        const auto *label = qobject_cast<const QLabel *>(widget);
        const bool caption = label && !label->text().isEmpty() && label->pixmap().isNull();
        // A box's or spin box's own field follows its box.
        const bool part = qobject_cast<QComboBox *>(widget->parentWidget()) ||
                          qobject_cast<QAbstractSpinBox *>(widget->parentWidget());
        const bool field = !part && (qobject_cast<const QLineEdit *>(widget) ||
                                     qobject_cast<const QComboBox *>(widget) ||
                                     qobject_cast<const QAbstractSpinBox *>(widget));
        if (!caption && !field)
            continue;
        const QRect place = widget->geometry();
        const int height = needed_height(widget);
        if (height > place.height())
            widget->setGeometry(place.x(), place.y() - (height - place.height()) / 2, place.width(),
                                height);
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
