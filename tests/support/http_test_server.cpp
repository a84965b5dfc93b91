/*
 * Answers HTTP requests on a loopback port with prepared responses, including ones that break off,
 * stall, trickle or go on without end. Bytes gather per socket until the header's blank line; the
 * path then picks a response from routes_, whose flags decide how the body is sent. Signals drive
 * all of this, so an event loop must run, while the counters and the path list record what
 * happened.
 */
#include "http_test_server.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

http_test_server::http_test_server() {
    // Port 0 lets the system choose a free port, so servers running side by side don't collide.
    if (!server_.listen(QHostAddress::LocalHost, 0))
        qFatal("cannot listen on 127.0.0.1");
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

// Tries a real connection without needing an event loop, waiting up to 3 seconds per side; an
// empty string means loopback works.
QString http_test_server::loopback_problem() {
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return QStringLiteral("cannot listen on 127.0.0.1: %1").arg(server.errorString());
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    if (!client.waitForConnected(3000) || !server.waitForNewConnection(3000))
        return QStringLiteral("cannot connect to 127.0.0.1: %1").arg(client.errorString());
    return QString();
}

void http_test_server::answer(QTcpSocket *socket) {
    // A request may arrive in pieces, so earlier bytes are kept on the socket.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n"))
        return;
    // "GET /a HTTP/1.1" gives "/a"; a line without a space gives an empty path.
    const QList<QByteArray> first_line = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = first_line.size() > 1 ? QString::fromLatin1(first_line[1]) : QString();
    requests << path;
    const Response response = routes_.value(path, Response{404, "not found", false, false});
    // A 10-byte body that is cut short or stalls is announced as 1010, so the client keeps
    // expecting 1000 bytes more.
    const qint64 announced =
        response.endless ? qint64(8) << 30
                         : response.body.size() + (response.cut_short || response.stall ? 1000 : 0);
    socket->write("HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n" +
                  "Content-Length: " + QByteArray::number(announced) + "\r\n" +
                  "Connection: close\r\n\r\n");
    if (response.endless) {
        const QByteArray block(64 * 1024, 'e');
        auto more = [this, socket, block] {
            // Keep a little ahead of the client, never more.
            if (socket->state() == QAbstractSocket::ConnectedState &&
                socket->bytesToWrite() < 4 * block.size()) {
                socket->write(block);
                endless_bytes_sent += block.size();
            }
        };
        // Each write that drains calls for the next block, until 256 KiB or more is queued.
        connect(socket, &QTcpSocket::bytesWritten, this, more);
        connect(socket, &QTcpSocket::disconnected, this, [this] { ++endless_hung_up; });
        more();
        return;
    }
    if (response.drip_ms > 0) {
        // As the socket's child, the timer dies with it. A 3-byte body at 100 ms sends its bytes
        // at about 100, 200 and 300 ms and closes at 400.
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        const QByteArray body = response.body;
        connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body] {
            if (*sent >= body.size()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(body.mid((*sent)++, 1));
        });
        timer->start(response.drip_ms);
        return;
    }
    // disconnectFromHost sends what is still queued before closing; a stalled response leaves the
    // connection open instead.
    socket->write(response.body);
    if (!response.stall)
        socket->disconnectFromHost();
}
