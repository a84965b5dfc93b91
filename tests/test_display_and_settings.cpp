// The display kept in data.txt between runs, and the settings dialog.

#include "data_folder.h"
#include "dialogs/settings.h"
#include "display_file.h"
#include "start.h"
#include "test_support.h"
#include "velmora.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSemaphore>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#include <unistd.h>

using namespace test_support;

namespace {

QByteArray file_bytes(const QString &name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void write_file(const QString &name, const QByteArray &bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Shows the window and types `typed` as kilometres into the distance panel, in miles.
void type_kilometres(velmora &window, const QString &typed) {
    window.show();
    window.panel(units::Category::Distance).metric_box->setEditText("Kilometers");
    window.panel(units::Category::Distance).english_box->setEditText("Miles");
    type_text(window.panel(units::Category::Distance).metric_value, typed);
}

void saving_on() {
    store_after_first_run();
    write_setting("save_contents_check", true);
}

// Runs the settings dialog from the window's Settings button; `change` acts on the open dialog.
void run_settings(velmora &window, std::function<void(settings *)> change) {
    ModalScript script;
    script.on_dialog("settings",
                     [change](QWidget *dialog) { change(qobject_cast<settings *>(dialog)); });
    QTest::mouseClick(window.controls().settings, Qt::LeftButton);
    QCOMPARE(script.steps_left(), 0);
}

} // namespace

class TestDisplayAndSettings : public QObject {
    Q_OBJECT

  private slots:
    void display_round_trip_keeps_every_character();
    void restored_text_is_plain_text();
    void display_follows_its_newest_line();
    void clearing_the_display_can_be_undone();
    void undo_history_restarts_with_each_line();
    void saves_up_to_the_limit_and_keeps_the_rest_beside_it();
    void failed_save_refuses_close_and_keeps_old_file();
    void full_disk_keeps_the_old_file();
    void write_stopped_part_way_names_the_reason();
    void failed_old_copy_is_named();
    void temporaries_of_a_killed_save_go_at_the_next_start();
    void merging_keeps_what_others_saved_data();
    void merging_keeps_what_others_saved();
    void two_windows_both_keep_their_lines();
    void large_file_restores_its_newest_part();
    void large_file_is_kept_whole_when_lines_are_added();
    void a_file_ending_in_a_line_break_gets_no_empty_line();
    void unchanged_display_leaves_the_file_alone();
    void a_save_keeps_the_files_mode();
    void saving_off_never_touches_the_file();
    void unreadable_file_is_reported_and_start_up_goes_on();
    void only_ordinary_files_are_read_or_written_data();
    void only_ordinary_files_are_read_or_written();
    void bytes_that_are_not_utf8_are_kept();
    void mixed_bytes_keep_their_characters_data();
    void mixed_bytes_keep_their_characters();
    void saves_wait_for_another_save_and_keep_its_lines();
    void odd_lock_path_still_saves_data();
    void odd_lock_path_still_saves();
    void stale_locks_heal_data();
    void stale_locks_heal();
    void settings_ok_writes_the_two_boxes();
    void settings_cancel_and_escape_write_nothing();
    void always_on_top_keeps_position_and_contents();
    void cleared_on_top_without_key_writes_false();
    void feet_and_inches_takes_effect_without_restart();
};

void TestDisplayAndSettings::display_round_trip_keeps_every_character() {
    Isolation isolation;
    saving_on();
    ModalScript script;
    {
        auto first = std::make_unique<velmora>();
        QCOMPARE(script.boxes.size(), 0); // no file yet: nothing to restore, nothing to say
        first->panel(units::Category::Distance).metric_box->setEditText("Kilometers");
        first->panel(units::Category::Distance).english_box->setEditText("Miles");
        first->panel(units::Category::Distance).metric_value->setText("5");
        first->controls().display->moveCursor(QTextCursor::End);
        type_text(first->controls().display,
                  QString::fromUtf8("\nFl\u00e4che 5 m\u00b2 caf\u00e9\u00a0ok"));
        QVERIFY(first->close());
    }
    const QString saved =
        QString::fromUtf8("5 Kilometers = 3.11 Miles\nFl\u00e4che 5 m\u00b2 caf\u00e9\u00a0ok");
    QCOMPARE(QString::fromUtf8(file_bytes("data.txt")), saved);

    auto second = std::make_unique<velmora>();
    QCOMPARE(script.boxes.size(), 0);
    QCOMPARE(second->controls().display->toPlainText(), QString(saved).replace(QChar(0xa0), ' '));
    second->panel(units::Category::Distance).metric_box->setEditText("Kilometers");
    second->panel(units::Category::Distance).english_box->setEditText("Miles");
    second->panel(units::Category::Distance).metric_value->setText("12");
    QVERIFY(second->close());
    QCOMPARE(QString::fromUtf8(file_bytes("data.txt")),
             saved + QStringLiteral("\n12 Kilometers = 7.46 Miles"));
}

void TestDisplayAndSettings::restored_text_is_plain_text() {
    Isolation isolation;
    saving_on();
    const QByteArray saved = "<b>bold</b> &amp; <i>co</i>\n\n  two blanks\n";
    write_file("data.txt", saved);
    velmora window;
    QVERIFY(window.close());
    QCOMPARE(file_bytes("data.txt"), saved);
}

void TestDisplayAndSettings::display_follows_its_newest_line() {
    Isolation isolation;
    saving_on();
    QByteArray saved;
    for (int i = 0; i < 200; ++i)
        saved += "line " + QByteArray::number(i) + "\n";
    write_file("data.txt", saved.chopped(1));
    velmora window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QScrollBar *scroll = window.controls().display->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    QTRY_COMPARE(scroll->value(), scroll->maximum());

    window.panel(units::Category::Distance).metric_box->setEditText("Kilometers");
    window.panel(units::Category::Distance).english_box->setEditText("Miles");
    window.panel(units::Category::Distance).metric_value->setText("5");
    QTRY_COMPARE(scroll->value(), scroll->maximum());
    const QTextBlock last = window.controls().display->document()->lastBlock();
    QCOMPARE(last.text(), QStringLiteral("5 Kilometers = 3.11 Miles"));
    const QRect shown = window.controls().display->viewport()->rect();
    QVERIFY(shown.contains(window.controls().display->cursorRect(QTextCursor(last)).center()));

    // Scrolled up by the user, the view stays where it was put.
    for (int click = 0; click < 3; ++click)
        QTest::mouseClick(scroll, Qt::LeftButton, {}, QPoint(scroll->width() / 2, 3));
    const int read_at = scroll->value();
    QVERIFY(read_at < scroll->maximum());
    window.panel(units::Category::Distance).metric_value->setText("6");
    QCOMPARE(scroll->value(), read_at);
}

void TestDisplayAndSettings::clearing_the_display_can_be_undone() {
    Isolation isolation;
    saving_on();
    QByteArray saved;
    while (saved.size() < 10000)
        saved += "12345 Kilometers = 7670.82736814 Miles\n";
    saved.truncate(10000);
    write_file("data.txt", saved);
    velmora window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.controls().display->toPlainText().toUtf8(), saved);
    QTest::mouseClick(window.controls().clear_display, Qt::LeftButton);
    QVERIFY(window.controls().display->toPlainText().isEmpty());
    QTest::keyClick(window.controls().display, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.controls().display->toPlainText().toUtf8(), saved);

    // Cleared and closed: the user chose an empty file.
    QTest::mouseClick(window.controls().clear_display, Qt::LeftButton);
    QVERIFY(window.close());
    QCOMPARE(file_bytes("data.txt"), QByteArray());
}

void TestDisplayAndSettings::undo_history_restarts_with_each_line() {
    Isolation isolation;
    store_everything_visible();
    velmora window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.controls().display->setFocus();
    QTest::keyClicks(window.controls().display, "my note");
    QVERIFY(window.controls().display->document()->isUndoAvailable());
    window.panel(units::Category::Distance).metric_box->setEditText("Kilometers");
    window.panel(units::Category::Distance).english_box->setEditText("Miles");
    // Many conversions: the history never grows with them, so memory stays bounded.
    for (int i = 1; i <= 200; ++i)
        window.panel(units::Category::Distance).metric_value->setText(QString::number(i));
    QVERIFY(!window.controls().display->document()->isUndoAvailable());
    QCOMPARE(window.controls().display->document()->availableUndoSteps(), 0);
    // Ctrl+Z cannot take back what the program logged.
    const QString logged = window.controls().display->toPlainText();
    QTest::keyClick(window.controls().display, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.controls().display->toPlainText(), logged);
}

void TestDisplayAndSettings::saves_up_to_the_limit_and_keeps_the_rest_beside_it() {
    Isolation isolation;
    saving_on();
    write_file("data.txt", "old");
    {
        velmora window;
        window.controls().display->setPlainText(QString(15000, QLatin1Char('x')));
        ModalScript script;
        QVERIFY(window.close());
        QCOMPARE(script.boxes.size(), 0);
        QCOMPARE(file_bytes("data.txt").size(), 15000);
    }
    // Beyond it, the newest lines are saved and the older ones kept beside them; an older
    // copy there is replaced only once the user was told.
    write_file("data.txt", "old");
    write_file("data.txt.old", "copy from before");
    velmora window;
    window.show();
    QStringList lines;
    for (int i = 0; i < 2000; ++i)
        lines << QStringLiteral("%1 Kilometers = %2 Miles").arg(i).arg(i * 0.62);
    const QString whole = lines.join(QLatin1Char('\n'));
    window.controls().display->setPlainText(whole);
    ModalScript script;
    script.answer(QMessageBox::Ok);
    QVERIFY(window.close());
    QCOMPARE(script.boxes.size(), 1);
    QCOMPARE(script.boxes[0].title, QStringLiteral("Maximum Limit"));
    QVERIFY(script.boxes[0].text.contains("data.txt.old"));
    QVERIFY2(
        script.boxes[0].text.contains(isolation.file("data.txt.old") + " kept before is replaced"),
        qPrintable(script.boxes[0].text));
    const QByteArray newest = file_bytes("data.txt");
    QVERIFY(newest.size() <= 15000 && newest.size() > 14000);
    QVERIFY(newest.startsWith(QByteArray::number(2000 - newest.count('\n') - 1) + " Kilometers"));
    QCOMPARE(QString::fromUtf8(file_bytes("data.txt.old") + "\n" + newest), whole);

    // Clearing the display with its button, then closing, saves an empty file.
    window.show();
    QTest::mouseClick(window.controls().clear_display, Qt::LeftButton);
    QVERIFY(window.close());
    QCOMPARE(file_bytes("data.txt"), QByteArray());
}

void TestDisplayAndSettings::failed_save_refuses_close_and_keeps_old_file() {
    Isolation isolation;
    saving_on();
    // A directory where the file should be: it cannot be replaced, whoever runs the test.
    QVERIFY(QDir().mkdir("data.txt"));
    ModalScript script;
    script.answer(QMessageBox::Ok).answer(QMessageBox::Cancel).answer(QMessageBox::Discard);
    velmora window; // restoring fails too
    window.show();
    window.controls().display->setPlainText("keep me");
    QVERIFY(!window.close()); // Cancel: the window stays
    QVERIFY(window.isVisible());
    QCOMPARE(window.controls().display->toPlainText(), QStringLiteral("keep me"));
    QCOMPARE(script.boxes.size(), 2);
    QVERIFY(script.boxes[0].text.startsWith("Could not open " +
                                            QDir::toNativeSeparators(isolation.file("data.txt")) +
                                            " for reading:\n"));
    QCOMPARE(script.boxes[1].title, QStringLiteral("Error"));
    // The message names the file with its whole path, and the system's reason.
    const QString path = QDir::toNativeSeparators(isolation.file("data.txt"));
    QVERIFY2(script.boxes[1].text.startsWith("Could not write to file " + path + ":\n"),
             qPrintable(script.boxes[1].text));
    QVERIFY(script.boxes[1].text.section('\n', 1, 1).size() > 0);
    QVERIFY(QFileInfo("data.txt").isDir());
    // No temporary left over; the lock file stays, as it always does.
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"data.txt.lock"});

    // Quit without saving closes.
    QVERIFY(window.close());
    QCOMPARE(script.boxes.size(), 3);
}

