#include "unit_name_edit.h"

#include <QComboBox>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// QLineEdit keeps this much space between its contents' edge and its text.
constexpr int text_margin = 2;
} // namespace

unit_name_edit::unit_name_edit(QWidget *parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &unit_name_edit::update_tool_tip);
}

QRect unit_name_edit::text_area() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    area = area.marginsRemoved(textMargins());
    // The text may run into the right margin, as a plain field's does.
    return area.adjusted(text_margin, 0, 0, 0);
}

QString unit_name_edit::shown_text() const {
    const QString name = text();
    const QFontMetrics metrics = fontMetrics();
    const int room = text_area().width();
    if (metrics.horizontalAdvance(name) <= room)
        return name;
    // What a plain field shows: the start that fits. Enough when no other unit of the box
    // begins the same way; else the middle goes and both ends show.
    QString start = name;
    while (!start.isEmpty() && metrics.horizontalAdvance(start) > room)
        start.chop(1);
    const auto *box = qobject_cast<const QComboBox *>(parentWidget());
    for (int i = 0; box && i < box->count(); ++i) {
        const QString other = box->itemText(i);
        if (other != name && other.startsWith(start))
            return metrics.elidedText(name, Qt::ElideMiddle, room);
    }
    return start;
}

void unit_name_edit::update_tool_tip() {
    const bool cut = shown_text() != text();
    // Without a tip of its own, the field shows its box's.
    setToolTip(cut ? text() : QString());
}

void unit_name_edit::resizeEvent(QResizeEvent *event) {
    QLineEdit::resizeEvent(event);
    update_tool_tip();
}

void unit_name_edit::paintEvent(QPaintEvent *event) {
    const QString shown = shown_text();
    if (hasFocus() || text().startsWith(shown)) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(text_area(), Qt::AlignLeft | Qt::AlignVCenter, shown);
}
