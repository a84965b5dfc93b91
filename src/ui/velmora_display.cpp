// The display's persistence: restored when the window is built, saved when it closes.

#include "display_file.h"
#include "options.h"
#include "velmora.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

// The display's text exactly as shown: Qt's plain-text export would turn non-breaking spaces
// into ordinary ones.
QString velmora::display_text() const {
    QString text = text_edit->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

bool velmora::restore_display() {
    const display_file::Loaded loaded = display_file::load();
    // Nothing saved yet is nothing to restore.
    if (!loaded.exists) {
        file_stamp_ = display_file::Stamp{};
        return true;
    }
    if (!loaded.readable) {
        QMessageBox::information(
            this, tr("Error"),
            tr("Could not open %1 for reading:\n%2")
                .arg(QDir::toNativeSeparators(
                         QFileInfo(display_file::file_name()).absoluteFilePath()),
                     loaded.reason));
        return false;
    }
    text_edit->setPlainText(loaded.text);
    restored_text_ = display_text();
    restored_file_cut_ = loaded.cut;
    file_stamp_ = loaded.stamp;
    if (loaded.cut) {
        QMessageBox::information(
            this, tr("Display"),
            tr("%1 is larger than the display keeps, so only its newest part is shown. The whole "
               "file will be kept as %2 before the display is saved over it.")
                    .arg(QDir::toNativeSeparators(
                             QFileInfo(display_file::file_name()).absoluteFilePath()),
                         display_file::old_copy_name()) +
                old_copy_replaced_note());
    }
    return true;
}

QString velmora::old_copy_replaced_note() {
    if (!QFileInfo::exists(display_file::old_copy_name()))
        return QString();
    return QLatin1Char('\n') +
           tr("The %1 kept before is replaced.")
               .arg(QDir::toNativeSeparators(
                   QFileInfo(display_file::old_copy_name()).absoluteFilePath()));
}

bool velmora::save_display() {
    QString text = display_text();
    // Unchanged since it was restored: the file stays exactly as it is.
    if (restored_text_ && *restored_text_ == text)
        return true;
    // Saved by another window or program meanwhile: its lines stay, this window's follow.
    const QString shown = text;
    bool file_cut = restored_file_cut_;
    bool merging = file_holds_more_ || (file_stamp_ && display_file::stamp() != *file_stamp_);
    if (merging) {
        QString on_disk;
        QString reason;
        merging = display_file::read_whole(on_disk, reason);
        if (merging) {
            text = display_file::merged(on_disk, restored_text_.value_or(QString()), text);
            file_cut = false; // the whole file is in the text now
        }
    }
    // Over the limit: the newest part is kept, the older lines go beside it, nothing is lost.
    const QString kept = display_file::newest_part(text);
    QString older = text.left(text.size() - kept.size());
    if (older.endsWith(QLatin1Char('\n')))
        older.chop(1);
    // What was restored from a file cut at start-up is in that file already.
    if (file_cut && restored_text_ && older.startsWith(*restored_text_))
        older = older.mid(restored_text_->size());
    while (older.startsWith(QLatin1Char('\n')))
        older.remove(0, 1);
    QString reason;
    bool saved = true;
    bool old_copy_failed = false;
    if (file_cut || !older.isEmpty()) {
        // Told when the file was restored cut; else told now, before any older copy goes.
        if (!older.isEmpty())
            QMessageBox::information(
                this, tr("Maximum Limit"),
                tr("The display holds more than Velmora keeps from one run to the next. Its "
                   "newest part is saved in %1, and the older lines in %2.")
                        .arg(QDir::toNativeSeparators(
                                 QFileInfo(display_file::file_name()).absoluteFilePath()),
                             display_file::old_copy_name()) +
                    old_copy_replaced_note());
        saved = display_file::keep_old_copy(file_cut, older, reason);
        old_copy_failed = !saved;
        if (saved)
            restored_file_cut_ = false;
    }
    if (saved)
        saved = display_file::save(kept, reason);
    if (saved) {
        // After a merge the file holds more than the display: what the display adds from now
        // on is counted from what it shows now.
        restored_text_ = merging ? shown : kept;
        file_holds_more_ = merging;
        file_stamp_ = display_file::stamp();
        // What is saved stays as it is: the next answer starts a line of its own.
        entry_lines_.forget();
        return true;
    }
    const QString path = QDir::toNativeSeparators(
        QFileInfo(old_copy_failed ? display_file::old_copy_name() : display_file::file_name())
            .absoluteFilePath());
    QMessageBox box(QMessageBox::Warning, tr("Error"),
                    tr("Could not write to file %1:\n%2\n\nThe file keeps its earlier contents.")
                        .arg(path, reason),
                    QMessageBox::Discard | QMessageBox::Cancel, this);
    box.button(QMessageBox::Discard)->setText(tr("Quit without saving"));
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Discard;
}

void velmora::closeEvent(QCloseEvent *event) {
    const bool save = options().keep_display();
    if (!save || save_display())
        event->accept();
    else
        event->ignore();
}
