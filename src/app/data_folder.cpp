/*
 * Locates, creates and enters the per-user folder, and opens files for overwriting; relative names
 * resolve against the working directory, so entering the folder changes where later opens land.
 */
#include "app/data_folder.h"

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

bool open_ordinary_for_writing(QFile &file, QString &reason) {
    // O_NOFOLLOW refuses a link only as the last path component. With O_NONBLOCK, a pipe that has
    // no reader fails at once instead of blocking.
    const int descriptor =
        ::open(QFile::encodeName(file.fileName()).constData(),
               O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat status {};
    // A pipe with a reader or a device still opens, so the type is checked on the descriptor
    // itself, which a rename cannot swap.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        reason = QCoreApplication::translate("data_folder", "It is not an ordinary file.");
        return false;
    }
    // From here the QFile owns the descriptor and closes it; the earlier failure paths must close
    // it themselves.
    if (!file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace data_folder
