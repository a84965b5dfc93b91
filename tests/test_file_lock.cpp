// The kernel's locks beside the display and the settings, between real processes: two programs
// racing for the same lock both keep their changes, a killed holder holds nothing, and a lock
// path that is a link or a folder is named at once, never followed, and the folder locked instead.

#include "data_folder.h"
#include "settings_store.h"
#include "text_settings_format.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A child process: `rounds` times, takes the lock, reads the counter file, adds its own line and
// writes it back, as a save or a custom unit's change does.
int child_rounds(const QString &lock_name, const QString &file_name, int rounds,
                 const QString &who) {
    for (int round = 0; round < rounds; ++round) {
        data_folder::file_lock lock;
        QString reason;
        if (lock.take(lock_name, 30 * 1000, reason) != data_folder::file_lock::Outcome::taken)
            return 1;
        QFile file(file_name);
        QByteArray lines;
        if (file.open(QIODevice::ReadOnly))
            lines = file.readAll();
        file.close();
        lines += (who + QLatin1Char(' ') + QString::number(round) + QLatin1Char('\n')).toUtf8();
        QString why;
        if (!data_folder::replace_file(file_name, lines, why))
            return 1;
    }
    return 0;
}

// A child process that takes the lock, says so and keeps it until it is killed.
int child_hold(const QString &lock_name) {
    data_folder::file_lock lock;
    QString reason;
    if (lock.take(lock_name, 0, reason) != data_folder::file_lock::Outcome::taken)
        return 1;
    std::puts("held");
    std::fflush(stdout);
    for (;;)
        ::pause();
}

// A child process that tries the lock once, without waiting, and says what came of it.
int child_try(const QString &lock_name) {
    data_folder::file_lock lock;
    QString reason;
    const data_folder::file_lock::Outcome outcome = lock.take(lock_name, 0, reason);
    std::puts(outcome == data_folder::file_lock::Outcome::held ? "held" : "not held");
    return 0;
}

// A child process: `rounds` times, opens the settings store, writes a key of its own and closes
// it, as every option the window changes does.
// Then as many times it changes one shared key in place, as a custom unit's change does: the
// key keeps its length, so that only what it holds tells one version from the next.
int child_settings(int rounds, const QString &who) {
    for (int round = 0; round < rounds; ++round) {
        settings_store store;
        store.write_text(who + QLatin1Char('_') + QString::number(round), who);
    }
    const int own = who == QLatin1String("first") ? 0 : 1;
    for (int round = 0; round < rounds; ++round) {
        settings_store store;
        QString reason;
        const bool changed = store.update_text(
            QStringLiteral("shared"), QString(2 * rounds, QLatin1Char('0')),
            [&](const QString &flags) -> std::optional<QString> {
                QString next = flags;
                next[2 * round + own] = QLatin1Char('1');
                return next;
            },
            reason);
        if (!changed)
            return 1;
    }
    return 0;
}

// The settings file, read as the file holds it.
QSettings::SettingsMap settings_in(const QString &path) {
    QFile file(path);
    QSettings::SettingsMap map;
    if (file.open(QIODevice::ReadOnly))
        text_settings_format::read(file, map);
    return map;
}

} // namespace

class TestFileLock : public QObject {
    Q_OBJECT

  private slots:
    void two_programs_racing_both_keep_their_changes();
    void a_killed_holder_holds_nothing();
    void two_programs_changing_the_settings_both_keep_their_changes_data();
    void two_programs_changing_the_settings_both_keep_their_changes();
    void a_lock_path_that_is_no_file_is_named_data();
    void a_lock_path_that_is_no_file_is_named();

  private:
    QTemporaryDir folder_;
};