void TestDisplayAndSettings::full_disk_keeps_the_old_file() {
#ifdef Q_OS_UNIX
    if (geteuid() != 0)
        QSKIP("mounting a small tmpfs needs root (CI runs as root)");
#endif
    Isolation isolation;
    saving_on();
    QTemporaryDir mount_point;
    if (QProcess::execute("mount",
                          {"-t", "tmpfs", "-o", "size=16k", "tmpfs", mount_point.path()}) != 0)
        QSKIP("cannot mount a tmpfs here (no CAP_SYS_ADMIN)");
    struct Unmount {
        QString path;
        ~Unmount() { QProcess::execute("umount", {"-l", path}); }
    } unmount{mount_point.path()};

    QByteArray old_bytes;
    for (int i = 0; i < 100; ++i)
        old_bytes += "line " + QByteArray::number(i) + " Kilometers = 3.11 Miles\n";
    QVERIFY(QDir::setCurrent(mount_point.path()));
    write_file("data.txt", old_bytes);
    {
        // Every free page taken.
        QFile filler("filler");
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    QCOMPARE(file_bytes("data.txt"), old_bytes);

    ModalScript script;
    script.answer(QMessageBox::Cancel).answer(QMessageBox::Discard);
    velmora window;
    window.show();
    window.panel(units::Category::Distance).metric_box->setEditText("Kilometers");
    window.panel(units::Category::Distance).english_box->setEditText("Miles");
    window.panel(units::Category::Distance).metric_value->setText("5");
    QVERIFY(!window.close());
    QCOMPARE(script.boxes.size(), 1);
    QVERIFY2(script.boxes[0].text.contains(mount_point.path() + "/data.txt"),
             qPrintable(script.boxes[0].text));
    QVERIFY2(script.boxes[0].text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))),
             qPrintable(script.boxes[0].text));
    QVERIFY(window.close());
    QCOMPARE(file_bytes("data.txt"), old_bytes);
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden),
             QStringList({"data.txt", "data.txt.lock", "filler"})); // no temporary left over
    QDir::setCurrent(isolation.working_directory());
}

