// velmora-fetch: one HTTP GET for the update check, its body written to standard output. The
// window starts it for each transfer (http_transfer), so that the window itself links neither Qt
// Network nor what it brings (Kerberos, libproxy). Not for people; not on the PATH.
//
// Usage: velmora-fetch <host> <port> <path> <stall timeout in ms>
// Exit status: 0 when a 2xx body was written whole; 3 when the server answered with another
// status (nothing is written); 4 when the transfer failed or stalled; 5 when standard output
// could not be written; 2 for wrong arguments.

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// What the reply may hold before it is read: memory stays small whatever the server sends.
constexpr qint64 read_buffer_bytes = 256 * 1024;

enum Status { body_written = 0, wrong_arguments = 2, not_2xx = 3, failed = 4, not_written = 5 };

bool write_all(const QByteArray &bytes) {
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool port_ok = false, stall_ok = false;
    const int port = arguments.value(2).toInt(&port_ok);
    const int stall_ms = arguments.value(4).toInt(&stall_ok);
    if (arguments.size() != 5 || !port_ok || port <= 0 || port > 65535 || !stall_ok ||
        stall_ms <= 0) {
        std::fputs("usage: velmora-fetch <host> <port> <path> <stall timeout in ms>\n", stderr);
        return wrong_arguments;
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(arguments[1]);
    url.setPort(port);
    url.setPath(arguments[3]);
    if (!url.isValid()) {
        std::fprintf(stderr, "velmora-fetch: not a valid address: %s\n",
                     qPrintable(url.errorString()));
        return wrong_arguments;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(stall_ms);
    // One request, then the connection is closed.
    request.setRawHeader("Connection", "close");
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(request);
    reply->setReadBufferSize(read_buffer_bytes);

    auto status_is_2xx = [reply] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return status >= 200 && status <= 299;
    };
    QObject::connect(reply, &QNetworkReply::readyRead, &application, [&] {
        // An error page is not the file asked for: none of it is written.
        if (!status_is_2xx()) {
            QCoreApplication::exit(not_2xx);
            return;
        }
        if (!write_all(reply->readAll()))
            QCoreApplication::exit(not_written);
    });
    QObject::connect(reply, &QNetworkReply::finished, &application, [&] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status > 0 && !status_is_2xx()) {
            QCoreApplication::exit(not_2xx);
        } else if (reply->error() != QNetworkReply::NoError) {
            // No answer, a stall, or a body cut short.
            std::fprintf(stderr, "velmora-fetch: %s\n", qPrintable(reply->errorString()));
            QCoreApplication::exit(failed);
        } else if (!write_all(reply->readAll())) {
            QCoreApplication::exit(not_written);
        } else {
            QCoreApplication::exit(body_written);
        }
    });
    return application.exec();
}
