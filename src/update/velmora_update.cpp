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
#include <QPointer>
#include <QProcess>

#include <optional>

namespace {

const char version_path[] = "/~peltrova01/one_two.txt";
const char setup_path[] = "/~peltrova01/velmora_two.exe";
const char signature_path[] = "/~peltrova01/velmora_two.exe.sig";
const char version_file_name[] = "one_two.txt";
const char setup_file_name[] = "velmora_two.exe";

// A version file larger than this announces a new version; nothing beyond it is read.
constexpr qint64 announcement_size = 3000;
constexpr qint64 largest_setup_program = qint64(128) * 1024 * 1024;
constexpr qint64 largest_signature = 4096;
constexpr int days_between_checks = 30;

// Four blanks: what a store without the date gives back.
const QString no_date = QStringLiteral("    ");

// Runs a message box over the window. The window may go away while the box is open (it is
// closed, the program quits): the box goes with it, and the answer is then nothing, so that the
// caller returns at once without touching the window.
std::optional<QMessageBox::StandardButton>
run_box(velmora *window, QMessageBox::Icon icon, const QString &caption, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton default_button = QMessageBox::NoButton) {
    const QPointer<velmora> alive(window);
    const QPointer<QMessageBox> box = new QMessageBox(icon, caption, text, buttons, window);
    if (default_button != QMessageBox::NoButton)
        box->setDefaultButton(default_button);
    const int answer = box->exec();
    if (!alive)
        return std::nullopt;
    delete box;
    return QMessageBox::StandardButton(answer);
}

QString setup_path_on_disk() {
    return QDir::current().absoluteFilePath(QString::fromLatin1(setup_file_name));
}

} // namespace

void velmora::set_update_server(const QString &host, quint16 port) {
    update_host_ = host;
    update_port_ = port;
}

void velmora::set_update_public_key(const QByteArray &public_key) {
    update_public_key_ = public_key;
}

void velmora::set_update_size_limit(qint64 bytes) {
    update_size_limit_ = bytes;
}

void velmora::set_update_deadlines(int version_ms, int setup_ms) {
    version_deadline_ms_ = version_ms;
    setup_deadline_ms_ = setup_ms;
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
    if (!version_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Without the file there is nothing to decide on: the check ends here.
        run_box(this, QMessageBox::NoIcon, tr("Error"), tr("Error"));
        return;
    }
    version_http.set_deadline(version_deadline_ms_);
    version_http.get(update_host_, update_port_, QString::fromLatin1(version_path), &version_file,
                     announcement_size + 1);
}

void velmora::httpDone(bool error) {
    version_file.close();
    // Only a complete, successful answer counts; anything else leaves no file behind.
    if (error) {
        version_file.remove();
        return;
    }
    if (version_http.bytes_received() <= announcement_size)
        return;
    const auto answer = run_box(
        this, QMessageBox::Information, tr("Update"),
        tr("A new version of the program is currently available.\nDo you want to download it?\n"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;

    update_file.setFileName(QString::fromLatin1(setup_file_name));
    update_file_written_ = update_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!update_file_written_) {
        run_box(this, QMessageBox::NoIcon, tr("Error"), tr("Error writing to file"));
        return;
    }
    update_http.set_deadline(setup_deadline_ms_);
    update_http.get(update_host_, update_port_, QString::fromLatin1(setup_path), &update_file,
                    update_size_limit_ > 0 ? update_size_limit_ : largest_setup_program);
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
    signature_http_.set_deadline(setup_deadline_ms_);
    signature_http_.get(update_host_, update_port_, QString::fromLatin1(signature_path),
                        &signature_buffer_, largest_signature);
}

void velmora::signature_done(bool error) {
    signature_buffer_.close();
    const QString setup = setup_path_on_disk();
    const QByteArray key = update_public_key_.isEmpty()
                               ? QByteArray::fromHex(VELMORA_UPDATE_PUBLIC_KEY)
                               : update_public_key_;
    using update_signature::Verdict;
    const Verdict verdict =
        error ? Verdict::bad_signature
              : update_signature::check_release(setup, QString::fromLatin1(setup_file_name),
                                                QStringLiteral(VELMORA_VERSION),
                                                signature_buffer_.data(), key);
    switch (verdict) {
    case Verdict::accepted:
        break;
    case Verdict::not_newer:
        reject_update(tr("The downloaded setup program is not newer than this version of the "
                         "program (%1) and was not started.")
                          .arg(QStringLiteral(VELMORA_VERSION)));
        return;
    case Verdict::bad_signature:
    case Verdict::other_file:
    case Verdict::wrong_content:
        reject_update(tr("The downloaded update is not signed by its maker and was not started."));
        return;
    }
    QFile::setPermissions(setup, QFile::permissions(setup) | QFile::ExeOwner | QFile::ExeUser);
    if (!QProcess::startDetached(setup, {}, QDir::currentPath()))
        reject_update(tr("The setup program %1 could not be started. Nothing was installed.")
                          .arg(QDir::toNativeSeparators(setup)));
}

void velmora::reject_update(const QString &reason) {
    QFile::remove(setup_path_on_disk());
    run_box(this, QMessageBox::Warning, tr("Update"), reason);
}

void velmora::abandon_updates() {
    // Whatever is half-fetched is of no use to anyone: it goes.
    const bool fetching_version = version_http.running();
    const bool fetching_setup = update_http.running() || signature_http_.running();
    version_http.disconnect(this);
    update_http.disconnect(this);
    signature_http_.disconnect(this);
    version_http.abort();
    update_http.abort();
    signature_http_.abort();
    version_file.close();
    update_file.close();
    if (fetching_version)
        QFile::remove(version_file.fileName());
    if (fetching_setup)
        QFile::remove(setup_path_on_disk());
}
