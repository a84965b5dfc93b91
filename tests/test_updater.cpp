// The updater on its own, without the window: a download from a real HTTP server on 127.0.0.1,
// checked against its signed manifest, is started only when every part of the manifest holds.

#include "http_test_server.h"
#include "store_support.h"
#include "update/update_signature.h"
#include "update/updater.h"

#include "build_config.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVersionNumber>

using namespace test_support;

namespace {

const QString setup_path = QStringLiteral("/~peltrova01/velmora_two.exe");
const QString signature_path = QStringLiteral("/~peltrova01/velmora_two.exe.sig");
const QByteArray program = "#!/bin/sh\necho started > setup_ran.txt\n";

QString newer_version() {
    const QVersionNumber own = QVersionNumber::fromString(QStringLiteral(VELMORA_VERSION));
    return QVersionNumber(own.majorVersion(), own.minorVersion() + 1).toString();
}

} // namespace

class TestUpdater : public QObject {
    Q_OBJECT

  private slots:
    // The update check talks to real servers on 127.0.0.1; without the loopback interface
    // (some build roots) the suite says why and stops instead of waiting on nothing.
    void initTestCase() {
        const QString problem = http_test_server::loopback_problem();
        if (!problem.isEmpty())
            QSKIP(qPrintable(QStringLiteral("the loopback interface is down (%1)").arg(problem)));
    }
    void only_what_the_manifest_describes_is_started_data();
    void only_what_the_manifest_describes_is_started();
};

void TestUpdater::only_what_the_manifest_describes_is_started_data() {
    QTest::addColumn<QByteArray>("served");  // the program the server sends
    QTest::addColumn<qint64>("size_offset"); // added to the size the manifest gives
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("why"); // the rejection, when not started

    QByteArray same_size = program;
    same_size[same_size.size() / 2] = char(same_size[same_size.size() / 2] ^ 1);
    const int wrong_content = int(updater::Rejection::wrong_content);
    QTest::newRow("genuine") << program << qint64(0) << newer_version() << true << -1;
    // The hash alone tells these from the genuine program.
    QTest::newRow("tampered, same size")
        << same_size << qint64(0) << newer_version() << false << wrong_content;
    // The right program, but the manifest gives another size: the size alone tells.
    QTest::newRow("right hash, wrong size")
        << program << qint64(1) << newer_version() << false << wrong_content;
    QTest::newRow("not newer") << program << qint64(0) << QStringLiteral(VELMORA_VERSION) << false
                               << int(updater::Rejection::not_newer);
    // Only plain dotted numbers are versions: a suffix, a blank or a fifth part is refused.
    for (const char *odd : {"99.2junk", " 99.2", "99.2-rc1", "99.0.0.0.1", "99..2", "+99"})
        QTest::addRow("version \"%s\"", odd) << program << qint64(0) << QString::fromLatin1(odd)
                                             << false << int(updater::Rejection::bad_version);
    QTest::newRow("four parts") << program << qint64(0) << QStringLiteral("99.0.0.1") << true << -1;
}

void TestUpdater::only_what_the_manifest_describes_is_started() {
    QFETCH(QByteArray, served);
    QFETCH(qint64, size_offset);
    QFETCH(QString, version);
    QFETCH(bool, started);
    QFETCH(int, why);
    Isolation isolation;
    QByteArray public_key;
    QByteArray secret_key;
    QVERIFY(update_signature::generate_key_pair(public_key, secret_key));
    // The manifest describes the genuine program.
    update_signature::Manifest manifest;
    manifest.file = QStringLiteral("velmora_two.exe");
    manifest.version = version;
    manifest.size = program.size() + size_offset;
    manifest.sha256 = QCryptographicHash::hash(program, QCryptographicHash::Sha256);
    http_test_server server;
    server.serve(setup_path, {200, served, false, false});
    server.serve(signature_path,
                 {200, update_signature::sign_manifest(manifest, secret_key), false, false});

    updater updates;
    updates.set_server(QStringLiteral("127.0.0.1"), server.port());
    updates.set_public_key(public_key);
    connect(&updates, &updater::setup_downloaded, &updates, &updater::verify_and_start);
    QSignalSpy started_spy(&updates, &updater::started);
    QSignalSpy rejected_spy(&updates, &updater::rejected);
    QVERIFY(updates.download());
    QTRY_COMPARE(started_spy.size() + rejected_spy.size(), 1);
    QCOMPARE(started_spy.size(), started ? 1 : 0);
    if (started) {
        QTRY_VERIFY(QFile::exists(QStringLiteral("setup_ran.txt")));
    } else {
        QCOMPARE(int(rejected_spy.first().first().value<updater::Rejection>()), why);
        QCOMPARE(updates.offered_version(), version);
        QVERIFY(!QFile::exists(updates.setup_path()));
        QCOMPARE(QDir().entryList({QStringLiteral("*.part-*")}, QDir::Files), QStringList());
    }
}

VELMORA_SERVICES_TEST_MAIN(TestUpdater)
#include "test_updater.moc"
