// The update check against a real HTTP server on 127.0.0.1.

#include "build_config.h"
#include "http_test_server.h"
#include "test_support.h"
#include "update/update_signature.h"
#include "update/updater.h"
#include "velmora.h"

#include <QCryptographicHash>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVersionNumber>

#include <memory>

#include <sys/wait.h>
#include <unistd.h>

using namespace test_support;

namespace {

// The downloads still under their temporary names.
QStringList partial_downloads() {
    // Searches the current working directory, with hidden files included. No match gives an empty
    // list, the value the tests compare with after a check has ended.
    return QDir().entryList({"*.part-*"}, QDir::Files | QDir::Hidden);
}

const QString version_path = QStringLiteral("/~peltrova01/one_two.txt");

// A release after this program's own version.
QString newer_version() {
    // Raises the minor number by one and drops anything after it, so 1.2.3 gives 1.3 and 2.9 gives
    // 2.10. The latter is newer because version segments compare as numbers, not as text.
    const QVersionNumber own = QVersionNumber::fromString(QStringLiteral(VELMORA_VERSION));
    return QVersionNumber(own.majorVersion(), own.minorVersion() + 1).toString();
}
// The last part of this path is also the default file name in the signed manifest and the name the
// tests look for in the working folder, so the three have to change together.
const QString setup_path = QStringLiteral("/~peltrova01/velmora_two.exe");
const QString signature_path = QStringLiteral("/~peltrova01/velmora_two.exe.sig");

// A setup program that only leaves a mark, so a test can tell whether it was started.
const QByteArray setup_program = "#!/bin/sh\necho started > setup_ran.txt\n";

// A negative count gives a date in the future. Qt::TextDate is the form of the stored setting,
// like "Mon Jan 1 2024", so results can be compared directly with what is read back.
QString days_ago(int days) {
    return QDate::currentDate().addDays(-days).toString(Qt::TextDate);
}

// One server, one key pair and one window wired together for a test. Members are destroyed in
// reverse order, so the window and its transfers go before the server they talk to. The
// constructor writes settings, which is why each test that uses a rig creates its Isolation first.
struct UpdateRig {
    http_test_server server;
    QByteArray public_key;
    QByteArray secret_key;
    std::unique_ptr<velmora> window;

    explicit UpdateRig(const QString &last_check) {
        // Each rig has a fresh pair: the window is given the public half, and the secret half
        // stays here for sign().
        update_signature::generate_key_pair(public_key, secret_key);
        store_after_first_run();
        // Tests for null rather than empty: a default QString leaves the setting absent, which is
        // a different case from a stored text that is no date.
        if (!last_check.isNull())
            write_setting("installation_date", last_check);
        // The window is built after the settings are stored, so it starts with them in place. The
        // server address and the key are then replaced before any test calls check_for_updates().
        window = std::make_unique<velmora>();
        window->updates().set_server(QStringLiteral("127.0.0.1"), server.port());
        window->updates().set_public_key(public_key);
    }

