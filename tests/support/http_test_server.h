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
        // Send the body one byte at a time, this many milliseconds apart.
        int drip_ms = 0;
        // Announce 8 GiB and keep sending until the client hangs up.
        bool endless = false;
    };

    http_test_server();
    // Why no server on 127.0.0.1 can be reached (the loopback interface down, as in some build
    // roots), or nothing when one can. Takes at most a few seconds.
    static QString loopback_problem();
    quint16 port() const { return server_.serverPort(); }
    void serve(const QString &path, const Response &response) { routes_.insert(path, response); }
    void stop() { server_.close(); }
    QStringList requests;
    // Body bytes sent by endless responses, and how many of those the client hung up on.
    qint64 endless_bytes_sent = 0;
    int endless_hung_up = 0;

  private:
    void answer(class QTcpSocket *socket);
    QTcpServer server_;
    QHash<QString, Response> routes_;
};
