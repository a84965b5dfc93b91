// The display: its lines, its scrolling and undo, and its file.

#include "display_log.h"

#include "data_folder.h"
#include "display_file.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <utility>

namespace {

// A file of the working folder as messages name it: its whole path.
QString shown_path(const QString &name) {
    return QDir::toNativeSeparators(QFileInfo(name).absoluteFilePath());
}

} // namespace

display_log::display_log(QTextEdit *view, QWidget *window)
    : QObject(window), view_(view), window_(window) {
    QScrollBar *scroll = view_->verticalScrollBar();
    // Only the person's own scrolling (the scroll bar, the wheel, keys in the display) decides
    // whether the view follows; Qt moves the value itself while it lays the text out.
    connect(scroll, &QScrollBar::actionTriggered, this,
            [this, scroll] { follows_newest_ = scroll->sliderPosition() == scroll->maximum(); });
    connect(scroll, &QScrollBar::valueChanged, this, [this, scroll](int value) {
        if (view_->hasFocus())
            follows_newest_ = value == scroll->maximum();
    });
    connect(scroll, &QScrollBar::rangeChanged, this, [this, scroll](int, int end) {
        if (follows_newest_)
            scroll->setValue(end);
    });
    // An edit of the person's: the newest line is no entry's any more.
    connect(view_, &QTextEdit::textChanged, this, [this] {
        if (!writing_)
            entry_lines_.forget();
    });
}

void display_log::log(units::Category panel, const QString &line, bool same_entry) {
    if (entry_lines_.place(panel, same_entry) == units::EntryLines::Action::replace)
        replace_last_line(line);
    else
        append_line(line);
}

void display_log::note(const QString &line) {
    // The newest line is then no panel entry's to replace.
    entry_lines_.forget();
    append_line(line);
}

void display_log::take_back(units::Category panel) {
    if (entry_lines_.take_back(panel))
        remove_last_line();
}