// The disk fills while the new text is being written (here: a file-size limit, which works for
// any user): the old file stays and the message gives the system's reason, not "Unknown error".
void TestDisplayAndSettings::write_stopped_part_way_names_the_reason() {
    Isolation isolation;
    saving_on();
    const QByteArray old_bytes = "5 Kilometers = 3.11 Miles\n";
    write_file("data.txt", old_bytes);
    velmora window;
    window.show();
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("%1 Kilometers = %2 Miles").arg(i).arg(i * 0.62);
    window.controls().display->setPlainText(lines.join(QLatin1Char('\n')));
    ModalScript script;
    script.answer(QMessageBox::Cancel);
    {
        FileSizeLimit limit(1000);
        QVERIFY(!window.close());
    }
    QCOMPARE(script.boxes.size(), 1);
    const QString text = script.boxes[0].text;
    QVERIFY2(text.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(text));
    QVERIFY2(!text.contains("Unknown error"), qPrintable(text));
    QCOMPARE(file_bytes("data.txt"), old_bytes);
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden),
             QStringList({"data.txt", "data.txt.lock"}));
    // With room again, closing saves.
    QVERIFY(window.close());
    QVERIFY(file_bytes("data.txt").startsWith("0 Kilometers"));
}

// The older lines cannot be kept aside: the message names data.txt.old, and data.txt stays.
void TestDisplayAndSettings::failed_old_copy_is_named() {
    Isolation isolation;
    saving_on();
    write_file("data.txt", "old");
    QVERIFY(QDir().mkdir("data.txt.old"));
    velmora window;
    window.show();
    window.controls().display->setPlainText(QString(200, QLatin1Char('x')) + '\n' +
                                            QString(15000, QLatin1Char('y')));
    // Nothing is said of a limit that nothing could be kept for: only the failure, once.
    ModalScript script;
    script.answer(QMessageBox::Cancel);
    QVERIFY(!window.close());
    QCOMPARE(script.boxes.size(), 1);
    QVERIFY2(script.boxes[0].text.startsWith(
                 "Could not write to file " +
                 QDir::toNativeSeparators(isolation.file("data.txt.old")) + ":\n"),
             qPrintable(script.boxes[0].text));
    QCOMPARE(file_bytes("data.txt"), "old");
    script.answer(QMessageBox::Discard); // quit without saving
    QVERIFY(window.close());
}

