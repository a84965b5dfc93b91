#include "convert_text_window.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

convert_text_window::convert_text_window(QWidget *main_window)
    : QWidget(main_window, Qt::Window), source_(new QPlainTextEdit(this)),
      converted_(new QTextEdit(this)), summary_(new QLabel(this)), copy_(new QPushButton(this)),
      pending_(new QTimer(this)) {
    setObjectName(QStringLiteral("convert_text_window"));
    setWindowTitle(tr("Convert text"));

    auto *source_caption = new QLabel(tr("&Text (type or paste it here):"), this);
    source_caption->setBuddy(source_);
    source_->setObjectName(QStringLiteral("text_to_convert"));
    source_->setAccessibleName(tr("Text to convert"));
    source_->setTabChangesFocus(true);

    auto *converted_caption = new QLabel(tr("C&onverted into the other system:"), this);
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
    copy_->setObjectName(QStringLiteral("copy_converted_text"));
    copy_->setText(tr("&Copy"));
    copy_->setToolTip(tr("Copy the converted text."));
    connect(copy_, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(converted_->toPlainText()); });

    pending_->setSingleShot(true);
    pending_->setInterval(0);
    connect(pending_, &QTimer::timeout, this, &convert_text_window::show_conversion);
    connect(source_, &QPlainTextEdit::textChanged, pending_, qOverload<>(&QTimer::start));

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

    // Beside the main window where the screen has room, else over its lower half.
    resize(fontMetrics().averageCharWidth() * 84, fontMetrics().height() * 20);
    if (main_window) {
        const QRect main = main_window->frameGeometry();
        const QRect room = main_window->screen() ? main_window->screen()->availableGeometry()
                                                 : QRect(main.topLeft(), size());
        if (main.right() + 8 + width() <= room.right())
            move(main.right() + 8, main.top());
        else
            move(std::max(room.left(), std::min(main.left() + 40, room.right() - width())),
                 std::max(room.top(),
                          std::min(main.top() + main.height() / 3, room.bottom() - height())));
    }
    show_conversion();
}

void convert_text_window::show_conversion() {
    const units::ConvertedText result = converter_.convert(source_->toPlainText());
    converted_->setPlainText(result.text);
    // Each added conversion marked by weight and underline: seen at a glance in any palette.
    QTextCharFormat mark;
    mark.setFontWeight(QFont::Bold);
    mark.setFontUnderline(true);
    QTextCursor cursor(converted_->document());
    for (const units::AddedConversion &added : result.added) {
        cursor.setPosition(int(added.start));
        cursor.setPosition(int(added.start + added.length), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(mark);
    }
    count_ = int(result.added.size());
    summary_->setText(source_->toPlainText().trimmed().isEmpty()
                          ? tr("Type or paste a text with quantities: 2 cups, 350 °F, 5 km.")
                          : tr("%n quantities converted.", nullptr, count_));
    copy_->setEnabled(!result.text.isEmpty());
    emit converted_shown();
}
