#include "update/http_transfer.h"

#include "build_config.h"
#include "update/http_backend.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <QPluginLoader>
#include <QTimer>

#include <unistd.h>

#include <algorithm>

namespace {
// What the reply may hold before it is read: memory stays small whatever the server sends.
constexpr qint64 read_buffer_bytes = 256 * 1024;

// Code is loaded only from a file and folder that no one but their owner (this user or root) can
// change.
bool safe_to_load(const QFileInfo &file) {
    for (const QFileInfo &part : {file, QFileInfo(file.absolutePath())}) {
        const uint owner = part.ownerId();
        if ((owner != 0 && owner != uint(geteuid())) ||
            part.permissions() & (QFile::WriteGroup | QFile::WriteOther))
            return false;
    }
    return true;
}

// Beside the program (a build tree, the tests), else where the package puts it.
http_backend *network_module() {
    static http_backend *const module = []() -> http_backend * {
        const QString program_folder = QCoreApplication::applicationDirPath();
        QStringList tried;
        for (const QString &folder :
             {program_folder, program_folder + QStringLiteral("/" VELMORA_MODULE_FOLDER)}) {
            const QFileInfo file(folder + QStringLiteral("/" VELMORA_NETWORK_MODULE));
            if (!file.isFile())
                continue;
            if (!safe_to_load(file)) {
                tried << QStringLiteral("%1: may be changed by other users")
                             .arg(file.absoluteFilePath());
                continue;
            }
            // Kept for the rest of the run: the loader is never unloaded.
            auto *loader = new QPluginLoader(file.absoluteFilePath(), qApp);
            if (auto *backend = qobject_cast<http_backend *>(loader->instance()))
                return backend;
            tried << loader->errorString();
        }
        qWarning("velmora: no network module, so no update check: %s",
                 qPrintable(tried.isEmpty() ? QStringLiteral("not found") : tried.join("; ")));
        return nullptr;
    }();
    return module;
}
} // namespace

http_transfer::http_transfer(QObject *parent) : QObject(parent) {}

http_transfer::~http_transfer() = default;

void http_transfer::get(const QString &host, quint16 port, const QString &path,
                        QIODevice *destination, qint64 max_bytes) {
    fetch_.reset();
    destination_ = destination;
    max_bytes_ = max_bytes;
    bytes_received_ = 0;
    failed_ = false;
    limit_reached_ = false;

    http_backend *backend = network_module();
    if (!backend) {
        report(true);
        return;
    }
    fetch_ = backend->get(host, port, path, stall_timeout_ms_, read_buffer_bytes,
                          {[this] { read_available(); }, [this] { finish(); }});

    if (!deadline_) {
        deadline_ = new QTimer(this);
        deadline_->setSingleShot(true);
        connect(deadline_, &QTimer::timeout, this, &http_transfer::abort);
    }
    deadline_->start(deadline_ms_);
}

void http_transfer::abort() {
    if (!fetch_)
        return;
    failed_ = true;
    fetch_->abort();
}

void http_transfer::read_available() {
    if (!fetch_ || limit_reached_ || failed_)
        return;
    // An error page is not the file asked for: none of it is written.
    const int status = fetch_->status();
    if (status < 200 || status > 299) {
        failed_ = true;
        fetch_->abort();
        return;
    }
    // No more than is there: read(n) would set aside n bytes whatever arrived.
    const qint64 wanted = std::min(fetch_->bytes_available(), max_bytes_ - bytes_received_);
    const QByteArray chunk = fetch_->read(wanted);
    bytes_received_ += chunk.size();
    if (destination_ && destination_->isOpen() && destination_->write(chunk) != chunk.size())
        failed_ = true;
    if (bytes_received_ >= max_bytes_ && fetch_->bytes_available() + bytes_received_ > max_bytes_) {
        // Enough: a hostile server cannot make us store more than the limit.
        limit_reached_ = true;
        fetch_->abort();
    }
}

void http_transfer::finish() {
    if (!fetch_)
        return;
    if (deadline_)
        deadline_->stop();
    if (!failed_)
        read_available();
    // Reading may have stopped the transfer, and that may have ended it already.
    if (!fetch_)
        return;
    const int status = fetch_->status();
    const bool stopped_by_us = limit_reached_ && fetch_->aborted();
    if ((fetch_->failed() && !stopped_by_us) || status < 200 || status > 299)
        failed_ = true;
    // Ended later: this runs inside the fetch's own event.
    fetch_.reset();
    report(failed_);
}

void http_transfer::report(bool failed) {
    // Reported from the event loop, not from inside the reply's own signals: the receiver may
    // open message boxes, and the window owning this transfer may be gone when they return.
    QMetaObject::invokeMethod(
        this, [this, failed] { emit done(failed); }, Qt::QueuedConnection);
}
