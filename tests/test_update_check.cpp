// The update check against a real HTTP server on 127.0.0.1.

#include "app/velmora.h"
#include "http_test_server.h"
#include "test_support.h"
#include "update/update_signature.h"

#include <QDate>
#include <QFile>
#include <QSignalSpy>

#include <memory>

using namespace test_support;

namespace {

const QString version_path = QStringLiteral("/~peltrova01/one_two.txt");
const QString setup_path = QStringLiteral("/~peltrova01/velmora_two.exe");
const QString signature_path = QStringLiteral("/~peltrova01/velmora_two.exe.sig");

// A setup program that only leaves a mark, so a test can tell whether it was started.
const QByteArray setup_program = "#!/bin/sh\necho started > setup_ran.txt\n";

QString days_ago(int days) {
    return QDate::currentDate().addDays(-days).toString(Qt::TextDate);
}

struct UpdateRig {
    http_test_server server;
    QByteArray public_key;
    QByteArray secret_key;
    std::unique_ptr<velmora> window;

    explicit UpdateRig(const QString &last_check) {
        update_signature::generate_key_pair(public_key, secret_key);
        store_after_first_run();
        if (!last_check.isNull())
            write_setting("installation_date", last_check);
        window = std::make_unique<velmora>();
        window->set_update_server(QStringLiteral("127.0.0.1"), server.port());
        window->set_update_public_key(public_key);
    }

    void announce(int version_size = 3500) {
        server.serve(version_path, {200, QByteArray(version_size, 'v'), false, false});
    }
    void publish(const QByteArray &program, const QByteArray &signature) {
        server.serve(setup_path, {200, program, false, false});
        server.serve(signature_path, {200, signature, false, false});
    }
    QByteArray sign(const QByteArray &program) const {
        return update_signature::sign(program, secret_key);
    }
};

} // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT

  private slots:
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
};

void TestUpdateCheck::checks_at_most_every_thirty_days_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("checks");
    QTest::newRow("no date stored") << QString() << false;
    QTest::newRow("first day of use") << days_ago(0) << false;
    QTest::newRow("exactly 30 days") << days_ago(30) << false;
    QTest::newRow("31 days") << days_ago(31) << true;
    QTest::newRow("not a date") << "abc" << true;
    QTest::newRow("in the future") << days_ago(-5) << false;
}

void TestUpdateCheck::checks_at_most_every_thirty_days() {
    QFETCH(QString, stored);
    QFETCH(bool, checks);
    Isolation isolation;
    UpdateRig rig(stored);
    rig.server.serve(version_path, {200, "small", false, false});
    ModalScript script;
    rig.window->check_for_updates();
    if (checks) {
        QTRY_COMPARE(rig.server.requests, QStringList{version_path});
        QCOMPARE(read_setting("installation_date").toString(), days_ago(0));
        QTRY_VERIFY(QFile::exists("one_two.txt"));
    } else {
        QTest::qWait(200);
        QVERIFY(rig.server.requests.isEmpty());
        if (stored.isNull())
            QVERIFY(!has_setting("installation_date"));
        else
            QCOMPARE(read_setting("installation_date").toString(), stored);
    }
    QCOMPARE(script.boxes.size(), 0);
}

void TestUpdateCheck::version_size_decides_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("asks");
    QTest::newRow("3000 bytes") << 200 << 3000 << false;
    QTest::newRow("3001 bytes") << 200 << 3001 << true;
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
    rig.window->check_for_updates();
    QTRY_COMPARE(rig.server.requests.size(), 1);
    if (asks) {
        QTRY_COMPARE(script.boxes.size(), 1);
        QCOMPARE(script.boxes[0].title, QStringLiteral("Update"));
        QCOMPARE(script.boxes[0].text,
                 QStringLiteral("A new version of the program is currently available.\nDo you "
                                "want to download it?\n"));
    } else {
        QTest::qWait(300);
        QCOMPARE(script.boxes.size(), 0);
    }
    // Never more on disk than it takes to decide.
    QVERIFY(QFileInfo("one_two.txt").size() <= 3001);
}

