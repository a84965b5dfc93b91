#include "data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

} // namespace data_folder
