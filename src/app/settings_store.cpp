/*
 * Holds the program's settings in a per-user QSettings file that goes through the text format. The
 * constructor opens one group and the destructor closes it, so callers pass bare keys. Plain reads
 * fall back on the caller's default and plain writes only hand the value to QSettings, whereas
 * update_text changes a value under a lock file and checks that it was kept. When keeping fails,
 * can_keep looks for the cause and words it for the user.
 */
#include "app/settings_store.h"

#include "app/text_settings_format.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

settings_store::settings_store()
    : store_(text_settings_format::format(), QSettings::UserScope, QStringLiteral("Peltrova"),
             QStringLiteral("velmora")) {
    store_.beginGroup(QStringLiteral("velmora"));
}

settings_store::~settings_store() {
    store_.endGroup();
}

bool settings_store::read_bool(const QString &key, bool fallback) const {
    return stored_bool(key).value_or(fallback);
}

std::optional<bool> settings_store::stored_bool(const QString &key) const {
    const QVariant value = store_.value(key);
    // A value set through write_bool on this object may still be a real bool here; one parsed from
    // the file is text.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // The file holds text: only the words a boolean is written as count, anything else (an
    // unreadable value) is as if the key were missing.
    const QString text = value.toString().trimmed().toLower();
    // Case and outer spaces don't matter: " TRUE " gives true, while "yes" gives no value, so
    // read_bool returns its fallback.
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
    store_.setValue(key, value);
}

void settings_store::write_text(const QString &key, const QString &value) {
    store_.setValue(key, value);
}

bool settings_store::update_text(
    const QString &key, const QString &fallback,
    const std::function<std::optional<QString>(const QString &)> &change, QString &reason) {
    const QFileInfo file(store_.fileName());
    // The lock file is created beside the settings file, so the folder must exist before locking.
    QDir().mkpath(file.absolutePath());
    // Not QSettings' own lock file, which its sync() takes for itself.
    QLockFile lock(file.absoluteFilePath() + QStringLiteral(".edit-lock"));
    lock.setStaleLockTime(30 * 1000);
    if (!lock.tryLock(10 * 1000)) {
        // LockFailedError means another holder kept the lock for the whole ten seconds. Other
        // errors concern the place itself, so can_keep words them, and the bare path serves when
        // it finds nothing wrong.
        if (lock.error() == QLockFile::LockFailedError)
            reason = QCoreApplication::translate("settings_store",
                                                 "%1 is being changed by another program.")
                         .arg(QDir::toNativeSeparators(file.absoluteFilePath()));
        else if (can_keep(reason) || reason.isEmpty())
            reason = QDir::toNativeSeparators(file.absoluteFilePath());
        return false;
    }
    store_.sync(); // what others wrote until now
    const std::optional<QString> next = change(read_text(key, fallback));
    // No value from change means there is nothing to write, which counts as success.
    if (!next)
        return true;
    store_.setValue(key, *next);
    store_.sync();
    // setValue reports no failure, so the status and the value read back decide.
    if (store_.status() == QSettings::NoError && read_text(key, fallback) == *next)
        return true;
    can_keep(reason);
    if (reason.isEmpty())
        reason = QDir::toNativeSeparators(file.absoluteFilePath());
    return false;
}

// On success reason is left untouched; callers that need a text must fill it themselves.
bool settings_store::can_keep(QString &reason) {
    if (store_.isWritable()) {
        store_.sync();
        if (store_.status() == QSettings::NoError)
            return true;
    }
    const QFileInfo file(store_.fileName());
    const QFileInfo folder(file.absolutePath());
    const QString path = QDir::toNativeSeparators(file.absoluteFilePath());
    if (folder.exists() && !folder.isDir())
        reason = QCoreApplication::translate("settings_store", "%1: %2 is a file, not a folder.")
                     .arg(path, QDir::toNativeSeparators(folder.absoluteFilePath()));
    else if (file.exists() && !file.isWritable())
        reason =
            QCoreApplication::translate("settings_store", "%1: the file is read-only.").arg(path);
    else
        reason = QCoreApplication::translate("settings_store", "%1: the file cannot be written.")
                     .arg(path);
    return false;
}
