#include "http_test_server.h"

#include <QTcpSocket>

http_test_server::http_test_server() {
    if (!server_.listen(QHostAddress::LocalHost, 0))
        qFatal("cannot listen on 127.0.0.1");
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void http_test_server::answer(QTcpSocket *socket) {
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n"))
        return;
    const QList<QByteArray> first_line = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = first_line.size() > 1 ? QString::fromLatin1(first_line[1]) : QString();
    requests << path;
    const Response response = routes_.value(path, Response{404, "not found", false, false});
    const qsizetype announced =
        response.body.size() + (response.cut_short || response.stall ? 1000 : 0);
    socket->write("HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n" +
                  "Content-Length: " + QByteArray::number(announced) + "\r\n" +
                  "Connection: close\r\n\r\n" + response.body);
    if (!response.stall)
        socket->disconnectFromHost();
}
