#include "update/http_transfer.h"

#include "build_config.h"
#include "program_module.h"
#include "update/http_backend.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {
// What the reply may hold before it is read: memory stays small whatever the server sends.
constexpr qint64 read_buffer_bytes = 256 * 1024;

// Why the module could not be loaded; empty while it is, or has not been tried.
QString &module_fault() {
    static QString fault;
    return fault;
}

// Loaded at the first transfer, and kept.
http_backend *network_module() {
    static http_backend *const module = []() -> http_backend * {
        QString why_not;
        QObject *root = load_program_module(QStringLiteral(VELMORA_NETWORK_MODULE), why_not);
        if (auto *backend = qobject_cast<http_backend *>(root))
            return backend;
        if (root)
            why_not = QStringLiteral("%1 is no network module").arg(VELMORA_NETWORK_MODULE);
        module_fault() = why_not;
        std::fprintf(stderr, "velmora: the update check cannot run: %s\n", qPrintable(why_not));
        return nullptr;
    }();
    return module;
}
} // namespace

http_transfer::http_transfer(QObject *parent) : QObject(parent) {}

QString http_transfer::why_unavailable() {
    return network_module() ? QString() : module_fault();
}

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