void TestUpdateCheck::refused_connection_says_nothing() {
    Isolation isolation;
    UpdateRig rig(days_ago(31));
    rig.server.stop();
    ModalScript script;
    rig.window->check_for_updates();
    QCOMPARE(read_setting("installation_date").toString(), days_ago(0));
    QTest::qWait(500);
    QCOMPARE(script.boxes.size(), 0);
}

void TestUpdateCheck::stalled_server_is_given_up() {
    Isolation isolation;
    UpdateRig rig(days_ago(31));
    // Sends the start of a version file, then goes quiet.
    rig.server.serve(version_path, {200, QByteArray(100, 'v'), false, true});
    rig.window->version_http.set_stall_timeout(300);
    QSignalSpy finished(&rig.window->version_http, &http_transfer::done);
    ModalScript script;
    rig.window->check_for_updates();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
    QCOMPARE(finished.first().first().toBool(), true);
    QTest::qWait(100);
    QCOMPARE(script.boxes.size(), 0);
}

void TestUpdateCheck::no_downloads_nothing() {
    Isolation isolation;
    UpdateRig rig(days_ago(40));
    rig.announce();
    rig.publish(setup_program, rig.sign(setup_program));
    ModalScript script;
    script.answer(QMessageBox::No);
    rig.window->check_for_updates();
    QTRY_COMPARE(script.boxes.size(), 1);
    QTest::qWait(300);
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
    QTRY_VERIFY(QFile::exists("setup_ran.txt"));
    QCOMPARE(rig.server.requests, QStringList({version_path, setup_path, signature_path}));
    QCOMPARE(script.boxes.size(), 1);
}

void TestUpdateCheck::unverified_download_is_never_started_data() {
    QTest::addColumn<QByteArray>("served");
    QTest::addColumn<int>("signature_status");
    QTest::addColumn<bool>("wrong_key");
    QTest::addColumn<bool>("cut_short");
    const QByteArray tampered = QByteArray(setup_program).replace("started", "tampered");
    QTest::newRow("tampered") << tampered << 200 << false << false;
    QTest::newRow("signed by someone else") << setup_program << 200 << true << false;
    QTest::newRow("no signature") << setup_program << 404 << false << false;
    QTest::newRow("truncated") << setup_program.left(20) << 200 << false << false;
    QTest::newRow("broken off") << setup_program << 200 << false << true;
}

void TestUpdateCheck::unverified_download_is_never_started() {
    QFETCH(QByteArray, served);
    QFETCH(int, signature_status);
    QFETCH(bool, wrong_key);
    QFETCH(bool, cut_short);
    Isolation isolation;
    UpdateRig rig(days_ago(40));
    rig.announce();
    QByteArray signature = rig.sign(setup_program);
    if (wrong_key) {
        QByteArray other_public;
        QByteArray other_secret;
        update_signature::generate_key_pair(other_public, other_secret);
        signature = update_signature::sign(setup_program, other_secret);
    }
    rig.server.serve(setup_path, {200, served, cut_short, false});
    rig.server.serve(signature_path, {signature_status, signature, false, false});
    ModalScript script;
    script.answer(QMessageBox::Yes).answer(QMessageBox::Ok);
    rig.window->check_for_updates();
    QTRY_COMPARE(script.boxes.size(), 2);
    QCOMPARE(script.boxes[1].title, QStringLiteral("Update"));
    QVERIFY(!script.boxes[1].text.isEmpty());
    QTest::qWait(300);
    QVERIFY(!QFile::exists("setup_ran.txt"));
    QVERIFY(!QFile::exists("velmora_two.exe"));
}

VELMORA_TEST_MAIN(TestUpdateCheck)
#include "test_update_check.moc"
