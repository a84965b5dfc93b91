/*
 * Shows a text and its converted copy side by side and keeps the copy current while the text is
 * edited. An edit restarts a zero-length timer, whose timeout runs the conversion; that compares
 * the text with the paragraphs kept from the previous run, converts the stretch that differs and
 * patches it into the read-only view. The kept list and the view's blocks must stay in step, one
 * entry per block in the same order, because list indexes are used as block numbers.
 */
#include "convert_text_window.h"

#include "screen_room.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <iterator>

convert_text_window::convert_text_window(QWidget *main_window)
    : QWidget(main_window, Qt::Window), source_(new QPlainTextEdit(this)),
      converted_(new QTextEdit(this)), summary_(new QLabel(this)), copy_(new QPushButton(this)),
      pending_(new QTimer(this)) {
    setObjectName(QStringLiteral("convert_text_window"));
    setWindowTitle(tr("Convert text"));

    auto *source_caption = new QLabel(tr("&Text (type or paste it here):"), this);
    // Long captions (German, a large font) wrap instead of widening the window past the screen.
    source_caption->setWordWrap(true);
    source_caption->setBuddy(source_);
    source_->setObjectName(QStringLiteral("text_to_convert"));
    source_->setAccessibleName(tr("Text to convert"));
    source_->setTabChangesFocus(true);

    auto *converted_caption = new QLabel(tr("C&onverted into the other system:"), this);
    converted_caption->setWordWrap(true);
    converted_caption->setBuddy(converted_);
    converted_->setObjectName(QStringLiteral("converted_text"));
    converted_->setAccessibleName(tr("Converted text"));
    converted_->setAccessibleDescription(
        tr("The text with each quantity's conversion added after it, in brackets."));
    converted_->setReadOnly(true);
    converted_->setAcceptRichText(false);
    converted_->setTabChangesFocus(true);

    summary_->setObjectName(QStringLiteral("converted_count"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    copy_->setObjectName(QStringLiteral("copy_converted_text"));
    copy_->setText(tr("&Copy"));
    copy_->setToolTip(tr("Copy the converted text."));
    // Plain text is taken from the view, so the bold and underline marks don't reach the
    // clipboard.
    connect(copy_, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(converted_->toPlainText()); });

    // With interval 0 the timer fires when control is back in the event loop, and start() on a
    // running timer restarts it, so several changes made in one go lead to one conversion.
    pending_->setSingleShot(true);
    pending_->setInterval(0);
    connect(pending_, &QTimer::timeout, this, &convert_text_window::show_conversion);
    connect(source_, &QPlainTextEdit::textChanged, pending_, qOverload<>(&QTimer::start));

    // A plain QWidget, unlike a QDialog, doesn't close on Escape by itself.
    auto *close_key = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close_key, &QShortcut::activated, this, &QWidget::close);

    auto *layout = new QGridLayout(this);
    layout->addWidget(source_caption, 0, 0);
    layout->addWidget(converted_caption, 0, 1);
    layout->addWidget(source_, 1, 0);
    layout->addWidget(converted_, 1, 1);
    layout->addWidget(summary_, 2, 0);
    layout->addWidget(copy_, 2, 1, Qt::AlignRight);
    setTabOrder(source_, converted_);
    setTabOrder(converted_, copy_);

    // Beside the main window where the screen has room, else over its lower half; never past
    // the screen's edges (Copy stays in reach).
    source_->setMinimumWidth(fontMetrics().averageCharWidth() * 12);
    converted_->setMinimumWidth(fontMetrics().averageCharWidth() * 12);
    resize(fontMetrics().averageCharWidth() * 84, fontMetrics().height() * 20);
    if (main_window && main_window->screen())
        resize(size().boundedTo(main_window->screen()->availableGeometry().size()));
    if (main_window) {
        const QRect main = main_window->frameGeometry();
        // Without a screen the room is this window's own size at the main window's corner. The
        // first test below then fails, and both clamps end at room.left() and room.top(), the main
        // window's top left.
        const QRect room = main_window->screen() ? main_window->screen()->availableGeometry()
                                                 : QRect(main.topLeft(), size());
        // With main.right() 800, a width of 600 and room.right() 1919, 1408 fits and the window
        // goes to x 808. With main.right() 1500 it doesn't; main.left() 700 then gives min(740,
        // 1319) = 740.
        if (main.right() + 8 + width() <= room.right())
            move(main.right() + 8, main.top());
        else
            move(std::max(room.left(), std::min(main.left() + 40, room.right() - width())),
                 std::max(room.top(),
                          std::min(main.top() + main.height() / 3, room.bottom() - height())));
    }
    screen_room::keep_within(this);
    // The first run, on the empty text, sets the hint and disables Copy. It also leaves one empty
    // paragraph in shown_, so the empty case there is met in this run only.
    show_conversion();
}

void convert_text_window::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Again once the window has its frame, which only the desktop knows.
    QTimer::singleShot(0, this, [this] { screen_room::keep_within(this); });
}

