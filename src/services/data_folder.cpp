#include "data_folder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>

namespace data_folder {

QString user_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/velmora");
}

bool enter_user_folder(QString &reason) {
    const QString folder = user_folder();
    if (!QDir().mkpath(folder)) {
        reason = QCoreApplication::translate("data_folder", "The folder %1 cannot be created.")
                     .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    if (!QDir::setCurrent(folder)) {
        reason = QCoreApplication::translate("data_folder", "The folder %1 cannot be entered.")
                     .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    return true;
}

QString not_ordinary() {
    return QCoreApplication::translate("data_folder",
                                       "It is not an ordinary file (a link, a folder or a pipe), "
                                       "so Velmora leaves it alone.");
}

namespace {

QString system_reason() {
    return errno == ELOOP ? not_ordinary() : QString::fromLocal8Bit(std::strerror(errno));
}

// Takes an opened descriptor into `file` when it is an ordinary file.
bool adopt(int descriptor, QFile &file, QIODevice::OpenMode mode, QString &reason) {
    if (descriptor < 0) {
        reason = system_reason();
        return false;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        reason = not_ordinary();
        return false;
    }
    if (!file.open(descriptor, mode, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace

bool ordinary_or_absent(const QString &name, QString &reason) {
    struct stat status {};
    if (::lstat(QFile::encodeName(name).constData(), &status) != 0) {
        if (errno == ENOENT)
            return true;
        reason = system_reason();
        return false;
    }
    if (S_ISREG(status.st_mode))
        return true;
    reason = not_ordinary();
    return false;
}

bool present(const QString &name) {
    struct stat status {};
    return ::lstat(QFile::encodeName(name).constData(), &status) == 0 || errno != ENOENT;
}

bool open_ordinary_for_reading(QFile &file, QString &reason) {
    return adopt(::open(QFile::encodeName(file.fileName()).constData(),
                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC),
                 file, QIODevice::ReadOnly, reason);
}

bool open_ordinary_for_writing(QFile &file, QString &reason) {
    return adopt(::open(QFile::encodeName(file.fileName()).constData(),
                        O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644),
                 file, QIODevice::WriteOnly, reason);
}

bool write_all(QFileDevice &file, const QByteArray &bytes, QString &reason) {
    qint64 written = 0;
    while (written < bytes.size()) {
        errno = 0;
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0) {
            const int error = errno;
            reason = error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                     : file.error() != QFileDevice::NoError
                         ? file.errorString()
                         : QString::fromLocal8Bit(std::strerror(EIO));
            return false;
        }
        written += step;
    }
    return true;
}

file_lock::~file_lock() {
    if (descriptor_ >= 0)
        ::close(descriptor_); // the kernel releases the lock with its last descriptor
}

file_lock::Outcome file_lock::take(const QString &lock_name, int wait_ms, QString &reason) {
    const QString shown = QDir::toNativeSeparators(QFileInfo(lock_name).absoluteFilePath());
    const QByteArray path = QFile::encodeName(lock_name);
    // Never through a link, never waiting on a pipe; created when missing, never deleted.
    int descriptor =
        ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    QString odd;
    if (descriptor < 0) {
        const int error = errno;
        struct stat status {};
        const bool seen = ::lstat(path.constData(), &status) == 0;
        if (seen && S_ISLNK(status.st_mode))
            odd = QCoreApplication::translate("data_folder", "%1 is a link, not a lock file.")
                      .arg(shown);
        else if (seen && S_ISDIR(status.st_mode))
            odd = QCoreApplication::translate("data_folder", "%1 is a folder, not a lock file.")
                      .arg(shown);
        else if (seen)
            odd = QCoreApplication::translate("data_folder",
                                              "%1 is not an ordinary file, so it is no lock file.")
                      .arg(shown);
        else {
            reason =
                QStringLiteral("%1: %2").arg(shown, QString::fromLocal8Bit(std::strerror(error)));
            return Outcome::unusable;
        }
    } else {
        struct stat status {};
        if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(descriptor);
            descriptor = -1;
            odd = QCoreApplication::translate("data_folder",
                                              "%1 is not an ordinary file, so it is no lock file.")
                      .arg(shown);
        }
    }
    if (descriptor < 0) {
        // Something else stands at the lock path: the folder it is in is locked instead, which
        // every program finds there too and which no crash can leave behind as a stale object.
        const QString folder = QFileInfo(lock_name).absolutePath();
        descriptor =
            ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) {
            reason = odd;
            return Outcome::unusable;
        }
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            descriptor_ = descriptor;
            if (odd.isEmpty())
                return Outcome::taken;
            reason = odd;
            return Outcome::taken_on_folder;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            reason = QStringLiteral("%1: %2").arg(shown, system_reason());
            ::close(descriptor);
            return Outcome::unusable;
        }
        if (waited.hasExpired(wait_ms)) {
            ::close(descriptor);
            return Outcome::held;
        }
        // Another program saves for a moment: looked at again soon.
        ::usleep(20 * 1000);
    }
}

namespace {

const QString save_prefix = QStringLiteral(".velmora-save-");

// This machine's name as a save's file name may hold it: a home shared between machines sees
// each machine's saves, and only this one's are this program's to clean up.
QString host_tag() {
    QString host = QSysInfo::machineHostName();
    for (QChar &c : host) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('.')))
            c = QLatin1Char('_');
    }
    return host.isEmpty() ? QStringLiteral("localhost") : host.left(64);
}

} // namespace

