#pragma once

// Shared by the GUI tests: on top of the store support (an isolated settings store and working
// directory per test), a script that answers the program's modal message boxes and dialogs as a
// user would.

#include "store_support.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

class QComboBox;
class velmora;

namespace test_support {

QStringList items(const QComboBox *box);

// Types the text key by key, as a keyboard would, including characters QTest::keyClicks cannot.
void type_text(QWidget *widget, const QString &text);

struct SeenBox {
    QString title;
    QString text;
    bool parent_visible;
};

// Answers the modal windows that open while it lives, in order. A message box met with no step
// left is dismissed with its escape button and recorded, so a test never hangs on one.
class ModalScript : public QObject {
    Q_OBJECT
  public:
    ModalScript();
    ~ModalScript() override;

    ModalScript &answer(QMessageBox::StandardButton button);
    // Runs `action` on the modal dialog of class `class_name` when it is the active one.
    ModalScript &on_dialog(const char *class_name, std::function<void(QWidget *)> action);

    QList<SeenBox> boxes;
    int steps_left() const { return int(steps_.size()); }

  private:
    struct Step {
        bool message_box;
        QMessageBox::StandardButton button;
        const char *class_name;
        std::function<void(QWidget *)> action;
    };
    void poll();

    QTimer timer_;
    QList<Step> steps_;
    QList<QPointer<QWidget>> handled_;
};

// After the application object exists: file URLs the program asks the desktop to open are
// recorded here instead of starting a browser.
void record_opened_urls();
class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    explicit UrlRecorder(QObject *parent);
  public slots:
    void open(const QUrl &url);
};
QList<QUrl> &opened_urls();
// Stops recording, so that opening goes to the platform again (nothing opens offscreen).
void stop_recording_opened_urls();

// The installed copy's data folder the program sees: an empty folder unless a test says otherwise.

// Fails the running test and closes any message box that no ModalScript is answering, so a
// forgotten box fails fast instead of hanging the suite.
void watch_for_unanswered_boxes();

// While it lives, the test answers message boxes its own way and the watch above stays quiet.
class BoxesAnsweredByTest {
  public:
    BoxesAnsweredByTest();
    ~BoxesAnsweredByTest();
};

// Once the application object exists: runs the test's slots with the watch for unanswered boxes
// and the recording of opened URLs.
int run_gui_tests(QObject *test, int argc, char **argv);

} // namespace test_support

#define VELMORA_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char **argv) {                                                              \
        test_support::prepare_process();                                                           \
        QApplication application(argc, argv);                                                      \
        TestClass test;                                                                            \
        return test_support::run_gui_tests(&test, argc, argv);                                     \
    }
