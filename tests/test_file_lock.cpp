// The kernel's locks beside the display and the settings, between real processes: two programs
// racing for the same lock both keep their changes, a killed holder holds nothing, and a lock
// path that is a link or a folder is named at once, never followed, and the folder locked instead.

#include "data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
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

} // namespace

class TestFileLock : public QObject {
    Q_OBJECT

  private slots:
    void two_programs_racing_both_keep_their_changes();
    void a_killed_holder_holds_nothing();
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
    if (arguments.value(1) == QLatin1String("child-try"))
        return child_try(arguments.value(2));
    TestFileLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_file_lock.moc"
