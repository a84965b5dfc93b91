#pragma once

// What the network module (Qt Network and the transfers) offers the program. The module is a Qt
// plugin loaded at the first transfer, so that a start that checks for no update neither loads
// Qt Network nor what it brings (Kerberos, libproxy). The services talk to it through these
// abstract classes only, which need no code of either side.

#include <QByteArray>
#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>

// One HTTP GET in flight.
class http_fetch {
  public:
    // A fetch still running is aborted, with no further events.
    virtual ~http_fetch() = default;

    virtual qint64 bytes_available() const = 0;
    virtual QByteArray read(qint64 max_bytes) = 0;
    // The HTTP status, or 0 before the headers are in.
    virtual int status() const = 0;
    // Stops the transfer; `finished` follows.
    virtual void abort() = 0;
    // Once finished: whether it ended in an error, and whether that was the abort asked for.
    virtual bool failed() const = 0;
    virtual bool aborted() const = 0;
};

struct http_fetch_events {
    std::function<void()> ready_read;
    std::function<void()> finished;
};

class http_backend {
  public:
    virtual ~http_backend() = default;

    // GET http://host:port/path without following redirects, closing the connection afterwards.
    // The transfer fails when nothing arrives for `stall_timeout_ms`; the reply holds no more
    // than `read_buffer_bytes` before it is read.
    virtual std::unique_ptr<http_fetch> get(const QString &host, quint16 port, const QString &path,
                                            int stall_timeout_ms, qint64 read_buffer_bytes,
                                            http_fetch_events events) = 0;
};

#define velmora_http_backend_iid "io.github.velmora.Velmora.http_backend/1"
Q_DECLARE_INTERFACE(http_backend, velmora_http_backend_iid)
