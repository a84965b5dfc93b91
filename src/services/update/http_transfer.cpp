#include "update/http_transfer.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {
// What the reply may hold before it is read: memory stays small whatever the server sends.
constexpr qint64 read_buffer_bytes = 256 * 1024;
} // namespace

http_transfer::http_transfer(QObject *parent) : QObject(parent) {}

http_transfer::~http_transfer() {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
}

void http_transfer::get(const QString &host, quint16 port, const QString &path,
                        QIODevice *destination, qint64 max_bytes) {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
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

    // Made at the first transfer: most starts never check for an update.
    if (!manager_)
        manager_ = new QNetworkAccessManager(this);
    reply_ = manager_->get(request);
    reply_->setReadBufferSize(read_buffer_bytes);
    connect(reply_, &QNetworkReply::readyRead, this, &http_transfer::read_available);
    connect(reply_, &QNetworkReply::finished, this, &http_transfer::finish);

    if (!deadline_) {
        deadline_ = new QTimer(this);
        deadline_->setSingleShot(true);
        connect(deadline_, &QTimer::timeout, this, &http_transfer::abort);
    }
    deadline_->start(deadline_ms_);
}

void http_transfer::abort() {
    if (!reply_)
        return;
    failed_ = true;
    reply_->abort();
}

void http_transfer::read_available() {
    if (!reply_ || limit_reached_ || failed_)
        return;
    // An error page is not the file asked for: none of it is written.
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299) {
        failed_ = true;
        reply_->abort();
        return;
    }
    // No more than is there: read(n) would set aside n bytes whatever arrived.
    const qint64 wanted = std::min(reply_->bytesAvailable(), max_bytes_ - bytes_received_);
    const QByteArray chunk = reply_->read(wanted);
    bytes_received_ += chunk.size();
    if (destination_ && destination_->isOpen() && destination_->write(chunk) != chunk.size())
        failed_ = true;
    if (bytes_received_ >= max_bytes_ && reply_->bytesAvailable() + bytes_received_ > max_bytes_) {
        // Enough: a hostile server cannot make us store more than the limit.
        limit_reached_ = true;
        reply_->abort();
    }
}

void http_transfer::finish() {
    if (!reply_)
        return;
    if (deadline_)
        deadline_->stop();
    QNetworkReply *reply = reply_;
    if (!failed_)
        read_available();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool stopped_by_us =
        limit_reached_ && reply->error() == QNetworkReply::OperationCanceledError;
    if ((reply->error() != QNetworkReply::NoError && !stopped_by_us) || status < 200 ||
        status > 299)
        failed_ = true;
    reply_ = nullptr;
    reply->deleteLater();
    // Reported from the event loop, not from inside the reply's own signals: the receiver may
    // open message boxes, and the window owning this transfer may be gone when they return.
    const bool failed = failed_;
    QMetaObject::invokeMethod(
        this, [this, failed] { emit done(failed); }, Qt::QueuedConnection);
}
