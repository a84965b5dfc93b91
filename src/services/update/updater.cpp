#include "update/updater.h"

#include "data_folder.h"

#include "build_config.h"
#include "options.h"
#include "update/update_signature.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/types.h>
#include <unistd.h>

namespace {

const char version_path[] = "/~peltrova01/one_two.txt";
const char setup_path_on_server[] = "/~peltrova01/velmora_two.exe";
const char signature_path[] = "/~peltrova01/velmora_two.exe.sig";
const char version_file_name[] = "one_two.txt";
const char setup_file_name_on_disk[] = "velmora_two.exe";

// A version file larger than this announces a new version; nothing beyond it is read.
constexpr qint64 announcement_size = 3000;
constexpr qint64 largest_setup_program = qint64(128) * 1024 * 1024;
constexpr qint64 largest_signature = 4096;
constexpr int signature_deadline_ms = 30 * 1000;
constexpr int days_between_checks = 30;

// A download is written under a name of its own, taken only once it is complete (and, for the
// setup program, verified): a run killed half-way leaves no file under the final name. The
// program's id in the name tells whose download it is, so a leftover is known at the next start.
const char partial_marker[] = ".part-";

QString partial_name(const char *final_name) {
    return QString::fromLatin1(final_name) + QLatin1String(partial_marker) +
           QString::number(QCoreApplication::applicationPid());
}

// Four blanks: what a store without the date gives back.
const QString no_date = QStringLiteral("    ");

} // namespace

updater::updater(QObject *parent)
    : QObject(parent), host_(QStringLiteral(VELMORA_UPDATE_HOST)), port_(VELMORA_UPDATE_PORT),
      public_key_(QByteArray::fromHex(VELMORA_UPDATE_PUBLIC_KEY)),
      size_limit_(largest_setup_program) {
    connect(&version_http, &http_transfer::done, this, &updater::version_fetched);
    connect(&update_http, &http_transfer::done, this, &updater::setup_downloaded);
    connect(&signature_http_, &http_transfer::done, this, &updater::signature_fetched);
}

updater::~updater() {
    abandon();
}

void updater::set_server(const QString &host, quint16 port) {
    host_ = host;
    port_ = port;
}

void updater::set_public_key(const QByteArray &public_key) {
    public_key_ = public_key;
}

void updater::set_size_limit(qint64 bytes) {
    size_limit_ = bytes;
}

void updater::set_deadlines(int version_ms, int setup_ms) {
    version_deadline_ms_ = version_ms;
    setup_deadline_ms_ = setup_ms;
}

QString updater::setup_file_name() const {
    return QString::fromLatin1(setup_file_name_on_disk);
}

QString updater::version_file_path() {
    // Named here: a QFile opened from a descriptor does not keep its name.
    return QDir::current().absoluteFilePath(QString::fromLatin1(version_file_name));
}

QString updater::setup_path() const {
    return QDir::current().absoluteFilePath(setup_file_name());
}

QString updater::partial_setup_path() {
    return QDir::current().absoluteFilePath(partial_name(setup_file_name_on_disk));
}

QString updater::partial_version_path() {
    return QDir::current().absoluteFilePath(partial_name(version_file_name));
}

namespace {

// The file name of the program a process runs, from /proc; empty when it cannot be told (gone,
// or another user's: the kernel hides which file that runs).
QString program_of(const QByteArray &process) {
    char target[4096];
    const ssize_t length =
        ::readlink(("/proc/" + process + "/exe").constData(), target, sizeof target - 1);
    if (length <= 0)
        return QString();
    QString name = QFileInfo(QFile::decodeName(QByteArray(target, int(length)))).fileName();
    // A program replaced since it started (an upgrade) is still the same program.
    if (name.endsWith(QLatin1String(" (deleted)")))
        name.chop(10);
    return name;
}

// The kernel's short name of a process (its first 15 bytes), which any user may read; empty
// when the process is gone.
QString short_name_of(const QByteArray &process) {
    QFile comm(QString::fromLatin1("/proc/" + process + "/comm"));
    return comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll().trimmed()) : QString();
}

// Whether the process numbered `pid` runs this same program (a Velmora still downloading), not
// another program, of any user, that now has the number of a Velmora long gone: by file name,
// else by short name. When it cannot be told at all, the answer is yes: the file stays.
bool runs_this_program(pid_t pid) {
    if (::kill(pid, 0) != 0 && errno != EPERM)
        return false;
    const QByteArray number = QByteArray::number(qint64(pid));
    if (const QString other = program_of(number); !other.isEmpty()) {
        const QString own = program_of("self");
        return own.isEmpty() || own == other;
    }
    const QString other = short_name_of(number);
    const QString own = short_name_of("self");
    return other.isEmpty() || own.isEmpty() || own == other;
}

} // namespace

void updater::remove_leftovers() {
    const QString prefixes[] = {QString::fromLatin1(version_file_name) + partial_marker,
                                QString::fromLatin1(setup_file_name_on_disk) + partial_marker};
    QDir folder = QDir::current();
    // Compared by prefix: a name filter would compile a pattern at every start, and bring the
    // expression library's pages in with it, for files that are hardly ever there.
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (!name.startsWith(prefixes[0]) && !name.startsWith(prefixes[1]))
            continue;
        bool is_number = false;
        const qint64 owner = name.section(QLatin1String(partial_marker), -1).toLongLong(&is_number);
        // Another Velmora still downloading keeps its file; a number now taken by another
        // program does not.
        if (!is_number || owner <= 0 || runs_this_program(pid_t(owner)))
            continue;
        QString reason;
        if (data_folder::ordinary_or_absent(name, reason))
            folder.remove(name);
    }
}

