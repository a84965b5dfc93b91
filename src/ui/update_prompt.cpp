// Velmora's own update check asks the person before anything is downloaded and names the step
// that failed.

#include "update_prompt.h"

#include "build_config.h"

#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace {

// Runs a message box over the window. The window may go away while the box is open (it is
// closed, the program quits): the box goes with it, and the answer is then nothing, so that the
// caller returns at once without touching the window.
std::optional<QMessageBox::StandardButton>
run_box(QWidget *window, QMessageBox::Icon icon, const QString &caption, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton default_button = QMessageBox::NoButton) {
    // Each QPointer turns null when its object is destroyed. The window is the box's parent and
    // deletes it, so the box is made on the heap: on the stack it would be destroyed a second time
    // on return.
    const QPointer<QWidget> alive(window);
    const QPointer<QMessageBox> box = new QMessageBox(icon, caption, text, buttons, window);
    if (default_button != QMessageBox::NoButton)
        box->setDefaultButton(default_button);
    // exec() runs its own event loop, so timers, transfers and other slots go on while the box is
    // open, and the window can be destroyed before this returns.
    const int answer = box->exec();
    if (!alive)
        return std::nullopt;
    // If the box alone has gone, the pointer is null and the delete does nothing.
    delete box;
    return QMessageBox::StandardButton(answer);
}

} // namespace

// The window is the QObject parent and deletes the prompt with itself, so window_ stays valid as
// long as the prompt lives.
update_prompt::update_prompt(QWidget *window) : QObject(window), window_(window) {
    connect(&updates_, &updater::version_fetched, this, &update_prompt::show_fetched_version);
    // A finished download goes straight to the updater's verification, with no second question; a
    // failure comes back through rejected.
    connect(&updates_, &updater::setup_downloaded, &updates_, &updater::verify_and_start);
    connect(&updates_, &updater::rejected, this, &update_prompt::reject);
}

void update_prompt::check() {
    // Done before the due test, so leftovers go even when no check follows.
    updater::remove_leftovers();
    if (!updates_.check_due())
        return;
    // Without the file there is nothing to decide on: the check ends here, and says why once
    // per run (a read-only folder stays read-only).
    static bool told = false;
    // fetch_version() stands first in the condition so that a later check still tries the file;
    // `told` silences only the message.
    if (!updates_.fetch_version() && !told) {
        // Set before the box opens, because another check could run in the box's event loop and
        // open a second one.
        told = true;
        run_box(window_, QMessageBox::Warning, tr("Update"),
                tr("Velmora cannot write %1, so it cannot check for a new version now:\n%2")
                    .arg(QDir::toNativeSeparators(updater::version_file_path()),
                         updates_.file_error()));
    }
}

void update_prompt::show_fetched_version(bool error) {
    if (!updates_.new_version_announced(error))
        return;
    const auto answer = run_box(
        window_, QMessageBox::Information, tr("Update"),
        tr("A new version of the program is currently available.\nDo you want to download it?\n"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // An empty answer also compares unequal to Yes, so a window that has gone returns here, before
    // any member of the prompt, deleted with it, is used.
    if (answer != QMessageBox::Yes)
        return;
    // Only a failure to start is told here; later ones arrive in reject(). Both texts go into one
    // arg() call, so a "%2" inside the path is not taken for a placeholder.
    if (!updates_.download())
        run_box(window_, QMessageBox::Warning, tr("Update"),
                tr("Velmora cannot write %1, so the new version was not downloaded:\n%2")
                    .arg(QDir::toNativeSeparators(updates_.setup_path()), updates_.file_error()));
}

// The switch has no default: a Rejection value added without a case here would show a box with an
// empty text.
void update_prompt::reject(updater::Rejection why) {
    QString reason;
    switch (why) {
    case updater::Rejection::not_downloaded:
        reason = tr("The new version could not be downloaded. Nothing was installed.");
        break;
    case updater::Rejection::signature_not_fetched:
        reason = tr("The signature of the new version could not be downloaded, so it was not "
                    "started. Nothing was installed.");
        break;
    case updater::Rejection::cannot_check:
        reason = tr("Velmora could not check the signature of the new version, because its "
                    "signature library (libsodium) could not start on this computer. The "
                    "download was not started; this is a fault of the installation, not of the "
                    "download.");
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
    case updater::Rejection::bad_version:
        reason = tr("The signed description gives the version \"%1\", which is no plain version "
                    "number such as 1.2, so the download was not started; it was deleted.")
                     .arg(updates_.offered_version());
        break;
    case updater::Rejection::cannot_start:
        reason = tr("The setup program %1 could not be started. Nothing was installed.")
                     .arg(QDir::toNativeSeparators(updates_.setup_path()));
        break;
    }
    // The window may be gone when this returns, and the prompt with it, so no member may be used
    // after it.
    run_box(window_, QMessageBox::Warning, tr("Update"), reason);
}
