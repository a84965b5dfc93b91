#pragma once

// A small real HTTP/1.1 server on 127.0.0.1 for the update check's tests.

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>

class http_test_server : public QObject {
    Q_OBJECT
  public:
    struct Response {
        int status = 200;
        QByteArray body;
        // Announce more bytes than are sent, then hang up: a transfer broken off.
        bool cut_short = false;
        // Send the headers and part of the body, then nothing more: a stalled server.
        bool stall = false;
    };

    http_test_server();
    quint16 port() const { return server_.serverPort(); }
    void serve(const QString &path, const Response &response) { routes_.insert(path, response); }
    void stop() { server_.close(); }
    QStringList requests;

  private:
    void answer(class QTcpSocket *socket);
    QTcpServer server_;
    QHash<QString, Response> routes_;
};