// A save killed between writing its temporary file and renaming it leaves data.txt.XXXXXX; the
// next start deletes it, but not one young enough to be another Velmora's save in progress.
void TestDisplayAndSettings::temporaries_of_a_killed_save_go_at_the_next_start() {
    Isolation isolation;
    store_after_first_run();
    // A process number that is surely gone: a child that has been waited for.
    QProcess child;
    child.start(QStringLiteral("true"), {});
    QVERIFY(child.waitForFinished());
    const QString gone = QString::number(child.processId());
    const QString alive = QString::number(QCoreApplication::applicationPid());
    const QString own = data_folder::save_name_prefix();
    const QStringList killed{own + gone + "-1", own + gone + "-17"};
    // The user's own files, however much they look like a save's, a live save, and another
    // machine's saves (its process numbers say nothing here) stay.
    const QStringList kept{"data.txt.backup",
                           "data.txt.202612",
                           "data.txt.old.backup",
                           "data.txt.k1lled",
                           own + alive + "-1",
                           ".velmora-save-notes",
                           own + gone + "-1.txt",
                           ".velmora-save-" + gone + "-1",
                           ".velmora-save-other-machine-" + gone + "-1"};
    for (const QString &name : killed + kept) {
        write_file(name, "partial");
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    }
    QPointer<velmora> window = start_main_window();
    QVERIFY(window->close());
    QTRY_VERIFY(!window);
    for (const QString &name : killed)
        QVERIFY2(!QFile::exists(name), qPrintable(name));
    for (const QString &name : kept)
        QVERIFY2(QFile::exists(name), qPrintable(name));
}

// A save that finds another program saving waits for it, and then keeps its lines: the read,
// merge and replace run under the lock beside data.txt.
void TestDisplayAndSettings::saves_wait_for_another_save_and_keep_its_lines() {
    Isolation isolation;
    saving_on();
    write_file("data.txt", "earlier line");
    velmora window;
    type_kilometres(window, "5");

    // Another program holds the lock, and saves its line while this window waits.
    auto other = std::make_unique<data_folder::file_lock>();
    QString reason;
    QCOMPARE(other->take(display_file::lock_name(), 0, reason),
             data_folder::file_lock::Outcome::taken);
    QSemaphore closing;
    std::thread other_program([&] {
        closing.acquire();
        QFile file(QStringLiteral("data.txt.other"));
        if (file.open(QIODevice::WriteOnly))
            file.write("earlier line\nthe other program's line");
        file.close();
        ::rename("data.txt.other", "data.txt");
        other.reset(); // released
    });
    closing.release();
    const bool closed = window.close();
    other_program.join();
    QVERIFY(closed);
    QCOMPARE(file_bytes("data.txt"),
             "earlier line\nthe other program's line\n5 Kilometers = 3.11 Miles");
}

// A folder or a link where the lock file belongs does not cost the lines: the folder is locked
// instead, the display saved, and what stands at the lock path told once.
void TestDisplayAndSettings::odd_lock_path_still_saves_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("link") << "link";
}

void TestDisplayAndSettings::odd_lock_path_still_saves() {
    QFETCH(QString, kind);
    Isolation isolation;
    if (kind == "folder")
        QVERIFY(QDir().mkdir(display_file::lock_name()));
    else
        QVERIFY(QFile::link("elsewhere", display_file::lock_name()));
    saving_on();
    ModalScript script;
    script.answer(QMessageBox::Ok);
    {
        velmora window;
        type_kilometres(window, "5");
        QVERIFY(window.close());
    }
    QCOMPARE(file_bytes("data.txt"), QByteArray("5 Kilometers = 3.11 Miles"));
    QCOMPARE(script.boxes.size(), 1);
    QVERIFY2(script.boxes[0].text.contains(
                 QDir::toNativeSeparators(QFileInfo(display_file::lock_name()).absoluteFilePath())),
             qPrintable(script.boxes[0].text));
    QVERIFY(!QFileInfo::exists("elsewhere"));
}

