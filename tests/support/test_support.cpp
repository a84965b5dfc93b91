#include "test_support.h"

#include "data_folder.h"
#include "language.h"
#include "text_settings_format.h"
#include "catalogue.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>

#include <csignal>
#include <cstdlib>

#include <sys/resource.h>

namespace test_support {

namespace {

QSettings user_store() {
    // Same identity as the program's store, read and written directly.
    return QSettings(text_settings_format::format(), QSettings::UserScope,
                     QStringLiteral("Peltrova"), QStringLiteral("velmora"));
}

QString group_key(const QString &key) {
    return QStringLiteral("velmora/") + key;
}

int live_scripts = 0;

QTemporaryDir &process_directory() {
    static QTemporaryDir directory;
    return directory;
}

} // namespace

void prepare_process() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString root = process_directory().path();
    QDir(root).mkpath(QStringLiteral("user-config"));
    QDir(root).mkpath(QStringLiteral("system-config"));
    QDir(root).mkpath(QStringLiteral("bin"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/user-config")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(root + QStringLiteral("/system-config")));
    qputenv("PATH", QFile::encodeName(root + QStringLiteral("/bin")) + ":/usr/bin:/bin");
    // The update check talks to 127.0.0.1 directly. Any other host goes to a proxy on
    // 127.0.0.1 that nothing listens on, so that no test ever looks up or contacts another host
    // (the build's own update host included).
    qputenv("http_proxy", QByteArray("http://127.0.0.1:") + QByteArray::number(dead_proxy_port));
    qunsetenv("HTTP_PROXY");
    qunsetenv("all_proxy");
    qunsetenv("ALL_PROXY");
    qputenv("no_proxy", "127.0.0.1,localhost");
    qunsetenv("NO_PROXY");
}

Isolation::Isolation() : previous_directory_(QDir::currentPath()) {
    clear_store();
    QDir::setCurrent(directory_.path());
}

Isolation::~Isolation() {
    QDir::setCurrent(previous_directory_);
    clear_store();
}

void clear_store() {
    QSettings store = user_store();
    store.clear();
    store.sync();
}

void write_setting(const QString &key, const QVariant &value) {
    QSettings store = user_store();
    store.setValue(group_key(key), value);
    store.sync();
}

QVariant read_setting(const QString &key) {
    return user_store().value(group_key(key));
}

bool has_setting(const QString &key) {
    return user_store().contains(group_key(key));
}

void remove_setting(const QString &key) {
    QSettings store = user_store();
    store.remove(group_key(key));
    store.sync();
}

void store_after_first_run() {
    write_setting(QStringLiteral("first_time"), false);
    write_setting(QStringLiteral("two_way_check"), false);
    for (const units::UnitRow &row : units::unit_table())
        write_setting(QString::fromLatin1(row.key), row.shown_at_first_run);
}

void store_everything_visible() {
    write_setting(QStringLiteral("first_time"), false);
    write_setting(QStringLiteral("two_way_check"), true);
    for (const units::UnitRow &row : units::unit_table())
        write_setting(QString::fromLatin1(row.key), true);
}

QStringList items(const QComboBox *box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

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

ModalScript &ModalScript::on_dialog(const char *class_name, std::function<void(QWidget *)> action) {
    steps_.append({false, QMessageBox::NoButton, class_name, std::move(action)});
    return *this;
}

void ModalScript::poll() {
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    for (const QPointer<QWidget> &seen : handled_) {
        if (seen == modal)
            return;
    }
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (!box && (steps_.isEmpty() || steps_.first().message_box ||
                 !modal->inherits(steps_.first().class_name)))
        return; // not (yet) the dialog the next step is for
    handled_.append(modal);
    QPointer<QWidget> target(modal);
    if (box) {
        boxes.append({box->windowTitle(), box->text(),
                      box->parentWidget() && box->parentWidget()->isVisible()});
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
    std::function<void(QWidget *)> action = steps_.takeFirst().action;
    QMetaObject::invokeMethod(
        this,
        [this, action, target] {
            // A dialog may come back to the top later, for a further step.
            handled_.removeAll(target);
            if (target)
                action(target);
        },
        Qt::QueuedConnection);
}

FileSizeLimit::FileSizeLimit(long long bytes) {
    // The system would end the process instead of failing the write.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    previous_ = limit.rlim_cur;
    limit.rlim_cur = rlim_t(bytes);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        qFatal("cannot limit the size of files");
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(previous_);
    setrlimit(RLIMIT_FSIZE, &limit);
}

void write_script(const QString &directory, const QString &name, const QByteArray &body) {
    QFile file(QDir(directory).filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the script %s", qPrintable(file.fileName()));
    file.write("#!/bin/sh\n" + body);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

UrlRecorder::UrlRecorder(QObject *parent) : QObject(parent) {}

void UrlRecorder::open(const QUrl &url) {
    opened_urls().append(url);
}

QList<QUrl> &opened_urls() {
    static QList<QUrl> urls;
    return urls;
}

void record_opened_urls() {
    static UrlRecorder *recorder = new UrlRecorder(qApp);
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
    stop_recording_opened_urls();
    return result;
}

} // namespace test_support
