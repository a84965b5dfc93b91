#include "settings_store.h"

#include "text_settings_format.h"

#include "data_folder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why nothing can be written in the folder now, as the system says it, or nothing: a page
// written and synced to a new file of this process, then removed.
QString folder_write_problem(const QString &folder) {
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/.velmora-write-probe-") +
                                              QString::number(QCoreApplication::applicationPid()));
    const int descriptor =
        ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    const QByteArray page(4096, '\n');
    errno = 0;
    const bool written =
        ::write(descriptor, page.constData(), size_t(page.size())) == page.size() &&
        ::fsync(descriptor) == 0;
    const int error = errno;
    ::close(descriptor);
    ::unlink(path.constData());
    return written ? QString() : QString::fromLocal8Bit(std::strerror(error != 0 ? error : EIO));
}

std::function<void(const QString &)> &write_failure_report() {
    static std::function<void(const QString &)> report;
    return report;
}

// Why the file cannot be read as a settings file, or nothing when it can (or is absent). The
// store is opened for every operation, at every keystroke too: the file is read again only when
// it changed since the last look.
QString unreadable_reason(const QString &path) {
    // Through a link: a settings file kept elsewhere and linked here is the user's own choice.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? QString()
                                                   : QString::fromLocal8Bit(std::strerror(errno));
    struct Seen {
        QString path;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = -1;
        timespec modified{};
        QString reason;
    };
    static Seen seen;
    if (seen.path == path && seen.device == status.st_dev && seen.inode == status.st_ino &&
        seen.size == status.st_size && seen.modified.tv_sec == status.st_mtim.tv_sec &&
        seen.modified.tv_nsec == status.st_mtim.tv_nsec)
        return seen.reason;
    QString reason;
    QFile file(path);
    if (!S_ISREG(status.st_mode)) {
        reason = data_folder::not_ordinary();
    } else if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
    } else {
        const QByteArray bytes = file.readAll();
        reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                      : text_settings_format::text_fault(bytes);
    }
    seen = {path, status.st_dev, status.st_ino, status.st_size, status.st_mtim, reason};
    return reason;
}

} // namespace

namespace {

QString &user_file_path() {
    static QString path;
    return path;
}

} // namespace

settings_store::settings_store()
    : store_(text_settings_format::format(), QSettings::UserScope, QStringLiteral("Peltrova"),
             QStringLiteral("velmora")),
      unreadable_(unreadable_reason(store_.fileName())) {
    store_.beginGroup(QStringLiteral("velmora"));
    user_file_path() = store_.fileName();
}

QString settings_store::file_stamp() {
    if (user_file_path().isEmpty())
        return QString();
    const QFileInfo file(user_file_path());
    if (!file.exists())
        return QStringLiteral("missing");
    return QStringLiteral("%1 %2 %3")
        .arg(file.size())
        .arg(file.lastModified().toMSecsSinceEpoch())
        .arg(file.metadataChangeTime().toMSecsSinceEpoch());
}

settings_store::~settings_store() {
    store_.endGroup();
    if (!written_)
        return;
    QString reason;
    if (!can_keep(reason) && write_failure_report())
        write_failure_report()(reason);
}

void settings_store::on_write_failure(std::function<void(const QString &)> report) {
    write_failure_report() = std::move(report);
}

bool settings_store::read_bool(const QString &key, bool fallback) const {
    return stored_bool(key).value_or(fallback);
}

std::optional<bool> settings_store::stored_bool(const QString &key) const {
    const QVariant value = store_.value(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // The file holds text: only the words a boolean is written as count, anything else (an
    // unreadable value) is as if the key were missing.
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return std::nullopt;
}

QString settings_store::read_text(const QString &key, const QString &fallback) const {
    return store_.value(key, fallback).toString();
}

void settings_store::write_bool(const QString &key, bool value) {
    written_ = true;
    if (unreadable_.isEmpty())
        store_.setValue(key, value);
}

void settings_store::write_text(const QString &key, const QString &value) {
    written_ = true;
    if (unreadable_.isEmpty())
        store_.setValue(key, value);
}

bool settings_store::update_text(
    const QString &key, const QString &fallback,
    const std::function<std::optional<QString>(const QString &)> &change, QString &reason) {
    const QFileInfo file(store_.fileName());
    QDir().mkpath(file.absolutePath());
    // Not QSettings' own lock file, which its sync() takes for itself.
    const QString lock_name = file.absoluteFilePath() + QStringLiteral(".edit-lock");
    data_folder::file_lock lock;
    switch (lock.take(lock_name, 10 * 1000, reason)) {
    case data_folder::file_lock::Outcome::taken:
        break;
    case data_folder::file_lock::Outcome::held:
        reason =
            QCoreApplication::translate("settings_store", "%1 is being changed by another program.")
                .arg(QDir::toNativeSeparators(file.absoluteFilePath()));
        return false;
    case data_folder::file_lock::Outcome::unusable:
        // The reason names the lock path and what is wrong with it.
        return false;
    }
    if (!unreadable_.isEmpty()) {
        reason = failure_reason(QString());
        return false;
    }
    store_.sync(); // what others wrote until now
    const std::optional<QString> next = change(read_text(key, fallback));
    if (!next)
        return true;
    (void)text_settings_format::take_write_failure(); // an earlier store's
    store_.setValue(key, *next);
    store_.sync();
    if (store_.status() == QSettings::NoError && read_text(key, fallback) == *next)
        return true;
    reason = failure_reason(text_settings_format::take_write_failure());
    return false;
}

bool settings_store::can_keep(QString &reason) {
    if (unreadable_.isEmpty()) {
        (void)text_settings_format::take_write_failure(); // an earlier store's
        if (store_.isWritable()) {
            store_.sync();
            if (store_.status() == QSettings::NoError)
                return true;
        }
    }
    reason = failure_reason(text_settings_format::take_write_failure());
    return false;
}

QString settings_store::failure_reason(const QString &system_reason) const {
    const QFileInfo file(store_.fileName());
    const QFileInfo folder(file.absolutePath());
    const QString path = QDir::toNativeSeparators(file.absoluteFilePath());
    if (!unreadable_.isEmpty())
        return QCoreApplication::translate("settings_store",
                                           "%1 cannot be read, so Velmora leaves it as it is:\n%2")
            .arg(path, unreadable_);
    if (!system_reason.isEmpty())
        return QStringLiteral("%1: %2").arg(path, system_reason);
    if (folder.exists() && !folder.isDir())
        return QCoreApplication::translate("settings_store", "%1: %2 is a file, not a folder.")
            .arg(path, QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (file.exists() && !file.isWritable())
        return QCoreApplication::translate("settings_store", "%1: the file is read-only.")
            .arg(path);
    // Qt's own writing of the file failed before any of its text was written (a full disk
    // refuses even the new file): the system's reason, from a small write of our own.
    if (const QString reason = folder_write_problem(folder.absoluteFilePath()); !reason.isEmpty())
        return QStringLiteral("%1: %2").arg(path, reason);
    return QCoreApplication::translate("settings_store", "%1: the file cannot be written.")
        .arg(path);
}