// A lock file left empty or unreadable by a crash, or by a process that is gone, is taken over
// at once instead of holding every save up.
void TestDisplayAndSettings::stale_locks_heal_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("unreadable") << QByteArray("\x01\x02 not a lock\n");
    QTest::newRow("a process that is gone") << QByteArray("999999999\nvelmora\n\n");
}

// A lock file a crash left, whatever it holds, holds no one up: the kernel's lock went with the
// process.
void TestDisplayAndSettings::stale_locks_heal() {
    QFETCH(QByteArray, content);
    Isolation isolation;
    write_file(display_file::lock_name(), content);
    QElapsedTimer waited;
    waited.start();
    // And a save goes through at once too.
    saving_on();
    velmora window;
    window.controls().display->setPlainText("a line");
    waited.restart();
    QVERIFY(window.close());
    QVERIFY(waited.elapsed() < 3000);
    QCOMPARE(file_bytes("data.txt"), QByteArray("a line"));
}

void TestDisplayAndSettings::merging_keeps_what_others_saved_data() {
    QTest::addColumn<QString>("on_disk");
    QTest::addColumn<QString>("restored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("saved");
    QTest::newRow("lines added") << "a\nb\nX"
                                 << "a\nb"
                                 << "a\nb\nc\nd"
                                 << "a\nb\nX\nc\nd";
    QTest::newRow("restored ends in a line break") << "a\nX\n"
                                                   << "a\n"
                                                   << "a\nc"
                                                   << "a\nX\nc";
    QTest::newRow("nothing restored") << "X"
                                      << ""
                                      << "c"
                                      << "X\nc";
    QTest::newRow("nothing added") << "X"
                                   << "a"
                                   << "a"
                                   << "X";
    // A display cleared and written again: all it shows now was added.
    QTest::newRow("display cleared") << "a\nX"
                                     << "a"
                                     << "c"
                                     << "a\nX\nc";
    QTest::newRow("file emptied by the other") << ""
                                               << "a"
                                               << "a\nc"
                                               << "c";
}

void TestDisplayAndSettings::merging_keeps_what_others_saved() {
    QFETCH(QString, on_disk);
    QFETCH(QString, restored);
    QFETCH(QString, shown);
    QFETCH(QString, saved);
    QCOMPARE(display_file::merged(on_disk, restored, shown), saved);
}

// Two windows (or programs) restore the same file and both convert: each one's lines are kept,
// whichever closes last.
void TestDisplayAndSettings::two_windows_both_keep_their_lines() {
    Isolation isolation;
    saving_on();
    write_file("data.txt", "earlier line");
    velmora first;
    velmora second;
    for (velmora *window : {&first, &second}) {
        window->show();
        window->panel(units::Category::Distance).metric_box->setEditText("Kilometers");
        window->panel(units::Category::Distance).english_box->setEditText("Miles");
    }
    type_text(first.panel(units::Category::Distance).metric_value, "5");
    type_text(second.panel(units::Category::Distance).metric_value, "8");
    QVERIFY(first.close());
    QCOMPARE(file_bytes("data.txt"), "earlier line\n5 Kilometers = 3.11 Miles");
    QVERIFY(second.close());
    QCOMPARE(file_bytes("data.txt"),
             "earlier line\n5 Kilometers = 3.11 Miles\n8 Kilometers = 4.97 Miles");
    // Closing again with nothing new changes nothing; a new line is added after all of it.
    second.show();
    QVERIFY(second.close());
    QCOMPARE(file_bytes("data.txt"),
             "earlier line\n5 Kilometers = 3.11 Miles\n8 Kilometers = 4.97 Miles");
    second.show();
    second.panel(units::Category::Distance).english_value->selectAll();
    type_text(second.panel(units::Category::Distance).english_value, "2");
    QVERIFY(second.close());
    QCOMPARE(file_bytes("data.txt"), "earlier line\n5 Kilometers = 3.11 Miles\n8 Kilometers = "
                                     "4.97 Miles\n2 Miles = 3.22 Kilometers");
}

void TestDisplayAndSettings::large_file_restores_its_newest_part() {
    Isolation isolation;
    saving_on();
    // 1 MiB without a line break, then a file with lines.
    QByteArray bytes(1 << 20, 'a');
    bytes.replace(bytes.size() - 5, 5, "tail!");
    write_file("data.txt", bytes);
    {
        ModalScript script;
        script.answer(QMessageBox::Ok);
        velmora window;
        QCOMPARE(script.boxes.size(), 1);
        QVERIFY(script.boxes[0].text.contains("data.txt.old"));
        const QString shown = window.controls().display->toPlainText();
        QCOMPARE(shown.size(), 15000);
        QVERIFY(shown.endsWith("tail!"));
        QVERIFY(window.close()); // unchanged: untouched
        QCOMPARE(file_bytes("data.txt"), bytes);
        QVERIFY(!QFile::exists("data.txt.old"));
    }

    QByteArray lines;
    for (int i = 0; lines.size() < 40000; ++i)
        lines += "line " + QByteArray::number(i) + "\n";
    lines.chop(1);
    write_file("data.txt", lines);
    ModalScript script;
    script.answer(QMessageBox::Ok);
    velmora window;
    const QString shown = window.controls().display->toPlainText();
    QVERIFY(shown.size() <= 15000);
    QVERIFY(shown.startsWith("line ")); // cut at a line start
    QVERIFY(lines.endsWith(shown.toUtf8()));
    window.controls().display->setPlainText(shown.right(100)); // an edit: now it is saved
    QVERIFY(window.close());
    QCOMPARE(file_bytes("data.txt.old"), lines);
    QCOMPARE(file_bytes("data.txt"), shown.right(100).toUtf8());
    window.hide();

    // The same lines in UTF-16 with its mark: the newest part is read from the right code unit,
    // and the copy kept beside it is UTF-8 like the file.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    write_file("data.txt", QByteArray(utf16(QString::fromUtf8(lines))));
    QFile::remove("data.txt.old");
    ModalScript wide_script;
    wide_script.answer(QMessageBox::Ok);
    velmora wide_window;
    const QString wide_shown = wide_window.controls().display->toPlainText();
    QVERIFY(wide_shown.startsWith("line "));
    QVERIFY(lines.endsWith(wide_shown.toUtf8()));
    wide_window.controls().display->setPlainText(wide_shown.right(100));
    QVERIFY(wide_window.close());
    QCOMPARE(file_bytes("data.txt.old"), lines);
    QCOMPARE(file_bytes("data.txt"), wide_shown.right(100).toUtf8());
}

// A file larger than the display keeps, restored or saved meanwhile by another program: only its
// newest part is read, the file is kept byte for byte beside the new one, and no line is doubled.
void TestDisplayAndSettings::large_file_is_kept_whole_when_lines_are_added() {
    Isolation isolation;
    saving_on();
    QByteArray lines = "caf\xe9 \xc2\xb0\n"; // a stray Latin-1 byte in the older part stays
    for (int i = 0; lines.size() < 40000; ++i)
        lines += "line " + QByteArray::number(i) + "\n";
    lines.chop(1);
    const QByteArray added = "5 Kilometers = 3.11 Miles";
    for (const bool restored_large : {true, false}) {
        QFile::remove("data.txt.old");
        write_file("data.txt", restored_large ? lines : QByteArray("small"));
        ModalScript script;
        script.answer(QMessageBox::Ok);
        velmora window;
        type_kilometres(window, "5");
        if (!restored_large)
            write_file("data.txt", lines); // another program saves meanwhile
        QVERIFY(window.close());
        QCOMPARE(file_bytes("data.txt.old"), lines);
        const QByteArray newest = file_bytes("data.txt");
        QVERIFY(newest.endsWith("\n" + added));
        QVERIFY(newest.size() <= 15000);
        QVERIFY(newest.startsWith("line "));
        QVERIFY(lines.endsWith(newest.left(newest.size() - added.size() - 1)));
    }
}

void TestDisplayAndSettings::a_file_ending_in_a_line_break_gets_no_empty_line() {
    Isolation isolation;
    saving_on();
    write_file("data.txt", "earlier line\n");
    velmora window;
    type_kilometres(window, "5");
    QVERIFY(window.close());
    QCOMPARE(file_bytes("data.txt"), "earlier line\n5 Kilometers = 3.11 Miles");
}

void TestDisplayAndSettings::unchanged_display_leaves_the_file_alone() {
    Isolation isolation;
    saving_on();
    // Bytes Velmora would not write itself: a BOM, CR LF, invalid UTF-8.
    const QByteArray bytes = "\xef\xbb\xbfone\r\ntwo \xff\xfe three\r\n";
    write_file("data.txt", bytes);
    {
        velmora window;
        QVERIFY(window.close());
    }
    QCOMPARE(file_bytes("data.txt"), bytes);
}

// A data.txt kept private stays private: the file that replaces it takes its mode.
void TestDisplayAndSettings::a_save_keeps_the_files_mode() {
    Isolation isolation;
    saving_on();
    write_file("data.txt", "earlier line");
    QVERIFY(QFile::setPermissions("data.txt", QFile::ReadOwner | QFile::WriteOwner));
    {
        velmora window;
        type_kilometres(window, "5");
        QVERIFY(window.close());
    }
    QVERIFY(file_bytes("data.txt").contains("5 Kilometers"));
    QCOMPARE(QFile::permissions("data.txt") & 0x7777,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

void TestDisplayAndSettings::saving_off_never_touches_the_file() {
    Isolation isolation;
    store_after_first_run();
    write_file("data.txt", "previous run");
    ModalScript script;
    velmora window;
    QVERIFY(window.controls().display->toPlainText().isEmpty());
    window.controls().display->setPlainText("this run");
    QVERIFY(window.close());
    QCOMPARE(file_bytes("data.txt"), QByteArray("previous run"));
    QFile::remove("data.txt");
    velmora later;
    QVERIFY(later.close());
    QVERIFY(!QFile::exists("data.txt"));
    QCOMPARE(script.boxes.size(), 0);
}

void TestDisplayAndSettings::unreadable_file_is_reported_and_start_up_goes_on() {
    Isolation isolation;
    saving_on();
    write_setting("kelvin_check", true);
    {
        // No file: nothing to restore, and no message.
        ModalScript script;
        velmora window;
        QCOMPARE(script.boxes.size(), 0);
    }
    // A data.txt that exists but cannot be read (a folder here, as root reads any file).
    QVERIFY(QDir().mkdir("data.txt"));
    ModalScript script;
    script.answer(QMessageBox::Ok);
    velmora window;
    QCOMPARE(script.boxes.size(), 1);
    QCOMPARE(script.boxes[0].title, QStringLiteral("Error"));
    // The file and the reason are named.
    QVERIFY2(script.boxes[0].text.contains("data.txt for reading:\n") &&
                 script.boxes[0].text.contains("not an ordinary file"),
             qPrintable(script.boxes[0].text));
    QVERIFY(window.controls().display->toPlainText().isEmpty());
    // Two-way off and the stored visibility still apply.
    QCOMPARE(items(window.panel(units::Category::Temperature).metric_box),
             QStringList({"", "Celsius", "Kelvin"}));
}

void TestDisplayAndSettings::only_ordinary_files_are_read_or_written_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to another file") << "link";
    QTest::newRow("a link to nothing") << "dangling";
    QTest::newRow("a pipe") << "fifo";
}

void TestDisplayAndSettings::only_ordinary_files_are_read_or_written() {
    QFETCH(QString, kind);
    Isolation isolation;
    saving_on();
    QTemporaryDir elsewhere;
    const QString other = QDir(elsewhere.path()).filePath("precious.txt");
    write_file(other, "the user's other file");
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(other, "data.txt"));
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(QDir(elsewhere.path()).filePath("gone.txt"), "data.txt"));
    else
        QCOMPARE(::mkfifo("data.txt", 0600), 0);
    ModalScript script;
    script.answer(QMessageBox::Ok).answer(QMessageBox::Discard);
    {
        // Built at once, never waiting on the pipe; the file is named and left alone.
        velmora window;
        window.show();
        if (kind != QLatin1String("dangling")) {
            QCOMPARE(script.boxes.size(), 1);
            QVERIFY2(script.boxes[0].text.contains("not an ordinary file"),
                     qPrintable(script.boxes[0].text));
        }
        QVERIFY(window.controls().display->toPlainText().isEmpty());
        window.controls().display->setPlainText("5 Kilometers = 3.11 Miles");
        // Saving refuses too: nothing written through the link or into the pipe.
        QVERIFY(window.close());
        QVERIFY(script.boxes.last().text.contains("not an ordinary file"));
    }
    {
        // A close with nothing new to save says nothing more: it was told once, at the start.
        ModalScript quiet;
        quiet.answer(QMessageBox::Ok);
        velmora window;
        window.show();
        const qsizetype told = quiet.boxes.size();
        QVERIFY(window.close());
        QCOMPARE(quiet.boxes.size(), told);
    }
    QCOMPARE(file_bytes(other), QByteArray("the user's other file"));
    QVERIFY(!QFile::exists(QDir(elsewhere.path()).filePath("gone.txt")));
    QVERIFY(!QFileInfo("data.txt").isFile() || QFileInfo("data.txt").isSymLink());
}