    // The default of 3500 bytes lies above the 3000 that version_size_decides() shows to be the
    // last size without a question, so a plain announce() leads to the question.
    void announce(int version_size = 3500) {
        // The reply's fields, as the tests use them: status, body, break off early, go quiet after
        // the body, and optionally a delay in milliseconds per byte and a flag for an endless
        // body.
        server.serve(version_path, {200, QByteArray(version_size, 'v'), false, false});
    }
    // Program and signature are separate arguments, so what is served need not be what was signed.
    void publish(const QByteArray &program, const QByteArray &signature) {
        server.serve(setup_path, {200, program, false, false});
        server.serve(signature_path, {200, signature, false, false});
    }
    // The .sig file for a program: a signed manifest naming the file, a version, size and hash.
    QByteArray sign(const QByteArray &program, const QString &version = newer_version(),
                    const QString &file = "velmora_two.exe") const {
        return sign_with(secret_key, program, version, file);
    }
    // Static and with the key passed in, so a test can sign with a key that the window does not
    // hold.
    static QByteArray sign_with(const QByteArray &key, const QByteArray &program,
                                const QString &version = newer_version(),
                                const QString &file = "velmora_two.exe") {
        update_signature::Manifest manifest;
        manifest.file = file;
        manifest.version = version;
        // Size and hash come from the program given here, not from what the server later sends.
        // Serving other bytes beside this signature is what produces a mismatch.
        manifest.size = program.size();
        manifest.sha256 = QCryptographicHash::hash(program, QCryptographicHash::Sha256);
        return update_signature::sign_manifest(manifest, key);
    }
};

// The process's resident memory, and its peak since the last reset, in KiB.
qint64 memory_kib(const char *field) {
    // Returns -1 when the file cannot be opened or the field is missing. Callers compare memory
    // only when both readings are above zero.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The field must include its colon. For "VmRSS:" and a line "VmRSS:    12345 kB", the prefix
    // is cut off, trimming leaves "12345 kB", and the part before the space becomes 12345.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

bool reset_peak_memory() {
    // On Linux, writing 5 here sets the peak (VmHWM) back to the present resident size. Without
    // it, the peak could stem from an earlier test in the same process. On false, the callers skip
    // their memory comparison.
    QFile clear_refs("/proc/self/clear_refs");
    return clear_refs.open(QIODevice::WriteOnly) && clear_refs.write("5") == 1;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a slot ending in _data
// first to supply rows for the test of the same name. Each test sets up its own server and window,
// so none relies on what another left behind in them.
class TestUpdateCheck : public QObject {
    Q_OBJECT

  private slots:
    // The update check talks to real servers on 127.0.0.1; without the loopback interface
    // (some build roots) the suite says why and stops instead of waiting on nothing.
    void initTestCase() {
        // An empty text means the interface works. A skip in initTestCase() skips all the tests of
        // the class, not just this function.
        const QString problem = http_test_server::loopback_problem();
        if (!problem.isEmpty())
            QSKIP(qPrintable(QStringLiteral("the loopback interface is down (%1)").arg(problem)));
    }
    void files_are_never_written_through_a_link_data();
    void files_are_never_written_through_a_link();
    void the_configured_host_is_never_contacted();
    void checks_at_most_every_thirty_days_data();
    void checks_at_most_every_thirty_days();
    void version_size_decides_data();
    void version_size_decides();
    void refused_connection_says_nothing();
    void stalled_server_is_given_up();
    void no_downloads_nothing();
    void signed_setup_program_is_started();
    void unverified_download_is_never_started_data();
    void unverified_download_is_never_started();
    void error_page_is_never_written();
    void drip_feed_is_given_up_by_the_deadline();
    void endless_setup_program_is_refused_in_bounded_memory();
    void quitting_during_a_download_leaves_nothing();
    void closing_the_window_during_an_endless_download_ends_it();
    void closing_the_window_at_the_question_ends_the_check();
    void setup_program_that_cannot_start_is_reported();
    void leftovers_of_a_killed_run_go_at_the_next_start();
};

// The rows pin the limit as more than 30 days: 30 does not check, 31 does. An unreadable date
// counts as due, while a missing one does not.
void TestUpdateCheck::checks_at_most_every_thirty_days_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("checks");
    // The null string makes UpdateRig store nothing, and the test then expects the setting to be
    // still absent afterwards.
    QTest::newRow("no date stored") << QString() << false;
    QTest::newRow("first day of use") << days_ago(0) << false;
    QTest::newRow("exactly 30 days") << days_ago(30) << false;
    QTest::newRow("31 days") << days_ago(31) << true;
    QTest::newRow("not a date") << "abc" << true;
    // Five days ahead gives an age of -5, which is not over 30, so a clock that was once wrong
    // does not trigger a check.
    QTest::newRow("in the future") << days_ago(-5) << false;
}

void TestUpdateCheck::checks_at_most_every_thirty_days() {
    QFETCH(QString, stored);
    QFETCH(bool, checks);
    Isolation isolation;
    UpdateRig rig(stored);
    // Five bytes are far below the size that counts as a new version, so no box may appear even in
    // the rows that do check.
    rig.server.serve(version_path, {200, "small", false, false});
    ModalScript script;
    rig.window->check_for_updates();
    if (checks) {
        // The transfer needs the event loop, which QTRY_COMPARE keeps running while it waits. The
        // stored date must then be today's, so the next check falls due after another 30 days.
        QTRY_COMPARE(rig.server.requests, QStringList{version_path});
        QCOMPARE(read_setting("installation_date").toString(), days_ago(0));
        QTRY_VERIFY(QFile::exists("one_two.txt"));
    } else {
        // Decided at once: no transfer was started.
        QVERIFY(!rig.window->updates().version_http.running());
        QVERIFY(rig.server.requests.isEmpty());
        // A check that is not due must leave the setting as it was: absent stays absent, and a
        // stored date is not refreshed. Refreshing it at each start would put the check off for
        // ever.
        if (stored.isNull())
            QVERIFY(!has_setting("installation_date"));
        else
            QCOMPARE(read_setting("installation_date").toString(), stored);
    }
    QCOMPARE(script.boxes.size(), 0);
}

// 3000 and 3001 bytes sit on either side of the limit. The error and redirect rows carry 50000
// bytes, which would raise the question if size alone counted, so they show that the status
// matters too.
void TestUpdateCheck::version_size_decides_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("asks");
    QTest::newRow("3000 bytes") << 200 << 3000 << false;
    QTest::newRow("3001 bytes") << 200 << 3001 << true;
    // Far more than the 3001 bytes that settle the matter, so this row also puts the limit on the
    // file's size on disk to the test.
    QTest::newRow("much larger") << 200 << 5000000 << true;
    QTest::newRow("empty") << 200 << 0 << false;
    QTest::newRow("error page") << 404 << 50000 << false;
    QTest::newRow("server error") << 500 << 50000 << false;
    QTest::newRow("redirect") << 302 << 50000 << false;
}

void TestUpdateCheck::version_size_decides() {
    QFETCH(int, status);
    QFETCH(int, size);
    QFETCH(bool, asks);
    Isolation isolation;
    UpdateRig rig(days_ago(31));
    rig.server.serve(version_path, {status, QByteArray(size, 'v'), false, false});
    ModalScript script;
    script.answer(QMessageBox::No);
    // Connected before the check starts, so the end of the transfer cannot be missed.
    QSignalSpy finished(&rig.window->updates().version_http, &http_transfer::done);
    rig.window->check_for_updates();
    // A single request is expected in every row, the redirect included.
    QTRY_COMPARE(rig.server.requests.size(), 1);
    if (asks) {
        QTRY_COMPARE(script.boxes.size(), 1);
        QCOMPARE(script.boxes[0].title, QStringLiteral("Update"));
        QCOMPARE(script.boxes[0].text,
                 QStringLiteral("A new version of the program is currently available.\nDo you "
                                "want to download it?\n"));
    } else {
        // The window decides as the transfer reports, before the spy hears of it.
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(script.boxes.size(), 0);
    }
    // Never more on disk than it takes to decide.
    QVERIFY(QFileInfo("one_two.txt").size() <= 3001);
}

void TestUpdateCheck::refused_connection_says_nothing() {
    Isolation isolation;
    UpdateRig rig(days_ago(31));
    // Stopped after the rig has passed the port to the window, so the connection goes to a port
    // where this server no longer listens.
    rig.server.stop();
    ModalScript script;
    QSignalSpy finished(&rig.window->updates().version_http, &http_transfer::done);
    rig.window->check_for_updates();
    // Read before the event loop has run again: the date is stored when the check starts, not when
    // it succeeds. A server that is down is therefore not asked again at every start.
    QCOMPARE(read_setting("installation_date").toString(), days_ago(0));
    QTRY_COMPARE(finished.size(), 1);
    // The first argument of done is true when the transfer failed.
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(script.boxes.size(), 0);
}

void TestUpdateCheck::stalled_server_is_given_up() {
    Isolation isolation;
    UpdateRig rig(days_ago(31));
    // Sends the start of a version file, then goes quiet.
    rig.server.serve(version_path, {200, QByteArray(100, 'v'), false, true});
    // Lowered to 300 ms so that the silence after 100 bytes ends the transfer well within the 5
    // seconds allowed below.
    rig.window->updates().version_http.set_stall_timeout(300);
    QSignalSpy finished(&rig.window->updates().version_http, &http_transfer::done);
    ModalScript script;
    rig.window->check_for_updates();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(script.boxes.size(), 0);
}

void TestUpdateCheck::no_downloads_nothing() {
    Isolation isolation;
    UpdateRig rig(days_ago(40));
    rig.announce();
    // A valid, signed release is on offer, so the answer No is the one thing that keeps it from
    // being fetched.
    rig.publish(setup_program, rig.sign(setup_program));
    ModalScript script;
    script.answer(QMessageBox::No);
    rig.window->check_for_updates();
    QTRY_COMPARE(script.boxes.size(), 1);
    QTRY_VERIFY(!QApplication::activeModalWidget()); // answered: the check is over
    QVERIFY(!rig.window->updates().update_http.running());
    QCOMPARE(partial_downloads(), QStringList());
    // The version file is the sole request: neither the setup program nor its signature is fetched
    // ahead of the answer.
    QCOMPARE(rig.server.requests, QStringList{version_path});
    QVERIFY(!QFile::exists("velmora_two.exe"));
}

void TestUpdateCheck::signed_setup_program_is_started() {
    Isolation isolation;
    UpdateRig rig(days_ago(40));
    rig.announce();
    rig.publish(setup_program, rig.sign(setup_program));
    ModalScript script;
    script.answer(QMessageBox::Yes);
    rig.window->check_for_updates();
    // The mark is written by the setup program itself, so its presence proves that the program
    // ran, not just that it was saved. Waiting for it also means that all three requests are over
    // before they are compared.
    QTRY_VERIFY(QFile::exists("setup_ran.txt"));
    QCOMPARE(rig.server.requests, QStringList({version_path, setup_path, signature_path}));
    // The one box is the question; a successful start shows no further message.
    QCOMPARE(script.boxes.size(), 1);
    // It took its name once verified; nothing is left under a temporary one.
    QCOMPARE(QFileInfo("velmora_two.exe").size(), setup_program.size());
    QCOMPARE(partial_downloads(), QStringList());
}

void TestUpdateCheck::unverified_download_is_never_started_data() {
    QTest::addColumn<QByteArray>("served");
    QTest::addColumn<int>("signature_status");
    QTest::addColumn<bool>("wrong_key");
    QTest::addColumn<bool>("cut_short");
    // "tampered" is one letter longer than "started", so this program differs from the signed one
    // in size as well as in hash.
    const QByteArray tampered = QByteArray(setup_program).replace("started", "tampered");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("says");
    const QString newer = newer_version();
    const QString file = "velmora_two.exe";
    const QString unsigned_ = "not signed";
    const QString mismatch = "does not match its signed description";
    QByteArray same_size = setup_program;
    // Flips one bit and keeps the size, so only the hash can tell. The program has 39 bytes; byte
    // 19 is the second "t" of "started", which becomes "u". The script would still run and leave
    // its mark, so a missed check would show.
    same_size[same_size.size() / 2] = same_size[same_size.size() / 2] ^ 1;
    QTest::newRow("tampered") << tampered << 200 << false << false << newer << file << mismatch;
    QTest::newRow("tampered, same size")
        << same_size << 200 << false << false << newer << file << mismatch;
    QTest::newRow("signed by someone else")
        << setup_program << 200 << true << false << newer << file << unsigned_;
    QTest::newRow("no signature") << setup_program << 404 << false << false << newer << file
                                  << "signature of the new version could not be downloaded";
    // The server sends 20 of the 39 bytes as a complete reply, so the transfer itself succeeds and
    // the manifest has to catch the loss. In the next row the connection breaks instead, and the
    // transfer reports the failure.
    QTest::newRow("truncated") << setup_program.left(20) << 200 << false << false << newer << file
                               << mismatch;
    QTest::newRow("broken off") << setup_program << 200 << false << true << newer << file
                                << "could not be downloaded";
    // Genuine, signed releases that must not be installed now.
    QTest::newRow("older release")
        << setup_program << 200 << false << false << "0.9" << file << "not newer";
    // An equal version is refused as well as an older one, so a genuine signature does not lead to
    // the same release being installed again.
    QTest::newRow("this release") << setup_program << 200 << false << false << VELMORA_VERSION
                                  << file << "not newer";
    // Trailing zeros say nothing: this version again.
    QTest::newRow("this release, written longer")
        << setup_program << 200 << false << false << VELMORA_VERSION ".0.0" << file << "not newer";
    QTest::newRow("manifest for another file")
        << setup_program << 200 << false << false << newer << "velmora_three.exe"
        << "signed description is for another file";
}

void TestUpdateCheck::unverified_download_is_never_started() {
    QFETCH(QByteArray, served);
    QFETCH(int, signature_status);
    QFETCH(bool, wrong_key);
    QFETCH(bool, cut_short);
    QFETCH(QString, version);
    QFETCH(QString, file);
    QFETCH(QString, says);
    Isolation isolation;
    UpdateRig rig(days_ago(40));
    rig.announce();
    // Signs the genuine program whatever the row serves, so the tampered and truncated rows pair a
    // valid signature with the wrong bytes.
    QByteArray signature = rig.sign(setup_program, version, file);
    if (wrong_key) {
        QByteArray other_public;
        QByteArray other_secret;
        update_signature::generate_key_pair(other_public, other_secret);
        // Version and file keep their valid defaults, which leaves the key as the only thing wrong
        // in this row.
        signature = UpdateRig::sign_with(other_secret, setup_program);
    }
    rig.server.serve(setup_path, {200, served, cut_short, false});
    rig.server.serve(signature_path, {signature_status, signature, false, false});
    ModalScript script;
    // Yes starts the download, and Ok dismisses the message that reports the refusal.
    script.answer(QMessageBox::Yes).answer(QMessageBox::Ok);
    rig.window->check_for_updates();
    QTRY_COMPARE(script.boxes.size(), 2);
    QCOMPARE(script.boxes[1].title, QStringLiteral("Update"));
    // Checks the reason and not just the refusal, so a row cannot pass because some other check
    // rejected the download first.
    QVERIFY2(script.boxes[1].text.contains(says), qPrintable(script.boxes[1].text));
    QVERIFY(!QFile::exists("setup_ran.txt"));
    QVERIFY(!QFile::exists("velmora_two.exe"));
    QCOMPARE(partial_downloads(), QStringList());
}

void TestUpdateCheck::error_page_is_never_written() {
    Isolation isolation;
    UpdateRig rig(days_ago(31));
    // The body is large enough to count as a new version, so both a file on disk and a question
    // would betray an error page taken for the real one.
    rig.server.serve(version_path, {404, QByteArray(50000, 'e'), false, false});
    QSignalSpy finished(&rig.window->updates().version_http, &http_transfer::done);
    ModalScript script;
    rig.window->check_for_updates();
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toBool(), true);
    QVERIFY(!QFile::exists("one_two.txt"));
    QCOMPARE(script.boxes.size(), 0);
}

