// The display's persistence: restored when the window is built, saved when it closes.

#include "app/display_file.h"
#include "app/settings_store.h"
#include "app/velmora.h"

#include <QCloseEvent>
#include <QFile>
#include <QMessageBox>
#include <QTextDocument>
#include <QTextEdit>

// The display's text exactly as shown: Qt's plain-text export would turn non-breaking spaces
// into ordinary ones.
QString velmora::display_text() const {
    // Raw text marks paragraph ends with U+2029 and line breaks with U+2028; both become a
    // newline, so paragraphs "1 m" and "3 ft" give "1 m\n3 ft".
    QString text = text_edit->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

// False only when an existing file could not be loaded; the display then keeps the text it had.
bool velmora::restore_display() {
    // Nothing saved yet is nothing to restore.
    if (!QFile::exists(display_file::file_name()))
        return true;
    QString text;
    if (!display_file::load(text)) {
        QMessageBox::information(this, tr("Error"), tr("Could not open file for reading"));
        return false;
    }
    text_edit->setPlainText(text);
    return true;
}

// The result tells closeEvent whether the window may close, not whether the text was saved: a text
// over the limit returns true on Yes with nothing written. A failed save returns false, which
// keeps the window open.
bool velmora::save_display() {
    const QString text = display_text();
    // A text of exactly max_characters is still saved.
    if (text.size() > display_file::max_characters) {
        const auto answer = QMessageBox::warning(
            this, tr("Maximum Limit"),
            tr("You have reached the maximum number\nof characters. The contents of the "
               "display\nwill not be saved after leaving. Are you\nsure you want to exit\n"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        return answer == QMessageBox::Yes;
    }
    switch (display_file::save(text)) {
    case display_file::SaveResult::saved:
        return true;
    case display_file::SaveResult::cannot_open:
        QMessageBox::information(this, tr("Error"), tr("Could not open file for writing"));
        return false;
    case display_file::SaveResult::cannot_write:
        break;
    }
    QMessageBox::information(this, tr("Error"), tr("Could not write to file"));
    return false;
}

void velmora::closeEvent(QCloseEvent *event) {
    // Read afresh at closing; without a stored value nothing is saved and the window closes.
    const bool save = settings_store().read_bool(QStringLiteral("save_contents_check"), false);
    if (!save || save_display())
        event->accept();
    else
        event->ignore();
}