void TestDisplayAndSettings::bytes_that_are_not_utf8_are_kept() {
    Isolation isolation;
    saving_on();
    write_file("data.txt", "caf\xe9 \xbd");
    {
        velmora window;
        QCOMPARE(window.controls().display->toPlainText(), QString::fromUtf8("caf\u00e9 \u00bd"));
        window.panel(units::Category::Distance).metric_box->setEditText("Kilometers");
        window.panel(units::Category::Distance).english_box->setEditText("Miles");
        type_text(window.panel(units::Category::Distance).metric_value, "5");
        QVERIFY(window.close());
    }
    QCOMPARE(file_bytes("data.txt"), QByteArray("caf\xc3\xa9 \xc2\xbd\n5 Kilometers = 3.11 Miles"));
}

void TestDisplayAndSettings::mixed_bytes_keep_their_characters_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // UTF-8 with one stray Latin-1 byte: the UTF-8 stays UTF-8.
    QTest::newRow("one stray byte") << QByteArray("20 \xc2\xb0"
                                                  "C, 5 m\xc2\xb2, caf\xe9")
                                    << QString::fromUtf8("20 \u00b0C, 5 m\u00b2, caf\u00e9");
    QTest::newRow("overlong form")
        << QByteArray("a\xc0\xafz") << QString::fromUtf8("a\u00c0\u00afz");
    QTest::newRow("overlong form of three bytes")
        << QByteArray("a\xe0\x80\xafz") << QString::fromUtf8("a\u00e0\u0080\u00afz");
    QTest::newRow("cut at the end")
        << QByteArray("\xc2\xb0\xe2\x82") << QString::fromUtf8("\u00b0\u00e2\u0082");
    QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x93\x8f \xff")
                                << QString::fromUtf8("\U0001F4CF \u00ff");
    QTest::newRow("a surrogate encoded")
        << QByteArray("\xed\xb0\x80") << QString::fromUtf8("\u00ed\u00b0\u0080");
    // Saved by another editor in UTF-16 or UTF-32 with a byte-order mark: read as such, and
    // saved back in UTF-8.
    const QString wide = QString::fromUtf8("5 Kilometers = 3.11 Miles\n20 \u00b0C \U0001F4CF");
    const auto with_mark = [&wide](QStringConverter::Encoding encoding) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder(wide));
    };
    QTest::newRow("UTF-16 LE") << with_mark(QStringConverter::Utf16LE) << wide;
    QTest::newRow("UTF-16 BE") << with_mark(QStringConverter::Utf16BE) << wide;
    QTest::newRow("UTF-32 LE") << with_mark(QStringConverter::Utf32LE) << wide;
    QTest::newRow("UTF-32 BE") << with_mark(QStringConverter::Utf32BE) << wide;
}