void TestUpdateCheck::drip_feed_is_given_up_by_the_deadline() {
    Isolation isolation;
    UpdateRig rig(days_ago(31));
    // One byte every 50 ms never stalls, but would take minutes.
    rig.server.serve(version_path, {200, QByteArray(3500, 'v'), false, false, 50});
    // At 50 ms a byte, 3500 bytes would take 175 seconds. The wait below ends after 10, so the
    // test passes only if a deadline cuts the transfer off while bytes are still arriving.
    rig.window->updates().set_deadlines(1000, 1000);
    QSignalSpy finished(&rig.window->updates().version_http, &http_transfer::done);
    ModalScript script;
    QElapsedTimer clock;
    clock.start();
    rig.window->check_for_updates();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    qInfo("given up after %lld ms", clock.elapsed());
    QCOMPARE(finished.first().first().toBool(), true);
    QVERIFY(!QFile::exists("one_two.txt"));
    QCOMPARE(script.boxes.size(), 0);
}

void TestUpdateCheck::endless_setup_program_is_refused_in_bounded_memory() {
    Isolation isolation;
    UpdateRig rig(days_ago(40));
    rig.announce();
    rig.server.serve(setup_path, {200, {}, false, false, 0, true});
    // 32 MiB, or 33554432 bytes: large enough that holding the download in memory would far exceed
    // the growth allowed at the end.
    constexpr qint64 limit = qint64(32) * 1024 * 1024;
    rig.window->updates().set_size_limit(limit);
    // The order matters: reset the peak, take the starting value, then download. The difference
    // then covers the transfer and not earlier work.
    const bool measured = reset_peak_memory();
    const qint64 before = memory_kib("VmRSS:");
    QSignalSpy finished(&rig.window->updates().update_http, &http_transfer::done);
    ModalScript script;
    script.answer(QMessageBox::Yes).answer(QMessageBox::Ok);
    rig.window->check_for_updates();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
    const qint64 peak = memory_kib("VmHWM:");
    QTRY_COMPARE(script.boxes.size(), 2);
    QVERIFY(script.boxes[1].text.contains("could not be downloaded"));
    QVERIFY(rig.window->updates().update_http.limit_reached());
    QVERIFY(rig.window->updates().update_http.bytes_received() <= limit);
    // The server must have sent at least the limit, or the transfer ended for some other reason.
    // It may have sent more than was counted as received, because data also waits in socket
    // buffers.
    QVERIFY(rig.server.endless_bytes_sent >= limit);
    QVERIFY(!QFile::exists("velmora_two.exe"));
    qInfo("%lld MiB sent; resident memory %lld KiB before, peak %lld KiB",
          rig.server.endless_bytes_sent >> 20, before, peak);
#if defined(__SANITIZE_ADDRESS__)
    Q_UNUSED(measured);
    qInfo("AddressSanitizer keeps freed memory aside: the peak is not measured here");
#else
    // Allows 5 MiB of growth for a 32 MiB download, so the data has to go to disk as it arrives. A
    // failed reading of -1 skips the comparison rather than failing the test.
    if (measured && before > 0 && peak > 0)
        QVERIFY2(peak - before < 5 * 1024, "memory grew with the download");
#endif
}

