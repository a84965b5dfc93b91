#include "unit_name_edit.h"

#include "unit_list_model.h"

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
    connect(this, &QLineEdit::textChanged, this, &unit_name_edit::check_cut);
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
    // Where QLineEdit itself draws and clips its text.
    return area.adjusted(text_margin, 0, -text_margin, 0);
}

QString unit_name_edit::shown_text() const {
    const auto *box = qobject_cast<const QComboBox *>(parentWidget());
    const int room = text_area().width();
    const int items = box ? box->count() : 0;
    if (!shown_known_ || shown_.text != text() || shown_.room != room || shown_.font != font() ||
        shown_.items != items) {
        shown_ = {text(), room, font(), items, elided(room)};
        shown_known_ = true;
    }
    return shown_.shown;
}

QString unit_name_edit::elided(int room) const {
    const QString name = text();
    const QFontMetrics metrics = fontMetrics();
    if (metrics.horizontalAdvance(name) <= room)
        return name;
    // Both ends stay and the middle goes ("Meilen/…unde"): a start alone may be the whole name of
    // another unit ("Meilen"), or the start of several.
    const QString even = metrics.elidedText(name, Qt::ElideMiddle, room);
    const auto *box = qobject_cast<const QComboBox *>(parentWidget());
    if (!box)
        return even;
    const QChar ellipsis(0x2026);
    const auto *names = qobject_cast<const unit_list_model *>(box->model());
    const auto alike = [box, names, &name](QStringView start, QStringView end) {
        // The box's own model is read directly: asking 10 000 rows for their text is slow.
        if (names)
            return names->shows_alike(name, start, end);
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
    // Where the even cut still reads like another unit of the box, the cut moves until it does
    // not ("Meter…de", "Meil…de"): from the most of its start to the most of its end. As the
    // start shortens the end can only grow, so each width is measured about once.
    const auto fits = [&](qsizetype start, qsizetype end) {
        return metrics.horizontalAdvance(name.left(start) + ellipsis + name.right(end)) <= room;
    };
    qsizetype end = 0;
    for (qsizetype start = name.size() - 1; start >= 1; --start) {
        while (end + 1 < name.size() - start && fits(start, end + 1))
            ++end;
        if (fits(start, end) && !alike(QStringView(name).left(start), QStringView(name).right(end)))
            return name.left(start) + ellipsis + name.right(end);
    }
    return even;
}

void unit_name_edit::check_cut() {
    const bool cut = is_cut();
    if (cut == cut_)
        return;
    cut_ = cut;
    emit cut_changed(cut);
}

void unit_name_edit::resizeEvent(QResizeEvent *event) {
    QLineEdit::resizeEvent(event);
    check_cut();
}

void unit_name_edit::changeEvent(QEvent *event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        check_cut();
}

void unit_name_edit::paintEvent(QPaintEvent *event) {
    // Typing, or a text that fits: the field draws itself (cursor, selection, direction). A
    // QLineEdit cannot be told to show another text than its own, so a shortened name is drawn
    // as the style draws a label, where the field would put its text.
    if (hasFocus() || !is_cut()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    style()->drawItemText(&painter, text_area(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shown_text(), QPalette::Text);
}