void TestDisplayAndSettings::mixed_bytes_keep_their_characters() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(display_file::decoded(bytes), text);
    // Saved, restored and saved again, nothing changes meaning.
    Isolation isolation;
    saving_on();
    write_file("data.txt", bytes);
    {
        velmora window;
        QCOMPARE(window.controls().display->toPlainText(), text);
        window.controls().display->append(QStringLiteral("more"));
        QVERIFY(window.close());
    }
    QCOMPARE(QString::fromUtf8(file_bytes("data.txt")), text + QStringLiteral("\nmore"));
}

void TestDisplayAndSettings::settings_ok_writes_the_two_boxes() {
    Isolation isolation;
    store_after_first_run();
    write_setting("save_contents_check", true);
    write_setting("feet_and_inches_check", false);
    write_setting("on_top_check", false);
    write_file("data.txt", "kept");
    velmora window;
    window.show();
    const Qt::WindowFlags flags = window.windowFlags();
    run_settings(window, [](settings *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Settings"));
        QVERIFY(dialog->save_contents_check->isChecked());
        QVERIFY(!dialog->feet_and_inches_check->isChecked());
        QVERIFY(!dialog->on_top_check->isChecked());
        // Changed behind the dialog's back: OK writes its own boxes over these.
        write_setting("save_contents_check", false);
        write_setting("feet_and_inches_check", true);
        dialog->ok_button->click();
    });
    QCOMPARE(read_setting("save_contents_check").toBool(), true);
    QCOMPARE(read_setting("feet_and_inches_check").toBool(), false);
    QCOMPARE(read_setting("on_top_check").toBool(), false);
    QCOMPARE(window.windowFlags(), flags);
}