bool updater::check_due() {
    options settings;
    const QString stored = settings.last_update_check();
    if (stored == no_date)
        return false;
    const QDate today = QDate::currentDate();
    const QDate last_check = QDate::fromString(stored, Qt::TextDate);
    // A date that cannot be read is older than any date.
    if (last_check.isValid() && last_check.daysTo(today) <= days_between_checks)
        return false;
    settings.set_last_update_check(today.toString(Qt::TextDate));
    return true;
}

bool updater::fetch_version() {
    // Whatever has the final name is replaced only when it is an ordinary file.
    if (!data_folder::ordinary_or_absent(version_file_path(), file_error_))
        return false;
    version_file.setFileName(partial_version_path());
    if (!data_folder::open_ordinary_for_writing(version_file, file_error_))
        return false;
    version_http.set_deadline(version_deadline_ms_);
    version_http.get(host_, port_, QString::fromLatin1(version_path), &version_file,
                     announcement_size + 1);
    return true;
}

bool updater::new_version_announced(bool error) {
    version_file.close();
    // Only a complete, successful answer counts; anything else leaves no file behind.
    const QString partial = partial_version_path();
    if (error) {
        QFile::remove(partial);
        return false;
    }
    if (std::rename(QFile::encodeName(partial).constData(),
                    QFile::encodeName(version_file_path()).constData()) != 0) {
        QFile::remove(partial);
        return false;
    }
    return version_http.bytes_received() > announcement_size;
}

bool updater::download() {
    update_file_written_ = false;
    if (!data_folder::ordinary_or_absent(setup_path(), file_error_))
        return false;
    update_file.setFileName(partial_setup_path());
    update_file_written_ = data_folder::open_ordinary_for_writing(update_file, file_error_);
    if (!update_file_written_)
        return false;
    update_http.set_deadline(setup_deadline_ms_);
    update_http.get(host_, port_, QString::fromLatin1(setup_path_on_server), &update_file,
                    size_limit_);
    return true;
}

void updater::verify_and_start(bool error) {
    update_file.close();
    if (!update_file_written_)
        return;
    if (error || update_http.limit_reached()) {
        reject(Rejection::not_downloaded);
        return;
    }
    signature_buffer_.close();
    signature_buffer_.setData(QByteArray());
    signature_buffer_.open(QIODevice::WriteOnly);
    // The signature is a few hundred bytes: it gets a deadline of its own, not the setup
    // program's, so that a server feeding it byte by byte cannot hold the check for long.
    signature_http_.set_deadline(signature_deadline_ms);
    signature_http_.get(host_, port_, QString::fromLatin1(signature_path), &signature_buffer_,
                        largest_signature);
}

void updater::signature_fetched(bool error) {
    signature_buffer_.close();
    const QString partial = partial_setup_path();
    using update_signature::Verdict;
    if (error) {
        reject(Rejection::signature_not_fetched);
        return;
    }
    update_signature::Manifest manifest;
    const Verdict verdict =
        update_signature::check_release(partial, setup_file_name(), QStringLiteral(VELMORA_VERSION),
                                        signature_buffer_.data(), public_key_, &manifest);
    offered_version_ = manifest.version;
    switch (verdict) {
    case Verdict::accepted:
        break;
    case Verdict::bad_version:
        reject(Rejection::bad_version);
        return;
    case Verdict::not_newer:
        reject(Rejection::not_newer);
        return;
    case Verdict::wrong_content:
        reject(Rejection::wrong_content);
        return;
    case Verdict::bad_signature:
        reject(Rejection::not_signed);
        return;
    case Verdict::other_file:
        reject(Rejection::other_file);
        return;
    case Verdict::cannot_check:
        reject(Rejection::cannot_check);
        return;
    }
    // Verified: only now does it take its name.
    const QString setup = setup_path();
    QString reason;
    if (!data_folder::ordinary_or_absent(setup, reason) ||
        std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(setup).constData()) !=
            0) {
        reject(Rejection::cannot_start);
        return;
    }
    QFile::setPermissions(setup, QFile::permissions(setup) | QFile::ExeOwner | QFile::ExeUser);
    if (!QProcess::startDetached(setup, {}, QDir::currentPath())) {
        reject(Rejection::cannot_start);
        return;
    }
    emit started();
}

void updater::reject(Rejection why) {
    QFile::remove(partial_setup_path());
    if (why == Rejection::cannot_start)
        QFile::remove(setup_path());
    emit rejected(why);
}

void updater::abandon() {
    // Whatever is half-fetched is of no use to anyone: it goes.
    const bool fetching_version = version_http.running();
    const bool fetching_setup = update_http.running() || signature_http_.running();
    version_http.disconnect(this);
    update_http.disconnect(this);
    signature_http_.disconnect(this);
    version_http.abort();
    update_http.abort();
    signature_http_.abort();
    version_file.close();
    update_file.close();
    if (fetching_version)
        QFile::remove(partial_version_path());
    if (fetching_setup)
        QFile::remove(partial_setup_path());
}
