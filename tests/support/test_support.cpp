/*
 * Drives the program's windows in place of a user. A modal dialog blocks the test inside a nested
 * event loop where timers still run, so ModalScript polls from a timer, and its steps must be
 * added before the call that opens the dialog. A second, slower timer fails the test on a message
 * box when live_scripts is zero. run_gui_tests sets up that watch and the recording of file URLs
 * before the test's slots run.
 */
#include "test_support.h"

#include "data_folder.h"
#include "language.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>

#include <cstdlib>

namespace test_support {

namespace {

// A count rather than a flag, so that ModalScript and BoxesAnsweredByTest objects can overlap; the
// watch speaks up again when the last one is gone.
int live_scripts = 0;

} // namespace

QStringList items(const QComboBox *box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// A newline goes out as Return without text, any other character as an unknown key carrying that
// character as its text. sendEvent returns after the widget has handled the event, so the keys
// arrive in order.
void type_text(QWidget *widget, const QString &text) {
    for (const QChar c : text) {
        const int key = c == QLatin1Char('\n') ? int(Qt::Key_Return) : int(Qt::Key_unknown);
        const QString typed = c == QLatin1Char('\n') ? QString() : QString(c);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

ModalScript::ModalScript() {
    ++live_scripts;
    connect(&timer_, &QTimer::timeout, this, &ModalScript::poll);
    timer_.start(5);
}

ModalScript::~ModalScript() {
    --live_scripts;
}

void watch_for_unanswered_boxes() {
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || live_scripts > 0)
            return;
        const QString what = QStringLiteral("unexpected message box \"%1\": %2")
                                 .arg(box->windowTitle(), box->text());
        // qFail records the failure but does not leave the test function. Rejecting the box then
        // ends its event loop, and the blocked call returns.
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
        box->reject();
    });
    timer->start(500);
}

BoxesAnsweredByTest::BoxesAnsweredByTest() {
    ++live_scripts;
}

BoxesAnsweredByTest::~BoxesAnsweredByTest() {
    --live_scripts;
}

ModalScript &ModalScript::answer(QMessageBox::StandardButton button) {
    steps_.append({true, button, nullptr, {}});
    return *this;
}

// Only the pointer class_name is kept, so it must outlive the step, as a string literal does.
ModalScript &ModalScript::on_dialog(const char *class_name, std::function<void(QWidget *)> action) {
    steps_.append({false, QMessageBox::NoButton, class_name, std::move(action)});
    return *this;
}

void ModalScript::poll() {
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    // The window stays active until the queued answer runs, and another tick before that would
    // spend a second step on it. A destroyed window's entry turns null and matches no later one.
    for (const QPointer<QWidget> &seen : handled_) {
        if (seen == modal)
            return;
    }
    auto *box = qobject_cast<QMessageBox *>(modal);
    // A message box passes even when the next step is for a dialog: it is recorded and dismissed,
    // and that step stays in place.
    if (!box && (steps_.isEmpty() || steps_.first().message_box ||
                 !modal->inherits(steps_.first().class_name)))
        return; // not (yet) the dialog the next step is for
    handled_.append(modal);
    QPointer<QWidget> target(modal);
    if (box) {
        boxes.append({box->windowTitle(), box->text(),
                      box->parentWidget() && box->parentWidget()->isVisible()});
        // A message box step is used up even if the box lacks its button. button() then gives
        // null, and the escape button, next the default one, stands in; with neither, the box is
        // closed.
        QAbstractButton *button = nullptr;
        if (!steps_.isEmpty() && steps_.first().message_box)
            button = box->button(steps_.takeFirst().button);
        if (!button)
            button = box->escapeButton() ? box->escapeButton() : box->defaultButton();
        QPointer<QAbstractButton> press(button);
        // Queued, so that this timer is free again while what the click opens runs.
        QMetaObject::invokeMethod(
            this,
            [press, target] {
                if (press)
                    press->click();
                else if (target)
                    target->close();
            },
            Qt::QueuedConnection);
        return;
    }
    // The check above leaves only a dialog step of a matching class here. It is taken before its
    // action runs, so a dialog opened by the action meets the next step.
    std::function<void(QWidget *)> action = steps_.takeFirst().action;
    QMetaObject::invokeMethod(
        this,
        [this, action, target] {
            // A dialog may come back to the top later, for a further step.
            handled_.removeAll(target);
            // A dialog destroyed in the meantime skips its action, though its step is spent.
            if (target)
                action(target);
        },
        Qt::QueuedConnection);
}

UrlRecorder::UrlRecorder(QObject *parent) : QObject(parent) {}

void UrlRecorder::open(const QUrl &url) {
    opened_urls().append(url);
}

// One list for the whole process, which nothing here empties; a test can clear it through the
// reference.
QList<QUrl> &opened_urls() {
    static QList<QUrl> urls;
    return urls;
}

void record_opened_urls() {
    static UrlRecorder *recorder = new UrlRecorder(qApp);
    // Qt calls the slot by its name, so renaming UrlRecorder::open means changing this string too.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), recorder, "open");
}

void stop_recording_opened_urls() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

int run_gui_tests(QObject *test, int argc, char **argv) {
    // As the program starts: English here, whatever the machine's language.
    language::use(QStringLiteral("en"));
    watch_for_unanswered_boxes();
    record_opened_urls();
    const int result = QTest::qExec(test, argc, argv);
    // The handler is taken off while the recorder, a child of qApp, still exists.
    stop_recording_opened_urls();
    return result;
}

} // namespace test_support
