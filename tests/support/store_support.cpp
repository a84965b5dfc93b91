/*
 * Points the process's settings, search path and proxies at temporary or local places, then works
 * on the program's store there through QSettings. prepare_process has to run before the first
 * store access, because Qt works out its settings paths once. Each store helper opens its own
 * QSettings, and the ones that change something sync before returning, so the change is written
 * out by then. Isolation builds on these helpers to empty the store around a test.
 */
#include "store_support.h"

#include "catalogue.h"
#include "options.h"
#include "text_settings_format.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <csignal>

#include <sys/resource.h>

namespace test_support {

namespace {

QSettings user_store() {
    // Same identity as the program's store, read and written directly.
    return QSettings(text_settings_format::format(), QSettings::UserScope,
                     QStringLiteral("Peltrova"), QStringLiteral("velmora"));
}

// The group name is part of the stored key: "first_time" becomes "velmora/first_time".
QString group_key(const QString &key) {
    return QStringLiteral("velmora/") + key;
}

// Made on the first call and removed with its contents at process exit, since the environment
// variables point into it until then.
QTemporaryDir &process_directory() {
    static QTemporaryDir directory;
    return directory;
}

} // namespace

void prepare_process() {
    // Offscreen, with the screen a test may have given it ("offscreen:configfile=...").
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString root = process_directory().path();
    QDir(root).mkpath(QStringLiteral("user-config"));
    QDir(root).mkpath(QStringLiteral("system-config"));
    QDir(root).mkpath(QStringLiteral("bin"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/user-config")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(root + QStringLiteral("/system-config")));
    // The private bin comes first, so a script put there is found before a system program of the
    // same name.
    qputenv("PATH", QFile::encodeName(root + QStringLiteral("/bin")) + ":/usr/bin:/bin");
    // The update check talks to 127.0.0.1 directly. Any other host goes to a proxy on
    // 127.0.0.1 that nothing listens on, so that no test ever looks up or contacts another host
    // (the build's own update host included).
    qputenv("http_proxy", QByteArray("http://127.0.0.1:") + QByteArray::number(dead_proxy_port));
    // Proxy variables inherited in other spellings could compete with the two values set here.
    qunsetenv("HTTP_PROXY");
    qunsetenv("all_proxy");
    qunsetenv("ALL_PROXY");
    qputenv("no_proxy", "127.0.0.1,localhost");
    qunsetenv("NO_PROXY");
}

// The store belongs to the process, not to this object: a second Isolation alive at the same time
// would empty the settings of the first.
Isolation::Isolation() : previous_directory_(QDir::currentPath()) {
    clear_store();
    QDir::setCurrent(directory_.path());
}

// This body runs before directory_ is destroyed, so the process has left the temporary directory
// by the time it is removed.
Isolation::~Isolation() {
    QDir::setCurrent(previous_directory_);
    clear_store();
}

void clear_store() {
    QSettings store = user_store();
    store.clear();
    store.sync();
}

void write_setting(const QString &key, const QVariant &value) {
    QSettings store = user_store();
    store.setValue(group_key(key), value);
    store.sync();
}

// A key that is not stored gives an invalid QVariant, which reads as false or an empty string;
// has_setting tells the two cases apart.
QVariant read_setting(const QString &key) {
    return user_store().value(group_key(key));
}

bool has_setting(const QString &key) {
    return user_store().contains(group_key(key));
}

// QSettings also removes any keys nested below the given one.
void remove_setting(const QString &key) {
    QSettings store = user_store();
    store.remove(group_key(key));
    store.sync();
}

void store_after_first_run() {
    write_setting(QStringLiteral("first_time"), false);
    write_setting(QStringLiteral("two_way_check"), false);
    for (const units::UnitRow &row : units::unit_table())
        write_setting(options::visibility_key(row), options::shown_at_first_run(row));
}

void store_everything_visible() {
    write_setting(QStringLiteral("first_time"), false);
    write_setting(QStringLiteral("two_way_check"), true);
    for (const units::UnitRow &row : units::unit_table())
        write_setting(options::visibility_key(row), true);
}

FileSizeLimit::FileSizeLimit(long long bytes) {
    // The system would end the process instead of failing the write.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    previous_ = limit.rlim_cur;
    // Only the soft limit moves. The hard limit read above is passed back unchanged, so the
    // destructor can raise the soft one again without privileges.
    limit.rlim_cur = rlim_t(bytes);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        qFatal("cannot limit the size of files");
}

// Puts back the limit found at construction, so nested limits must end in reverse order. SIGXFSZ
// stays ignored.
FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(previous_);
    setrlimit(RLIMIT_FSIZE, &limit);
}

void write_script(const QString &directory, const QString &name, const QByteArray &body) {
    QFile file(QDir(directory).filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the script %s", qPrintable(file.fileName()));
    file.write("#!/bin/sh\n" + body);
    // Linux refuses to run a file that is still open for writing, so it is closed before anyone
    // can start it.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

} // namespace test_support
