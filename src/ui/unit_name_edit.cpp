#include "unit_name_edit.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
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

QCompleter *unit_name_edit::stand_in_completer() {
    // One for all fields, completing nothing, owned by the application.
    static QCompleter *const stand_in = new QCompleter(QCoreApplication::instance());
    return stand_in;
}

void unit_name_edit::complete_from_the_box() {
    auto *box = qobject_cast<QComboBox *>(parentWidget());
    if (!box || completer() != stand_in_completer())
        return;
    auto *from_the_box = new QCompleter(box->model(), this);
    from_the_box->setCaseSensitivity(Qt::CaseInsensitive);
    from_the_box->setCompletionMode(QCompleter::InlineCompletion);
    from_the_box->setCompletionColumn(box->modelColumn());
    box->setCompleter(from_the_box);
}

void unit_name_edit::focusInEvent(QFocusEvent *event) {
    complete_from_the_box();
    QLineEdit::focusInEvent(event);
}

void unit_name_edit::keyPressEvent(QKeyEvent *event) {
    complete_from_the_box();
    QLineEdit::keyPressEvent(event);
}

void unit_name_edit::inputMethodEvent(QInputMethodEvent *event) {
    complete_from_the_box();
    QLineEdit::inputMethodEvent(event);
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
    // Both ends stay and the middle goes ("Meilen/…unde"): a start alone may be the whole name of
    // another unit ("Meilen"), or the start of several. Where the even cut still reads like
    // another unit of the box, the cut moves until it does not ("Meter…de", "Meil…de").
    const QString even = metrics.elidedText(name, Qt::ElideMiddle, room);
    const auto *box = qobject_cast<const QComboBox *>(parentWidget());
    if (!box)
        return even;
    const QChar ellipsis(0x2026);
    const auto alike = [box, &name](QStringView start, QStringView end) {
        for (int i = 0; i < box->count(); ++i) {
            const QString other = box->itemText(i);
            if (other != name && other.size() > start.size() + end.size() &&
                other.startsWith(start) && other.endsWith(end))
                return true;
        }
        return false;
    };
    const qsizetype cut = even.indexOf(ellipsis);
    if (cut < 0 || !alike(QStringView(even).left(cut), QStringView(even).mid(cut + 1)))
        return even;
    // From the most of its start to the most of its end, the first cut that fits and reads as
    // this unit only.
    for (qsizetype start = name.size() - 1; start >= 1; --start) {
        qsizetype end = 0;
        while (end + 1 < name.size() - start &&
               metrics.horizontalAdvance(name.left(start) + ellipsis + name.right(end + 1)) <= room)
            ++end;
        const QString candidate = name.left(start) + ellipsis + name.right(end);
        if (metrics.horizontalAdvance(candidate) <= room &&
            !alike(QStringView(name).left(start), QStringView(name).right(end)))
            return candidate;
    }
    return even;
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
