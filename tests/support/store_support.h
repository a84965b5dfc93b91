#pragma once

// Shared by every test that runs the program's services: an isolated settings store and working
// directory per test, requests kept to 127.0.0.1, files limited in size. No widget is used here,
// so the services' own tests link without Qt Widgets.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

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

} // namespace test_support

// The main() of a test suite that needs no window: the process prepared, then the test's slots.
#define VELMORA_SERVICES_TEST_MAIN(TestClass)                                                      \
    int main(int argc, char **argv) {                                                              \
        test_support::prepare_process();                                                           \
        QCoreApplication application(argc, argv);                                                  \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