void TestUpdateCheck::quitting_during_a_download_leaves_nothing() {
    Isolation isolation;
    UpdateRig rig(days_ago(40));
    rig.announce();
    // 5000 bytes at 5 ms each take about 25 seconds, which leaves ample time to destroy the window
    // once the first 100 have arrived.
    rig.server.serve(setup_path, {200, QByteArray(5000, 's'), false, false, 5});
    ModalScript script;
    script.answer(QMessageBox::Yes);
    rig.window->check_for_updates();
    QTRY_VERIFY(rig.window->updates().update_http.bytes_received() > 100);
    // Until it is complete and verified, it is not under its own name.
    QVERIFY(QFile::exists(updater::partial_setup_path()));
    QVERIFY(!QFile::exists("velmora_two.exe"));
    // Destroys the window while the server is still sending. No event loop runs between this and
    // the next line, so the partial file must be gone by the time the destructor returns.
    rig.window.reset(); // the window closes, the program ends
    QCOMPARE(partial_downloads(), QStringList());
    QVERIFY(!QFile::exists("velmora_two.exe"));
    QVERIFY(QFile::exists("one_two.txt")); // complete, and kept
}

// A server that sends without end while the person closes the window: the transfer ends with the
// window, and memory stays as it was.
void TestUpdateCheck::closing_the_window_during_an_endless_download_ends_it() {
    Isolation isolation;
    UpdateRig rig(days_ago(40));
    rig.announce();
    rig.server.serve(setup_path, {200, {}, false, false, 0, true});
    const bool measured = reset_peak_memory();
    const qint64 before = memory_kib("VmRSS:");
    ModalScript script;
    script.answer(QMessageBox::Yes);
    rig.window->check_for_updates();
    // Waits for more than 4 MiB so that the window closes in the middle of a running transfer, not
    // while it is being set up.
    QTRY_VERIFY(rig.window->updates().update_http.bytes_received() > 4 * 1024 * 1024);
    rig.window->close();
    rig.window.reset();
    // Waits until the server has noticed the closed connection. This shows that the transfer
    // really ended, and the count of bytes sent is read only after that.
    QTRY_COMPARE(rig.server.endless_hung_up, 1);
    const qint64 sent = rig.server.endless_bytes_sent;
    QCOMPARE(partial_downloads(), QStringList());
    const qint64 peak = memory_kib("VmHWM:");
    qInfo("%lld MiB sent; resident memory %lld KiB before, peak %lld KiB", sent >> 20, before,
          peak);
#if !defined(__SANITIZE_ADDRESS__)
    if (measured && before > 0 && peak > 0)
        QVERIFY2(peak - before < 16 * 1024, "memory grew with the download");
#else
    Q_UNUSED(measured);
#endif
}

