#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QIODevice;
class QProcess;
class QTimer;

// Fetches one path from an HTTP server into a device and reports once, through done(error).
// Redirects are not followed. A transfer that receives nothing for the stall timeout, that is not
// over by its deadline, or that gets a status other than 2xx, counts as failed; only a 2xx body
// reaches the device. At its byte limit it stops reading and keeps what it has; limit_reached()
// then tells the caller.
// Each transfer is made by the program velmora-fetch (beside this program, which alone links Qt
// Network), its body read from the program's output as it comes; stopping a transfer ends that
// program, which closes the connection.
class http_transfer : public QObject {
    Q_OBJECT

  public:
    explicit http_transfer(QObject *parent = nullptr);
    ~http_transfer() override;

    // `destination` may be null or not open: the body is then read and discarded.
    void get(const QString &host, quint16 port, const QString &path, QIODevice *destination,
             qint64 max_bytes);

    qint64 bytes_received() const { return bytes_received_; }
    bool limit_reached() const { return limit_reached_; }
    bool running() const { return fetch_ != nullptr; }
    void set_stall_timeout(int milliseconds) { stall_timeout_ms_ = milliseconds; }
    // The whole transfer, from request to last byte.
    void set_deadline(int milliseconds) { deadline_ms_ = milliseconds; }
    // Stops a running transfer; done(true) follows.
    void abort();

  signals:
    void done(bool error);

  private:
    void read_available();
    void finish();
    void stop_fetch();
    void report(bool failed);

    QProcess *fetch_ = nullptr;
    QPointer<QIODevice> destination_;
    qint64 max_bytes_ = 0;
    qint64 bytes_received_ = 0;
    bool failed_ = false;
    bool limit_reached_ = false;
    int stall_timeout_ms_ = 30000;
    int deadline_ms_ = 60000;
    QTimer *deadline_ = nullptr;
};
