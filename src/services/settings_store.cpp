#include "settings_store.h"

#include "text_settings_format.h"

#include "data_folder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <mutex>
#include <optional>
#include <utility>

#include <cerrno>
#include <cstdio>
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

namespace {

const QString group = QStringLiteral("velmora/");

// What the stores of this process were given and the file does not hold yet, by the file's own
// keys: seen by every store at once, written when the store that was given it closes.
struct PendingWrites {
    std::mutex mutex;
    QSettings::SettingsMap values;
    bool write_queued = false;
};
PendingWrites &pending() {
    static PendingWrites writes;
    return writes;
}
std::optional<QVariant> pending_value(const QString &key) {
    PendingWrites &writes = pending();
    const std::lock_guard<std::mutex> hold(writes.mutex);
    const auto found = writes.values.constFind(group + key);
    if (found == writes.values.constEnd())
        return std::nullopt;
    return *found;
}
// Also written from the event loop as soon as it runs, so that other programs see the change
// while a long-lived store (one open around a modal question) still holds it.
void add_pending(const QString &key, const QVariant &value) {
    PendingWrites &writes = pending();
    const std::lock_guard<std::mutex> hold(writes.mutex);
    writes.values.insert(group + key, value);
    if (writes.write_queued || !QCoreApplication::instance())
        return;
    writes.write_queued = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            {
                const std::lock_guard<std::mutex> queued(pending().mutex);
                pending().write_queued = false;
            }
            settings_store::write_pending_now();
        },
        Qt::QueuedConnection);
}

// The time of the last change in milliseconds, as Qt compares it to tell whether a file changed.
qint64 modified_ms(const struct stat &status) {
    return qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
}

} // namespace

bool settings_store::read_bool(const QString &key, bool fallback) const {
    return stored_bool(key).value_or(fallback);
}

bool settings_store::has(const QString &key) const {
    return pending_value(key).has_value() || store_.contains(key);
}

std::optional<bool> settings_store::stored_bool(const QString &key) const {
    const QVariant value = pending_value(key).value_or(store_.value(key));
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
    if (const std::optional<QVariant> written = pending_value(key))
        return written->toString();
    return store_.value(key, fallback).toString();
}

void settings_store::write_bool(const QString &key, bool value) {
    written_ = true;
    if (unreadable_.isEmpty())
        add_pending(key, value);
}

void settings_store::write_text(const QString &key, const QString &value) {
    written_ = true;
    if (unreadable_.isEmpty())
        add_pending(key, value);
}

bool settings_store::edit_file(const std::function<bool(QSettings::SettingsMap &)> &change,
                               QString &reason) {
    const QFileInfo file(store_.fileName());
    QDir().mkpath(file.absolutePath());
    // Not QSettings' own lock file: Velmora writes the file itself, so that the read, the change
    // and the write are one step for every other program.
    const QString lock_name = file.absoluteFilePath() + QStringLiteral(".edit-lock");
    data_folder::file_lock lock;
    switch (lock.take(lock_name, 10 * 1000, reason)) {
    case data_folder::file_lock::Outcome::taken:
        break;
    case data_folder::file_lock::Outcome::taken_on_folder: {
        // The change is kept all the same; the odd path is told once.
        static QStringList told;
        if (!told.contains(lock_name)) {
            told << lock_name;
            std::fprintf(stderr, "velmora: %s\n", qPrintable(reason));
        }
        reason.clear();
        break;
    }
    case data_folder::file_lock::Outcome::held:
        reason =
            QCoreApplication::translate("settings_store", "%1 is being changed by another program.")
                .arg(QDir::toNativeSeparators(file.absoluteFilePath()));
        return false;
    case data_folder::file_lock::Outcome::unusable:
        // No lock can be made beside the file, so the file cannot be written either: told as
        // the settings file's fault (a folder that is a file, a full disk), as any write is.
        reason = failure_reason(QString());
        return false;
    }
    // A settings file linked from elsewhere is the user's choice: its target is written.
    const QString path = file.isSymLink() ? file.symLinkTarget() : file.absoluteFilePath();
    const QByteArray encoded = QFile::encodeName(path);
    struct stat before {};
    const bool existed = ::stat(encoded.constData(), &before) == 0;
    if (const QString unreadable = unreadable_reason(path); !unreadable.isEmpty()) {
        unreadable_ = unreadable;
        reason = failure_reason(QString());
        return false;
    }
    QSettings::SettingsMap map;
    if (existed) {
        QFile current(path);
        if (!current.open(QIODevice::ReadOnly)) {
            reason = failure_reason(current.errorString());
            return false;
        }
        if (!text_settings_format::read(current, map)) {
            reason = failure_reason(current.errorString());
            return false;
        }
    }
    if (!change(map))
        return true;
    QSaveFile saved(path);
    if (!saved.open(QIODevice::WriteOnly)) {
        reason = failure_reason(saved.errorString());
        return false;
    }
    (void)text_settings_format::take_write_failure(); // an earlier store's
    if (!text_settings_format::write(saved, map)) {
        saved.cancelWriting();
        reason = failure_reason(text_settings_format::take_write_failure());
        return false;
    }
    if (!saved.commit()) {
        reason = failure_reason(saved.errorString());
        return false;
    }
    // Readers tell a changed file by its size and time to the millisecond: a change within the
    // millisecond of the one before, of the same size, would go unseen. The time only grows.
    struct stat after {};
    if (existed && ::stat(encoded.constData(), &after) == 0 &&
        modified_ms(after) <= modified_ms(before)) {
        const qint64 next = modified_ms(before) + 1;
        const timespec times[2] = {{0, UTIME_OMIT},
                                   {time_t(next / 1000), long(next % 1000) * 1000000}};
        ::utimensat(AT_FDCWD, encoded.constData(), times, 0);
    }
    return true;
}

void settings_store::write_pending_now() {
    settings_store store;
    store.written_ = true; // written, and a failure told, as the store closes
}

bool settings_store::write_pending(QString &reason) {
    QSettings::SettingsMap written;
    {
        PendingWrites &writes = pending();
        const std::lock_guard<std::mutex> hold(writes.mutex);
        written = std::exchange(writes.values, {});
    }
    if (written.isEmpty())
        return true;
    return edit_file(
        [&](QSettings::SettingsMap &map) {
            for (auto it = written.constBegin(); it != written.constEnd(); ++it)
                map.insert(it.key(), it.value());
            return true;
        },
        reason);
}

bool settings_store::update_text(
    const QString &key, const QString &fallback,
    const std::function<std::optional<QString>(const QString &)> &change, QString &reason) {
    if (!unreadable_.isEmpty()) {
        reason = failure_reason(QString());
        return false;
    }
    if (!write_pending(reason))
        return false;
    return edit_file(
        [&](QSettings::SettingsMap &map) {
            const auto stored = map.constFind(group + key);
            const std::optional<QString> next =
                change(stored == map.constEnd() ? fallback : stored->toString());
            if (!next)
                return false;
            map.insert(group + key, *next);
            return true;
        },
        reason);
}

bool settings_store::can_keep(QString &reason) {
    if (unreadable_.isEmpty()) {
        if (!write_pending(reason))
            return false;
        if (store_.isWritable())
            return true;
    }
    reason = failure_reason(QString());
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
