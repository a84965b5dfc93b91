#include "update/http_transfer.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {
// What the reply may hold before it is read: memory stays small whatever the server sends.
constexpr qint64 read_buffer_bytes = 256 * 1024;
} // namespace

// One HTTP GET in flight: its reply and this transfer's own connections to it. Ending it aborts a
// transfer still running, with no further events.
class http_fetch {
  public:
    http_fetch(QNetworkReply *reply, http_transfer *transfer, void (http_transfer::*ready_read)(),
               void (http_transfer::*finished)())
        : reply_(reply) {
        ready_read_ = QObject::connect(reply, &QNetworkReply::readyRead, transfer, ready_read);
        finished_ = QObject::connect(reply, &QNetworkReply::finished, transfer, finished);
    }

    ~http_fetch() {
        if (!reply_)
            return;
        // Only this fetch's own connections: the reply's abort reaches the transfer's thread
        // through a connection of Qt's, and that one must stay, or the transfer goes on unread.
        QObject::disconnect(ready_read_);
        QObject::disconnect(finished_);
        reply_->abort();
        // Later: this may run inside one of the reply's own signals.
        reply_->deleteLater();
    }

    qint64 bytes_available() const { return reply_ ? reply_->bytesAvailable() : 0; }
    QByteArray read(qint64 max_bytes) { return reply_ ? reply_->read(max_bytes) : QByteArray(); }
    // The HTTP status, or 0 before the headers are in.
    int status() const {
        return reply_ ? reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    }
    // Stops the transfer; `finished` follows.
    void abort() {
        if (reply_)
            reply_->abort();
    }
    // Once finished: whether it ended in an error, and whether that was the abort asked for.
    bool failed() const { return !reply_ || reply_->error() != QNetworkReply::NoError; }
    bool aborted() const {
        return reply_ && reply_->error() == QNetworkReply::OperationCanceledError;
    }

  private:
    QPointer<QNetworkReply> reply_;
    QMetaObject::Connection ready_read_, finished_;
};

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

    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    url.setPort(port);
    url.setPath(path);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(stall_timeout_ms_);
    // One request, then the connection is closed.
    request.setRawHeader("Connection", "close");
    if (!manager_)
        manager_ = new QNetworkAccessManager(this);
    QNetworkReply *reply = manager_->get(request);
    reply->setReadBufferSize(read_buffer_bytes);
    fetch_ = std::make_unique<http_fetch>(reply, this, &http_transfer::read_available,
                                          &http_transfer::finish);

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
