#include "update/http_transfer.h"

#include <QFileInfo>
#include <QIODevice>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// The fetch program, beside the running program: the window's in the package's folder of
// programs, a build's or a test's in its own folder.
QString fetch_program() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() +
           QStringLiteral("/velmora-fetch");
}

} // namespace

http_transfer::http_transfer(QObject *parent) : QObject(parent) {}

http_transfer::~http_transfer() {
    stop_fetch();
}

void http_transfer::stop_fetch() {
    if (!fetch_)
        return;
    QProcess *fetch = fetch_;
    fetch_ = nullptr;
    fetch->disconnect(this);
    // Ending the program closes its connection: the server sees the hang-up at once.
    if (fetch->state() != QProcess::NotRunning) {
        fetch->kill();
        fetch->waitForFinished(5000);
    }
    // Later: this may run inside one of the process's own signals.
    fetch->deleteLater();
}

void http_transfer::get(const QString &host, quint16 port, const QString &path,
                        QIODevice *destination, qint64 max_bytes) {
    stop_fetch();
    destination_ = destination;
    max_bytes_ = max_bytes;
    bytes_received_ = 0;
    failed_ = false;
    limit_reached_ = false;

    fetch_ = new QProcess(this);
    // Its messages (why a transfer failed) go where this program's go.
    fetch_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    fetch_->setInputChannelMode(QProcess::ManagedInputChannel);
    connect(fetch_, &QProcess::readyReadStandardOutput, this, &http_transfer::read_available);
    connect(fetch_, &QProcess::finished, this, &http_transfer::finish);
    connect(fetch_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || !fetch_)
            return;
        std::fprintf(stderr, "velmora: the update check cannot run: %s: %s\n",
                     qPrintable(fetch_->program()), qPrintable(fetch_->errorString()));
        stop_fetch();
        report(true);
    });
    // The address and path are single arguments: no shell reads them.
    fetch_->start(fetch_program(), {host, QString::number(port), path,
                                    QString::number(std::max(1, stall_timeout_ms_))});
    fetch_->closeWriteChannel();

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
    fetch_->kill();
}

void http_transfer::read_available() {
    if (!fetch_ || limit_reached_ || failed_)
        return;
    // No more than is there, and no more than the limit.
    const qint64 wanted = std::min(fetch_->bytesAvailable(), max_bytes_ - bytes_received_);
    const QByteArray chunk = fetch_->read(wanted);
    bytes_received_ += chunk.size();
    if (destination_ && destination_->isOpen() && destination_->write(chunk) != chunk.size())
        failed_ = true;
    if (bytes_received_ >= max_bytes_ && fetch_->bytesAvailable() > 0) {
        // Enough: a hostile server cannot make us store more than the limit.
        limit_reached_ = true;
        fetch_->kill();
    }
}

void http_transfer::finish() {
    if (!fetch_)
        return;
    if (deadline_)
        deadline_->stop();
    if (!failed_)
        read_available();
    // The program's status says whether the body came whole from a 2xx answer (0); a program
    // this transfer ended at its limit did not finish, and that is no failure.
    const bool stopped_at_limit = limit_reached_;
    if (!stopped_at_limit &&
        (fetch_->exitStatus() != QProcess::NormalExit || fetch_->exitCode() != 0))
        failed_ = true;
    stop_fetch();
    report(failed_);
}

void http_transfer::report(bool failed) {
    // Reported from the event loop, not from inside the process's own signals: the receiver may
    // open message boxes, and the window owning this transfer may be gone when they return.
    QMetaObject::invokeMethod(
        this, [this, failed] { emit done(failed); }, Qt::QueuedConnection);
}