void TestUpdateCheck::closing_the_window_at_the_question_ends_the_check() {
    Isolation isolation;
    store_after_first_run();
    write_setting("installation_date", days_ago(40));
    http_test_server server;
    server.serve(version_path, {200, QByteArray(3500, 'v'), false, false});
    // Made without UpdateRig because WA_DeleteOnClose lets the window delete itself; the rig's
    // unique_ptr would delete it a second time. QPointer turns null on deletion, which is what the
    // test waits for.
    QPointer<velmora> window = new velmora();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->updates().set_server("127.0.0.1", server.port());
    window->show();
    // When the question is up, the window is closed under it, as a logout would.
    BoxesAnsweredByTest closing_instead;
    QTimer closer;
    // The timer fires inside the event loop that runs while the question is open, so the window
    // can be closed from beneath its own message box.
    connect(&closer, &QTimer::timeout, this, [&] {
        if (qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) && window) {
            // Stopped first, so that closing the window cannot be started again by a later tick.
            closer.stop();
            window->close();
        }
    });
    closer.start(20);
    window->check_for_updates();
    QTRY_VERIFY(!window);
    // Losing the question along with its window must not count as Yes: nothing is requested after
    // the version file.
    QCOMPARE(server.requests, QStringList{version_path});
    QVERIFY(!QFile::exists("velmora_two.exe"));
}