void TestFileLock::two_programs_racing_both_keep_their_changes() {
    const QString lock_name = folder_.filePath("data.txt.lock");
    const QString file_name = folder_.filePath("data.txt");
    // The lock file a crash left: empty, as the programs find it.
    QFile(lock_name).open(QIODevice::WriteOnly);
    constexpr int rounds = 150;
    QProcess first, second;
    for (QProcess *child : {&first, &second}) {
        child->setProgram(QCoreApplication::applicationFilePath());
        child->setArguments({"child-rounds", lock_name, file_name, QString::number(rounds),
                             child == &first ? "first" : "second"});
        child->start();
    }
    for (QProcess *child : {&first, &second}) {
        QVERIFY(child->waitForFinished(120000));
        QCOMPARE(child->exitCode(), 0);
    }
    QFile file(file_name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Every change of both, none lost: each program's rounds in order.
    QCOMPARE(lines.size() - 1, 2 * rounds);
    for (const char *who : {"first", "second"}) {
        int next = 0;
        for (const QByteArray &line : lines) {
            if (line.startsWith(who))
                QCOMPARE(line, QByteArray(who) + ' ' + QByteArray::number(next++));
        }
        QCOMPARE(next, rounds);
    }
    QVERIFY(QFile::exists(lock_name)); // never deleted
}

void TestFileLock::a_killed_holder_holds_nothing() {
    const QString lock_name = folder_.filePath("killed.lock");
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), {"child-hold", lock_name});
    QVERIFY(holder.waitForReadyRead(30000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
    QString reason;
    {
        data_folder::file_lock lock;
        QCOMPARE(lock.take(lock_name, 0, reason), data_folder::file_lock::Outcome::held);
    }
    ::kill(pid_t(holder.processId()), SIGKILL);
    QVERIFY(holder.waitForFinished());
    // At once: the kernel released it with the process.
    data_folder::file_lock lock;
    QCOMPARE(lock.take(lock_name, 0, reason), data_folder::file_lock::Outcome::taken);
}

void TestFileLock::two_programs_changing_the_settings_both_keep_their_changes_data() {
    QTest::addColumn<bool>("folder_at_lock_path");
    QTest::newRow("lock file") << false;
    // Something odd at the lock path: the folder is locked instead, and nothing is lost either.
    QTest::newRow("folder at the lock path") << true;
}

void TestFileLock::two_programs_changing_the_settings_both_keep_their_changes() {
    QFETCH(bool, folder_at_lock_path);
    QTemporaryDir config;
    const QString store = config.filePath("Peltrova/velmora.conf");
    QVERIFY(QDir().mkpath(config.filePath("Peltrova")));
    if (folder_at_lock_path)
        QVERIFY(QDir().mkpath(store + ".edit-lock"));
    constexpr int rounds = 150;
    QProcess first, second;
    for (QProcess *child : {&first, &second}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", config.path());
        environment.insert("XDG_CONFIG_DIRS", config.filePath("none"));
        child->setProcessEnvironment(environment);
        child->setProgram(QCoreApplication::applicationFilePath());
        child->setArguments(
            {"child-settings", QString::number(rounds), child == &first ? "first" : "second"});
        child->start();
    }
    for (QProcess *child : {&first, &second}) {
        QVERIFY(child->waitForFinished(120000));
        QCOMPARE(child->exitCode(), 0);
    }
    const QSettings::SettingsMap settings = settings_in(store);
    const QStringList keys = settings.keys();
    for (const char *who : {"first", "second"}) {
        for (int round = 0; round < rounds; ++round) {
            const QString key = QStringLiteral("velmora/%1_%2").arg(who).arg(round);
            QVERIFY2(keys.contains(key), qPrintable(key + " is lost"));
        }
    }
    QCOMPARE(settings.value("velmora/shared").toString(), QString(2 * rounds, QLatin1Char('1')));
    // The odd lock path is told, once a program.
    if (folder_at_lock_path)
        QCOMPARE(first.readAllStandardError().count("is a folder, not a lock file"), 1);
}

void TestFileLock::a_lock_path_that_is_no_file_is_named_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("dangling link") << "link"
                                   << "is a link, not a lock file.";
    QTest::newRow("link to a file") << "file link"
                                    << "is a link, not a lock file.";
    QTest::newRow("folder") << "folder"
                            << "is a folder, not a lock file.";
    QTest::newRow("pipe") << "pipe"
                          << "is not an ordinary file, so it is no lock file.";
}

// Something else at the lock path is never followed or waited for: it is named, and the folder
// is locked instead, so the save goes on and two programs still take turns.
void TestFileLock::a_lock_path_that_is_no_file_is_named() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString lock_name = folder_.filePath(kind + ".lock");
    const QByteArray path = QFile::encodeName(lock_name);
    if (kind == "link")
        QVERIFY(::symlink("nowhere", path.constData()) == 0);
    else if (kind == "file link")
        QVERIFY(QFile::link(folder_.filePath("data.txt"), lock_name));
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(lock_name));
    else
        QVERIFY(::mkfifo(path.constData(), 0600) == 0);
    data_folder::file_lock lock;
    QString reason;
    QElapsedTimer waited;
    waited.start();
    QCOMPARE(lock.take(lock_name, 60 * 1000, reason),
             data_folder::file_lock::Outcome::taken_on_folder);
    QVERIFY(waited.elapsed() < 30 * 1000);
    QCOMPARE(reason, QDir::toNativeSeparators(lock_name) + QLatin1Char(' ') + message);
    // Nothing was made through the link.
    QVERIFY(!QFileInfo::exists(folder_.filePath("nowhere")));
    // Another program finds the same folder locked and waits for it.
    QProcess other;
    other.setProgram(QCoreApplication::applicationFilePath());
    other.setArguments({"child-try", lock_name});
    other.start();
    QVERIFY(other.waitForFinished(30000));
    QCOMPARE(other.readAllStandardOutput().trimmed(), QByteArray("held"));
}

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.value(1) == QLatin1String("child-rounds"))
        return child_rounds(arguments.value(2), arguments.value(3), arguments.value(4).toInt(),
                            arguments.value(5));
    if (arguments.value(1) == QLatin1String("child-hold"))
        return child_hold(arguments.value(2));
    if (arguments.value(1) == QLatin1String("child-settings"))
        return child_settings(arguments.value(2).toInt(), arguments.value(3));
    if (arguments.value(1) == QLatin1String("child-try"))
        return child_try(arguments.value(2));
    TestFileLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_file_lock.moc"
