#pragma once

// Shared by the GUI tests: an isolated settings store and working directory per test, and a
// script that answers the program's modal message boxes and dialogs as a user would.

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

// The proxy every test's requests for hosts other than 127.0.0.1 go to: a port on 127.0.0.1
// that nothing listens on (the discard port).
inline constexpr int dead_proxy_port = 9;

// Before the application object exists: offscreen platform, and settings stores in temporary
// directories so that no test touches the user's own (or, as root, the system's) settings.
void prepare_process();

// A fresh, empty settings store and a fresh temporary working directory.
class Isolation {
  public:
    Isolation();
    ~Isolation();
    QString working_directory() const { return directory_.path(); }
    QString file(const QString &name) const { return directory_.filePath(name); }

  private:
    QTemporaryDir directory_;
    QString previous_directory_;
};

void clear_store();
void write_setting(const QString &key, const QVariant &value);
QVariant read_setting(const QString &key);
bool has_setting(const QString &key);
void remove_setting(const QString &key);

// A store as a first run leaves it, so the next window is built on a later run.
void store_after_first_run();
// A later run with every unit shown and two-way conversion on.
void store_everything_visible();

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

// While it lives, no file of this process may grow beyond `bytes`: a write past it fails with
// "File too large", as a full disk fails one, for any user (no mount needed).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

  private:
    unsigned long long previous_;
};

// Writes an executable script named `name` into `directory`.
void write_script(const QString &directory, const QString &name, const QByteArray &body);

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