void display_log::empty_all() {
    QTextCursor cursor(view_->document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // Ready for Ctrl+Z at once.
    view_->setFocus(Qt::OtherFocusReason);
}

void display_log::append_line(const QString &line) {
    writing_ = true;
    // Inserted as text, not through QTextEdit::append, which would take "5<b>x" for markup.
    QTextDocument *document = view_->document();
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    // A text ending with a line break (restored so, or typed) has its empty last line filled.
    if (!document->lastBlock().text().isEmpty())
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(line, QTextCharFormat());
    // Qt keeps every undo step for ever; the history restarts with each line the program adds.
    document->clearUndoRedoStacks();
    writing_ = false;
}

void display_log::replace_last_line(const QString &line) {
    writing_ = true;
    QTextDocument *document = view_->document();
    QTextCursor cursor(document->lastBlock());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(line, QTextCharFormat());
    document->clearUndoRedoStacks();
    writing_ = false;
}

void display_log::remove_last_line() {
    writing_ = true;
    QTextDocument *document = view_->document();
    const QTextBlock last = document->lastBlock();
    QTextCursor cursor(document);
    // The line and the line break before it.
    cursor.setPosition(last.previous().isValid() ? last.position() - 1 : last.position());
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    document->clearUndoRedoStacks();
    writing_ = false;
}

QString display_log::text() const {
    QString text = view_->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

bool display_log::restore() {
    const display_file::Loaded loaded = display_file::load();
    // Nothing saved yet is nothing to restore.
    if (!loaded.exists) {
        file_stamp_ = display_file::Stamp{};
        return true;
    }
    if (!loaded.readable) {
        // Told once: a close with nothing new to save then closes without a word.
        restored_text_ = text();
        QMessageBox::information(window_, tr("Error"),
                                 tr("Could not open %1 for reading:\n%2")
                                     .arg(shown_path(display_file::file_name()), loaded.reason));
        return false;
    }
    view_->setPlainText(loaded.text);
    restored_text_ = text();
    restored_file_cut_ = loaded.cut;
    file_stamp_ = loaded.stamp;
    if (loaded.cut) {
        QMessageBox::information(
            window_, tr("Display"),
            tr("%1 is larger than the display keeps, so only its newest part is shown. The whole "
               "file will be kept as %2 before the display is saved over it.")
                    .arg(shown_path(display_file::file_name()),
                         shown_path(display_file::old_copy_name())) +
                old_copy_replaced_note());
    }
    return true;
}

bool display_log::save_locked(QString text, QString &reason, bool &old_copy_failed,
                              bool &older_kept_aside, QString &replaced_note) {
    // Saved by another window or program meanwhile: its lines stay, this window's follow. Only
    // the file's newest part is read, as at the start; older lines stay on disk as they are.
    const QString shown = text;
    bool file_cut = restored_file_cut_;
    QString from_file = restored_text_.value_or(QString());
    bool merging = file_holds_more_ || (file_stamp_ && display_file::stamp() != *file_stamp_);
    if (merging) {
        const display_file::Loaded on_disk = display_file::load();
        merging = on_disk.readable;
        if (merging) {
            text = display_file::merged(on_disk.text, restored_text_.value_or(QString()), text);
            // A file larger than its newest part is kept whole beside the new one.
            file_cut = on_disk.cut;
            from_file = on_disk.text;
        }
    }
    // Over the limit: the newest part is kept, the older lines go beside it, nothing is lost.
    const QString kept = display_file::newest_part(text);
    QString older = text.left(text.size() - kept.size());
    if (older.endsWith(QLatin1Char('\n')))
        older.chop(1);
    // Lines read from a file kept whole beside the new one are in that copy already.
    if (file_cut) {
        if (from_file.startsWith(older))
            older.clear();
        else if (older.startsWith(from_file))
            older = older.mid(from_file.size());
    }
    while (older.startsWith(QLatin1Char('\n')))
        older = older.mid(1);
    bool saved = true;
    if (file_cut || !older.isEmpty()) {
        // Said once the save is done (the file restored cut was told at the start).
        older_kept_aside = !older.isEmpty();
        replaced_note = old_copy_replaced_note();
        saved = display_file::keep_old_copy(file_cut, older, reason);
        old_copy_failed = !saved;
        if (saved)
            restored_file_cut_ = false;
    }
    if (saved)
        saved = display_file::save(kept, reason);
    if (!saved)
        return false;
    // After a merge the file holds more than the display: what the display adds from now on is
    // counted from what it shows now.
    restored_text_ = merging ? shown : kept;
    file_holds_more_ = merging;
    file_stamp_ = display_file::stamp();
    // What is saved stays as it is: the next answer starts a line of its own.
    entry_lines_.forget();
    return true;
}

QString display_log::old_copy_replaced_note() {
    if (!QFileInfo::exists(display_file::old_copy_name()))
        return QString();
    return QLatin1Char('\n') +
           tr("The %1 kept before is replaced.").arg(shown_path(display_file::old_copy_name()));
}

bool display_log::save() {
    QString text = this->text();
    // Unchanged since it was restored: the file stays exactly as it is.
    if (restored_text_ && *restored_text_ == text)
        return true;
    QString reason;
    bool saved = false;
    bool old_copy_failed = false;
    bool older_kept_aside = false;
    QString replaced_note;
    QString odd_lock;
    {
        // Read, merge and replace under the lock beside the file: windows and programs closing
        // together each add their lines to what the one before them saved.
        data_folder::file_lock lock;
        switch (lock.take(display_file::lock_name(), 10 * 1000, reason)) {
        case data_folder::file_lock::Outcome::held:
            reason = tr("Another Velmora is saving it and has not finished.");
            break;
        case data_folder::file_lock::Outcome::unusable:
            // The reason names the lock path and what is wrong with it.
            break;
        case data_folder::file_lock::Outcome::taken_on_folder:
            odd_lock = std::exchange(reason, QString());
            [[fallthrough]];
        case data_folder::file_lock::Outcome::taken:
            saved = save_locked(text, reason, old_copy_failed, older_kept_aside, replaced_note);
            break;
        }
    }
    if (saved && !odd_lock.isEmpty() && !told_odd_locks_.contains(odd_lock)) {
        // Saved all the same, under a lock on the folder; what stands at the lock path is told
        // once, so that the user can remove it.
        told_odd_locks_ << odd_lock;
        QMessageBox::information(window_, tr("Display saved"),
                                 tr("The display is saved in %1. %2 Velmora locked the folder "
                                    "instead while it saved.")
                                     .arg(shown_path(display_file::file_name()), odd_lock));
    }
    if (saved) {
        if (older_kept_aside)
            QMessageBox::information(
                window_, tr("Maximum Limit"),
                tr("The display holds more than Velmora keeps from one run to the next. Its "
                   "newest part is saved in %1, and the older lines in %2.")
                        .arg(shown_path(display_file::file_name()),
                             shown_path(display_file::old_copy_name())) +
                    replaced_note);
        return true;
    }
    const QString path =
        shown_path(old_copy_failed ? display_file::old_copy_name() : display_file::file_name());
    QMessageBox box(QMessageBox::Warning, tr("Error"),
                    tr("Could not write to file %1:\n%2\n\nThe file keeps its earlier contents.")
                        .arg(path, reason),
                    QMessageBox::Discard | QMessageBox::Cancel, window_);
    box.button(QMessageBox::Discard)->setText(tr("Quit without saving"));
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Discard;
}
