// The update check: at most once every 30 days, ask the update server whether a new version
// exists; on the user's word, download the setup program and start it once its signature
// verifies.

#include "app/build_config.h"
#include "app/settings_store.h"
#include "app/velmora.h"
#include "update/update_signature.h"

#include <QDate>
#include <QDir>
#include <QMessageBox>
#include <QProcess>

namespace {

const char version_path[] = "/~peltrova01/one_two.txt";
const char setup_path[] = "/~peltrova01/velmora_two.exe";
const char signature_path[] = "/~peltrova01/velmora_two.exe.sig";
const char version_file_name[] = "one_two.txt";
const char setup_file_name[] = "velmora_two.exe";

// A version file larger than this announces a new version; nothing beyond it is read.
constexpr qint64 announcement_size = 3000;
constexpr qint64 largest_setup_program = qint64(512) * 1024 * 1024;
constexpr qint64 largest_signature = 1024;
constexpr int days_between_checks = 30;

// Four blanks: what a store without the date gives back.
const QString no_date = QStringLiteral("    ");

void plain_box(QWidget *parent, const QString &caption, const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void velmora::set_update_server(const QString &host, quint16 port) {
    update_host_ = host;
    update_port_ = port;
}

void velmora::set_update_public_key(const QByteArray &public_key) {
    update_public_key_ = public_key;
}

void velmora::check_for_updates() {
    settings_store store;
    const QString stored = store.read_text(QStringLiteral("installation_date"), no_date);
    if (stored == no_date)
        return;
    const QDate today = QDate::currentDate();
    const QDate last_check = QDate::fromString(stored, Qt::TextDate);
    // A date that cannot be read is older than any date.
    if (last_check.isValid() && last_check.daysTo(today) <= days_between_checks)
        return;
    store.write_text(QStringLiteral("installation_date"), today.toString(Qt::TextDate));

    version_file.setFileName(QString::fromLatin1(version_file_name));
    if (!version_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        plain_box(this, tr("Error"), tr("Error"));
    version_http.get(update_host_, update_port_, QString::fromLatin1(version_path), &version_file,
                     announcement_size + 1);
}

void velmora::httpDone(bool error) {
    version_file.close();
    // Only a complete, successful answer counts; an error page never announces a version.
    if (error || version_http.bytes_received() <= announcement_size)
        return;
    const auto answer = QMessageBox::information(
        this, tr("Update"),
        tr("A new version of the program is currently available.\nDo you want to download it?\n"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;

    update_file.setFileName(QString::fromLatin1(setup_file_name));
    update_file_written_ = update_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!update_file_written_)
        plain_box(this, tr("Error"), tr("Error writing to file"));
    update_http.get(update_host_, update_port_, QString::fromLatin1(setup_path), &update_file,
                    largest_setup_program);
}

void velmora::http_updateDone(bool error) {
    update_file.close();
    if (!update_file_written_)
        return;
    if (error || update_http.limit_reached()) {
        reject_update(tr("The new version could not be downloaded. Nothing was installed."));
        return;
    }
    signature_buffer_.close();
    signature_buffer_.setData(QByteArray());
    signature_buffer_.open(QIODevice::WriteOnly);
    connect(&signature_http_, &http_transfer::done, this, &velmora::signature_done,
            Qt::UniqueConnection);
    signature_http_.get(update_host_, update_port_, QString::fromLatin1(signature_path),
                        &signature_buffer_, largest_signature);
}

void velmora::signature_done(bool error) {
    signature_buffer_.close();
    const QString setup = QDir::current().absoluteFilePath(QString::fromLatin1(setup_file_name));
    const QByteArray key = update_public_key_.isEmpty()
                               ? QByteArray::fromHex(VELMORA_UPDATE_PUBLIC_KEY)
                               : update_public_key_;
    if (error || !update_signature::verify_file(setup, signature_buffer_.data(), key)) {
        reject_update(tr("The downloaded update is not signed by its maker and was not started."));
        return;
    }
    QFile::setPermissions(setup, QFile::permissions(setup) | QFile::ExeOwner | QFile::ExeUser);
    QProcess::startDetached(setup, {}, QDir::currentPath());
}

void velmora::reject_update(const QString &reason) {
    QFile::remove(QString::fromLatin1(setup_file_name));
    QMessageBox::warning(this, tr("Update"), reason);
}
