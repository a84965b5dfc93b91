#pragma once

#include "display_file.h"
#include "panel_model.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QTextEdit;
class QWidget;

// The display: the lines the panels log and the notes the person types among them, kept in
// data.txt from one run to the next. It follows its newest line until the person scrolls up,
// keeps the undo history of the person's own edits since the last line it added, and merges
// its lines with those another window or program saved meanwhile.
class display_log : public QObject {
    Q_OBJECT

  public:
    // `window` is the parent of the messages it shows.
    display_log(QTextEdit *view, QWidget *window);

    // The text exactly as shown: Qt's plain-text export would turn no-break spaces into
    // ordinary ones.
    QString text() const;

    // A panel's answer line: it replaces the newest line when it continues the entry that wrote
    // that line, else it is added.
    void log(units::Category panel, const QString &line, bool same_entry);
    // A line no panel continues (a phrase's answer): always added.
    void note(const QString &line);
    // The panel's entry gives no answer any more: its line goes, if it is still the newest.
    void take_back(units::Category panel);
    // The panel that logged last, whether or not its line is still the newest.
    std::optional<units::Category> latest_panel() const { return entry_lines_.latest(); }

    // Empties the display as one step that Ctrl+Z in the display undoes.
    void empty_all();

    // Shows what data.txt holds; false (the person told why) when it cannot be read.
    bool restore();
    // Writes the display to data.txt; false when that failed and the person chose to stay.
    bool save();

  private:
    void append_line(const QString &line);
    void replace_last_line(const QString &line);
    void remove_last_line();
    // The save's read, merge and replace, with the lock beside the file held.
    bool save_locked(QString text, QString &reason, bool &old_copy_failed, bool &older_kept_aside,
                     QString &replaced_note);
    // A sentence telling that an older copy of the display file exists and is replaced, if so.
    static QString old_copy_replaced_note();

    QTextEdit *view_;
    QWidget *window_;
    units::EntryLines entry_lines_;
    // Set while a line is written, so that the write is not taken for the person's edit.
    bool writing_ = false;
    // The view keeps its newest line in sight until the person scrolls up to read older ones.
    bool follows_newest_ = true;
    // The display as restored from its file, while the file still holds it.
    std::optional<QString> restored_text_;
    // The restored file was too large to show whole; it is kept aside before being replaced.
    bool restored_file_cut_ = false;
    // The version of the file restored or last saved: another window or program that saved
    // since then has its lines kept, this window's are added after them.
    std::optional<display_file::Stamp> file_stamp_;
    // Odd things at the lock path already told about.
    QStringList told_odd_locks_;
    // The file holds lines of others that the display does not show: every save merges.
    bool file_holds_more_ = false;
};
