#include "network_module.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

namespace {

class reply_fetch : public http_fetch {
  public:
    reply_fetch(QNetworkReply *reply, http_fetch_events events)
        : reply_(reply), events_(std::move(events)) {
        ready_read_ = QObject::connect(reply, &QNetworkReply::readyRead, reply, [this] {
            // A copy: the receiver may end this fetch from inside its handler.
            const std::function<void()> ready_read = events_.ready_read;
            if (ready_read)
                ready_read();
        });
        finished_ = QObject::connect(reply, &QNetworkReply::finished, reply, [this] {
            const std::function<void()> finished = events_.finished;
            if (finished)
                finished();
        });
    }

    ~reply_fetch() override {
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

    qint64 bytes_available() const override { return reply_ ? reply_->bytesAvailable() : 0; }
    QByteArray read(qint64 max_bytes) override {
        return reply_ ? reply_->read(max_bytes) : QByteArray();
    }
    int status() const override {
        return reply_ ? reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    }
    void abort() override {
        if (reply_)
            reply_->abort();
    }
    bool failed() const override { return !reply_ || reply_->error() != QNetworkReply::NoError; }
    bool aborted() const override {
        return reply_ && reply_->error() == QNetworkReply::OperationCanceledError;
    }

  private:
    QPointer<QNetworkReply> reply_;
    http_fetch_events events_;
    QMetaObject::Connection ready_read_, finished_;
};

} // namespace

std::unique_ptr<http_fetch> network_module::get(const QString &host, quint16 port,
                                                const QString &path, int stall_timeout_ms,
                                                qint64 read_buffer_bytes,
                                                http_fetch_events events) {
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    url.setPort(port);
    url.setPath(path);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(stall_timeout_ms);
    // One request, then the connection is closed.
    request.setRawHeader("Connection", "close");
    if (!manager_)
        manager_ = new QNetworkAccessManager(this);
    QNetworkReply *reply = manager_->get(request);
    reply->setReadBufferSize(read_buffer_bytes);
    return std::make_unique<reply_fetch>(reply, std::move(events));
}
