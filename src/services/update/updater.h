#pragma once

#include "update/http_transfer.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>

// The update check without its message boxes: at most once every 30 days it fetches the version
// file; on request it downloads the setup program and its signed manifest, verifies them and
// starts the program. It owns the transfers and the files they write, and deletes whatever is
// partial or rejected, also when it is destroyed during a transfer. The window asks the user
// and tells the outcome.
class updater : public QObject {
    Q_OBJECT

  public:
    // Why a downloaded update was not started.
    // Which step refused the download: the program or its signature could not be fetched, the
    // signature is not the maker's, the signed description is for another file, the file does
    // not match it, it is not newer, or it could not be started.
    enum class Rejection {
        not_downloaded,
        signature_not_fetched,
        not_signed,
        other_file,
        not_newer,
        wrong_content,
        cannot_start,
        // The manifest's version is no plain dotted number (offered_version() says what it is).
        bad_version,
        // The signature library could not start: nothing could be checked.
        cannot_check
    };

    explicit updater(QObject *parent = nullptr);
    ~updater() override;

    // Where it connects and whose signatures it trusts; by default the build's settings.
    void set_server(const QString &host, quint16 port);
    void set_public_key(const QByteArray &public_key);
    // The largest setup program taken (128 MiB unless set).
    void set_size_limit(qint64 bytes);
    // How long each transfer may take in all (one minute for the version file, ten for the
    // setup program and its signature, unless set).
    void set_deadlines(int version_ms, int setup_ms);

    // Whether a check is due; when it is, today's date is stored as the last check.
    bool check_due();
    // Starts fetching the version file; false when one_two.txt cannot be written.
    bool fetch_version();
    // Once version_fetched() has reported: whether a new version is announced. A failed
    // transfer leaves no file behind.
    bool new_version_announced(bool error);
    // Starts downloading the setup program; false when velmora_two.exe cannot be written.
    bool download();
    // Once setup_downloaded() has reported: fetches the signature, then verifies and starts the
    // program (started() or rejected() follows); a failed download is rejected at once.
    void verify_and_start(bool error);
    // Stops every transfer and deletes what they had written.
    void abandon();

    QString setup_path() const;
    static QString version_file_path();
    // Where the downloads are written until they are complete and verified.
    static QString partial_setup_path();
    static QString partial_version_path();
    // Deletes partial downloads that a run killed half-way left behind.
    static void remove_leftovers();
    QString setup_file_name() const;
    // Why the last file could not be opened for writing.
    const QString &file_error() const { return file_error_; }
    // The version the last signed manifest gave, as written there.
    const QString &offered_version() const { return offered_version_; }

    QFile version_file;
    http_transfer version_http;
    QFile update_file;
    http_transfer update_http;

  signals:
    void version_fetched(bool error);
    void setup_downloaded(bool error);
    void started();
    void rejected(updater::Rejection why);

  private:
    void signature_fetched(bool error);
    void reject(Rejection why);

    QString host_;
    quint16 port_;
    QByteArray public_key_;
    qint64 size_limit_;
    int version_deadline_ms_ = 60 * 1000;
    int setup_deadline_ms_ = 10 * 60 * 1000;
    bool update_file_written_ = false;
    QString file_error_;
    QString offered_version_;
    http_transfer signature_http_;
    QBuffer signature_buffer_;
};