void TestUpdateCheck::setup_program_that_cannot_start_is_reported() {
    Isolation isolation;
    UpdateRig rig(days_ago(40));
    rig.announce();
    // Signed and newer, but no program the system can run.
    const QByteArray not_a_program("\x7f"
                                   "ELF broken",
                                   10);
    // The signature covers these same bytes, so every check passes and the failure comes from
    // starting the file. The literal above is in two pieces because E and F are hexadecimal digits
    // and would otherwise be read as part of the \x7f escape.
    rig.publish(not_a_program, rig.sign(not_a_program));
    ModalScript script;
    script.answer(QMessageBox::Yes).answer(QMessageBox::Ok);
    rig.window->check_for_updates();
    QTRY_COMPARE(script.boxes.size(), 2);
    QVERIFY2(script.boxes[1].text.contains("could not be started"),
             qPrintable(script.boxes[1].text));
    // A program that could not be started is removed again, although it had been verified.
    QVERIFY(!QFile::exists("velmora_two.exe"));
}

// A run killed during a download (SIGKILL included) leaves its partial file; the next start
// deletes it, but not the file of another Velmora still downloading, nor anything else.
void TestUpdateCheck::leftovers_of_a_killed_run_go_at_the_next_start() {
    Isolation isolation;
    // The child leaves through _exit() at once, without running the destructors and exit handlers
    // it inherited from the test. Waiting for it matters too: until it is reaped, its process id
    // still counts as taken.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    QVERIFY(child > 0);
    QCOMPARE(waitpid(child, nullptr, 0), child); // an id no running program has
    const QString dead = QString::number(child);
    const QString alive = QString::number(QCoreApplication::applicationPid());
    // A number a killed Velmora had, now taken by another program: no download of ours.
    QProcess other_program;
    other_program.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(other_program.waitForStarted());
    const QString reused = QString::number(other_program.processId());
    QStringList killed{"velmora_two.exe.part-" + dead, "one_two.txt.part-" + dead,
                       "velmora_two.exe.part-" + reused};
    // The same for another user's program, whose file the kernel does not show to this user.
    QProcess other_users_program;
    // Only root can start a program as another user, and setpriv may not be installed. Without
    // either, this case is left out and the rest of the test still runs.
    if (geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) {
        other_users_program.start(QStringLiteral("setpriv"),
                                  {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                   QStringLiteral("--clear-groups"), QStringLiteral("sleep"),
                                   QStringLiteral("60")});
        QVERIFY(other_users_program.waitForStarted());
        killed << "velmora_two.exe.part-" + QString::number(other_users_program.processId());
    }
    // Each name lacks one condition for deletion: the first carries the id of this running test,
    // the second belongs to a file that is not a download, the third ends in no number, and the
    // last has no temporary suffix.
    const QStringList kept{"velmora_two.exe.part-" + alive, "notes.txt.part-" + dead,
                           "velmora_two.exe.part-x", "velmora_two.exe"};
    for (const QString &name : killed + kept) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("partial") == 7);
    }
    UpdateRig rig(days_ago(1)); // no check due: the start's clean-up happens anyway
    rig.window->check_for_updates();
    for (const QString &name : killed)
        QVERIFY2(!QFile::exists(name), qPrintable(name));
    for (const QString &name : kept)
        QVERIFY2(QFile::exists(name), qPrintable(name));
    // Ended only after the checks, because the ids must stay taken during the clean-up. For the
    // other user's program, if it was not started, kill() and waitForFinished() do nothing.
    other_program.kill();
    other_program.waitForFinished();
    other_users_program.kill();
    other_users_program.waitForFinished();
}