bool replace_file(const QString &name, const QByteArray &bytes, QString &reason) {
    return replace_file(
        name, [&bytes](QFileDevice &file, QString &why) { return write_all(file, bytes, why); },
        reason);
}

bool replace_file(const QString &name,
                  const std::function<bool(QFileDevice &file, QString &reason)> &write,
                  QString &reason) {
    if (!ordinary_or_absent(name, reason))
        return false;
    const QFileInfo final_file(name);
    static int saves = 0;
    const QString temporary = final_file.absolutePath() + QLatin1Char('/') + save_prefix +
                              host_tag() + QLatin1Char('-') +
                              QString::number(QCoreApplication::applicationPid()) +
                              QLatin1Char('-') + QString::number(++saves);
    const QByteArray temporary_path = QFile::encodeName(temporary);
    const int descriptor = ::open(temporary_path.constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        reason = system_reason();
        return false;
    }
    QFile file;
    // Unbuffered: each write reaches the system at once, which says why it stops.
    if (!file.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        ::unlink(temporary_path.constData());
        reason = file.errorString();
        return false;
    }
    // The file keeps the mode it had (a data.txt kept private stays private), and its owner and
    // group where this user may give them.
    struct stat before {};
    if (::stat(QFile::encodeName(name).constData(), &before) == 0 && S_ISREG(before.st_mode)) {
        if (::fchmod(descriptor, before.st_mode & 07777) != 0) {
            reason = system_reason();
            file.close();
            ::unlink(temporary_path.constData());
            return false;
        }
        // Another owner is not this user's to give: the file is then this user's, as any new one.
        if ((before.st_uid != ::geteuid() || before.st_gid != ::getegid()) &&
            ::fchown(descriptor, before.st_uid, before.st_gid) != 0) {
        }
    }
    bool written = write(file, reason);
    if (written && ::fsync(descriptor) != 0) {
        reason = system_reason();
        written = false;
    }
    file.close();
    if (written && ::rename(temporary_path.constData(), QFile::encodeName(name).constData()) != 0) {
        reason = system_reason();
        written = false;
    }
    if (!written) {
        ::unlink(temporary_path.constData());
        return false;
    }
    // The new name itself is kept only once the folder is written out too.
    const int folder = ::open(QFile::encodeName(final_file.absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || (::fsync(folder) != 0 && errno != EINVAL)) {
        reason = system_reason();
        if (folder >= 0)
            ::close(folder);
        return false;
    }
    ::close(folder);
    return true;
}

QString save_name_prefix() {
    return save_prefix + host_tag() + QLatin1Char('-');
}

void remove_save_leftovers() {
    QDir folder = QDir::current();
    // Compared by prefix first: a name filter, or the expression below, would be compiled at
    // every start for files that are hardly ever there.
    const QStringList found = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    std::optional<QRegularExpression> own;
    for (const QString &name : found) {
        if (!name.startsWith(save_prefix))
            continue;
        // Only this machine's: another machine's process numbers say nothing here.
        if (!own)
            own.emplace(QStringLiteral("^\\.velmora-save-") +
                        QRegularExpression::escape(host_tag()) + QStringLiteral("-(\\d+)-\\d+$"));
        const QRegularExpressionMatch match = own->match(name);
        if (!match.hasMatch())
            continue;
        const qint64 pid = match.captured(1).toLongLong();
        // Another program's save in progress stays; only a gone process's leftover goes.
        const bool gone = pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH);
        QString reason;
        if (gone && ordinary_or_absent(folder.filePath(name), reason))
            folder.remove(name);
    }
}

} // namespace data_folder
