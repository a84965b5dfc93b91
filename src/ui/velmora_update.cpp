// The window's side of the update check: it starts the check, asks whether to download, and
// tells the user what became of a download. The transfers, files and signature check are the
// updater's.

#include "build_config.h"
#include "velmora.h"

#include <QDir>
#include <QMessageBox>
#include <QPointer>

#include <optional>

namespace {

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

} // namespace

void velmora::set_update_server(const QString &host, quint16 port) {
    updates.set_server(host, port);
}

void velmora::set_update_public_key(const QByteArray &public_key) {
    updates.set_public_key(public_key);
}

void velmora::set_update_size_limit(qint64 bytes) {
    updates.set_size_limit(bytes);
}

void velmora::set_update_deadlines(int version_ms, int setup_ms) {
    updates.set_deadlines(version_ms, setup_ms);
}

void velmora::check_for_updates() {
    updater::remove_leftovers();
    if (!updates.check_due())
        return;
    // Without the file there is nothing to decide on: the check ends here, and says why once
    // per run (a read-only folder stays read-only).
    static bool told = false;
    if (!updates.fetch_version() && !told) {
        told = true;
        run_box(
            this, QMessageBox::Warning, tr("Update"),
            tr("Velmora cannot write %1, so it cannot check for a new version now:\n%2")
                .arg(QDir::toNativeSeparators(updater::version_file_path()), updates.file_error()));
    }
}

void velmora::show_fetched_version(bool error) {
    if (!updates.new_version_announced(error))
        return;
    const auto answer = run_box(
        this, QMessageBox::Information, tr("Update"),
        tr("A new version of the program is currently available.\nDo you want to download it?\n"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    if (!updates.download())
        run_box(this, QMessageBox::Warning, tr("Update"),
                tr("Velmora cannot write %1, so the new version was not downloaded:\n%2")
                    .arg(QDir::toNativeSeparators(updates.setup_path()), updates.file_error()));
}

void velmora::show_downloaded_setup(bool error) {
    updates.verify_and_start(error);
}

void velmora::reject_update(updater::Rejection why) {
    QString reason;
    switch (why) {
    case updater::Rejection::not_downloaded:
        reason = tr("The new version could not be downloaded. Nothing was installed.");
        break;
    case updater::Rejection::signature_not_fetched:
        reason = tr("The signature of the new version could not be downloaded, so it was not "
                    "started. Nothing was installed.");
        break;
    case updater::Rejection::not_signed:
        reason = tr("The downloaded update is not signed by its maker and was not started.");
        break;
    case updater::Rejection::other_file:
        reason = tr("The signed description is for another file, so the download was not "
                    "started; it was deleted.");
        break;
    case updater::Rejection::wrong_content:
        reason = tr("The downloaded file does not match its signed description; it was deleted.");
        break;
    case updater::Rejection::not_newer:
        reason = tr("The downloaded setup program is not newer than this version of the program "
                    "(%1) and was not started.")
                     .arg(QStringLiteral(VELMORA_VERSION));
        break;
    case updater::Rejection::cannot_start:
        reason = tr("The setup program %1 could not be started. Nothing was installed.")
                     .arg(QDir::toNativeSeparators(updates.setup_path()));
        break;
    }
    run_box(this, QMessageBox::Warning, tr("Update"), reason);
}