void convert_text_window::show_conversion() {
    // Only the paragraphs that changed since the last time are converted and replaced: a key
    // typed in a long text costs its own paragraph, not the whole text.
    const QString text = source_->toPlainText();
    // These are views into text, which must outlive them; what is kept in shown_ is a copy. An
    // empty text still gives one empty paragraph.
    const QList<QStringView> paragraphs = QStringView(text).split(QLatin1Char('\n'));
    qsizetype first = 0;
    while (first < paragraphs.size() && first < qsizetype(shown_.size()) &&
           paragraphs[first] == shown_[std::size_t(first)].source)
        ++first;
    // Both bounds leave out the paragraphs already matched from the front, so none is counted
    // twice: going from "a", "a" to "a" gives first 1 and same_at_end 0.
    qsizetype same_at_end = 0;
    while (same_at_end < paragraphs.size() - first &&
           same_at_end < qsizetype(shown_.size()) - first &&
           paragraphs[paragraphs.size() - 1 - same_at_end] ==
               shown_[shown_.size() - 1 - std::size_t(same_at_end)].source)
        ++same_at_end;
    // Old paragraphs [first, old_end) give way to new ones [first, new_end). Changing B in A, B, C
    // gives 1 to 2 on both sides; deleting B gives old 1 to 2 and new 1 to 1.
    const qsizetype old_end = qsizetype(shown_.size()) - same_at_end;
    const qsizetype new_end = paragraphs.size() - same_at_end;

    std::vector<ShownParagraph> replacing;
    replacing.reserve(std::size_t(new_end - first));
    for (qsizetype i = first; i < new_end; ++i) {
        units::ConvertedText converted = converter_.convert(paragraphs[i]);
        replacing.push_back({paragraphs[i].toString(), std::move(converted)});
    }

    // Each added conversion marked by weight and underline: seen at a glance in any palette.
    QTextCharFormat plain;
    QTextCharFormat mark;
    mark.setFontWeight(QFont::Bold);
    mark.setFontUnderline(true);
    QTextDocument *document = converted_->document();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    if (shown_.empty()) {
        cursor.select(QTextCursor::Document);
    } else {
        const QTextBlock first_block = document->findBlockByNumber(int(first));
        if (first < old_end) {
            const QTextBlock last_block = document->findBlockByNumber(int(old_end - 1));
            int from = first_block.position();
            int to = last_block.position() + last_block.length() - 1;
            // Paragraphs taken out with nothing in their place go with a line break of theirs.
            if (replacing.empty()) {
                // Deleting B from A, B, C takes the break after B. Deleting the last paragraph has
                // no break after it, so the one before it goes; first is above 0 there, as at
                // least one paragraph remains.
                if (old_end < qsizetype(shown_.size()))
                    ++to;
                else
                    --from;
            }
            cursor.setPosition(from);
            cursor.setPosition(to, QTextCursor::KeepAnchor);
        } else if (first_block.isValid()) {
            cursor.setPosition(first_block.position()); // paragraphs put in before this one
        } else {
            cursor.movePosition(QTextCursor::End); // paragraphs added at the end
        }
    }
    cursor.removeSelectedText();
    // Worked out while shown_ still holds the old list. Turning A, C into A, B, C inserts B at the
    // start of C and needs a closing break; turning A into A, B needs a break before B instead.
    const bool inserted_between = !shown_.empty() && first == old_end;
    const bool at_end = inserted_between && first == qsizetype(shown_.size());
    for (std::size_t i = 0; i < replacing.size(); ++i) {
        if (at_end || (i > 0))
            cursor.insertBlock();
        const units::ConvertedText &converted = replacing[i].converted;
        qsizetype at = 0;
        // Additions must come in ascending order without overlap. One with start 5 and length 9
        // puts characters 0 to 4 in plain and 5 to 13 marked, then at is 14. The explicit plain
        // format keeps the marks from running on.
        for (const units::AddedConversion &added : converted.added) {
            cursor.insertText(converted.text.mid(at, added.start - at), plain);
            cursor.insertText(converted.text.mid(added.start, added.length), mark);
            at = added.start + added.length;
        }
        cursor.insertText(converted.text.mid(at), plain);
    }
    if (inserted_between && !at_end && !replacing.empty())
        cursor.insertBlock();
    cursor.endEditBlock();
    // Done after the view is patched, since the steps above need the old indexes and size.
    shown_.erase(shown_.begin() + first, shown_.begin() + old_end);
    shown_.insert(shown_.begin() + first, std::make_move_iterator(replacing.begin()),
                  std::make_move_iterator(replacing.end()));

    // Summed over the whole list, because unchanged paragraphs kept their earlier results.
    count_ = 0;
    for (const ShownParagraph &paragraph : shown_)
        count_ += int(paragraph.converted.added.size());
    summary_->setText(text.trimmed().isEmpty()
                          ? tr("Type or paste a text with quantities: 2 cups, 350 °F, 5 km.")
                          : tr("%n quantities converted.", nullptr, count_));
    copy_->setEnabled(!text.isEmpty());
    emit converted_shown();
}