void TestDisplayAndSettings::settings_cancel_and_escape_write_nothing() {
    Isolation isolation;
    store_after_first_run();
    velmora window;
    window.show();
    run_settings(window, [](settings *dialog) {
        dialog->on_top_check->setChecked(true);
        dialog->save_contents_check->setChecked(true);
        dialog->cancel_button->click();
    });
    run_settings(window, [](settings *dialog) {
        dialog->feet_and_inches_check->setChecked(true);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // The title bar's close button is Cancel too.
    run_settings(window, [](settings *dialog) {
        dialog->save_contents_check->setChecked(true);
        dialog->close();
    });
    for (const char *key : {"on_top_check", "save_contents_check", "feet_and_inches_check"})
        QVERIFY2(!has_setting(key), key);
    QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
}

void TestDisplayAndSettings::always_on_top_keeps_position_and_contents() {
    Isolation isolation;
    store_after_first_run();
    velmora window;
    window.move(40, 30);
    window.show();
    const QPoint position = window.pos();
    window.panel(units::Category::Area).english_value->setText("7");
    run_settings(window, [](settings *dialog) {
        dialog->on_top_check->setChecked(true);
        dialog->ok_button->click();
    });
    QCOMPARE(read_setting("on_top_check").toBool(), true);
    QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(window.isVisible());
    QCOMPARE(window.pos(), position);
    QCOMPARE(window.panel(units::Category::Area).english_value->text(), QStringLiteral("7"));

    // Cleared again: false, and the flag is gone.
    run_settings(window, [](settings *dialog) {
        dialog->on_top_check->setChecked(false);
        dialog->ok_button->click();
    });
    QCOMPARE(read_setting("on_top_check").toBool(), false);
    QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(window.isVisible());
    QCOMPARE(window.pos(), position);

    // A new start honours the stored choice.
    write_setting("on_top_check", true);
    velmora next;
    next.stay_on_top_as_set();
    QVERIFY(next.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(next.isVisible());
}

void TestDisplayAndSettings::cleared_on_top_without_key_writes_false() {
    Isolation isolation;
    store_after_first_run();
    velmora window;
    window.show();
    run_settings(window, [](settings *dialog) { dialog->ok_button->click(); });
    QVERIFY(has_setting("on_top_check"));
    QCOMPARE(read_setting("on_top_check").toBool(), false);
    QVERIFY(window.isVisible());
}

void TestDisplayAndSettings::feet_and_inches_takes_effect_without_restart() {
    Isolation isolation;
    store_everything_visible();
    velmora window;
    window.show();
    window.panel(units::Category::Distance).english_box->setEditText("Feet");
    window.panel(units::Category::Distance).metric_box->setEditText("Meters");
    run_settings(window, [](settings *dialog) {
        dialog->feet_and_inches_check->setChecked(true);
        dialog->ok_button->click();
    });
    window.panel(units::Category::Distance).metric_value->setText("2");
    QCOMPARE(window.panel(units::Category::Distance).english_value->text(),
             QStringLiteral("6'6.74\""));
}

VELMORA_TEST_MAIN(TestDisplayAndSettings)
#include "test_display_and_settings.moc"