void TestUpdateCheck::the_configured_host_is_never_contacted() {
    // A window left with the build's own update host and an old check date, as tests store it:
    // its request reaches only 127.0.0.1, where the tests' proxy stands in for that host.
    http_test_server proxy;
    // Set before the window exists and before any request is made, so the first transfer already
    // goes through the local proxy.
    qputenv("http_proxy", QByteArray("http://127.0.0.1:") + QByteArray::number(proxy.port()));
    store_after_first_run();
    // Far more than 30 days old and in the same form as days_ago() gives, so the check is due.
    write_setting("installation_date", "Mon Jan 1 2024");
    {
        velmora window;
        ModalScript script;
        window.check_for_updates();
        QTRY_COMPARE(proxy.requests.size(), 1);
        // The proxy is asked for the whole address; no name was looked up here.
        QVERIFY2(proxy.requests[0].startsWith("http://" VELMORA_UPDATE_HOST),
                 qPrintable(proxy.requests[0]));
    }
    // The proxy ends with this function, so the variable is moved off its port for whatever runs
    // next.
    qputenv("http_proxy", QByteArray("http://127.0.0.1:") + QByteArray::number(dead_proxy_port));
}

// Each row puts the link in the place of one of the two files the check writes, together with the
// message expected for it.
void TestUpdateCheck::files_are_never_written_through_a_link_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("says");
    QTest::newRow("version file") << "one_two.txt"
                                  << "cannot check for a new version";
    QTest::newRow("setup program") << "velmora_two.exe"
                                   << "new version was not downloaded";
}

// Whoever can write the working folder cannot make the update check overwrite another file.
void TestUpdateCheck::files_are_never_written_through_a_link() {
    QFETCH(QString, name);
    QFETCH(QString, says);
    Isolation isolation;
    QTemporaryDir elsewhere;
    // Kept in a folder of its own, so the check can reach this file only by following the link.
    const QString precious = QDir(elsewhere.path()).filePath("precious.txt");
    {
        QFile file(precious);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("the user's own file") > 0);
    }
    // The link is in place before the window is created and bears the exact name that the check is
    // about to write.
    QVERIFY(QFile::link(precious, name));
    UpdateRig rig(days_ago(40));
    rig.announce();
    ModalScript script;
    script.answer(QMessageBox::Yes).answer(QMessageBox::Ok);
    rig.window->check_for_updates();
    // Looks at the last box, because for the setup program the question comes before the refusal.
    QTRY_VERIFY(!script.boxes.isEmpty() && script.boxes.last().text.contains(says));
    // The message names the file in the working folder.
    QVERIFY2(script.boxes.last().text.contains(name), qPrintable(script.boxes.last().text));
    QFile file(precious);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole content is compared, so truncating the file through the link would fail the test
    // just as overwriting it would.
    QCOMPARE(file.readAll(), QByteArray("the user's own file"));
}

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included here, below the
// class definition, or its meta-object code would be missing at link time.
VELMORA_TEST_MAIN(TestUpdateCheck)
#include "test_update_check.moc"
