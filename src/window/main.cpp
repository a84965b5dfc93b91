// velmora-window: Velmora's window. The desktop menu starts it, as does `velmora` without a
// phrase; it is not on the PATH.

#include "bus_names.h"
#include "data_folder.h"
#include "language.h"
#include "phrase_answers.h"
#include "standard_streams.h"
#include "start.h"
#include "velmora.h"
#include "velmora_window_interface.h"
#include "window_bus.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

QByteArray quoted(const QString &text) {
    return units::with_visible_controls(text).toLocal8Bit();
}

// Why the phrase gives no answer, as the window's own reading says it, or nothing.
QString phrase_problem(const QString &phrase) {
    const units::PhraseAnswer answer =
        units::PhraseReader(phrase_answers::from_settings()).read(phrase);
    return answer.answered() ? QString() : answer.message;
}

// Gives the phrase to a window already running on the session bus. Nothing when none answers
// there; else the program's exit status, the phrase's problem told on standard error.
std::optional<int> hand_over(const QString &phrase) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() ||
        !bus.interface()->isServiceRegistered(QString::fromLatin1(bus_names::window)))
        return std::nullopt;
    io::github::velmora::Velmora window(QString::fromLatin1(bus_names::window),
                                        QString::fromLatin1(bus_names::window_path), bus);
    window.setTimeout(10 * 1000);
    QDBusPendingReply<bool> reply = window.Open(phrase);
    reply.waitForFinished();
    if (reply.isError())
        return std::nullopt; // gone meanwhile, or hung: a window of its own then
    if (reply.value())
        return 0;
    std::fprintf(stderr, "velmora: %s\n", quoted(phrase_problem(phrase)).constData());
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    keep_standard_streams_closed();
    // Takes Qt's own options (-platform, -style, -reverse) out of the arguments.
    QApplication application(argc, argv);
    // Known to the desktop by its desktop file and as "velmora" (the X11 window class), not by
    // this program's file name: docks and task switchers then show Velmora's entry and icon.
    QApplication::setApplicationName(QStringLiteral("velmora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    QCommandLineParser options;
    const QCommandLineOption in_data_folder(QStringLiteral("in-data-folder"));
    const QCommandLineOption language_option(QStringLiteral("language"), QString(),
                                             QStringLiteral("code"));
    const QCommandLineOption open_option(QStringLiteral("open"), QString(),
                                         QStringLiteral("phrase"));
    options.addOptions({in_data_folder, language_option, open_option});
    if (!options.parse(QApplication::arguments()) || !options.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "velmora: %s\n",
                     options.errorText().isEmpty()
                         ? "the window takes --language, --open and --in-data-folder alone"
                         : quoted(options.errorText()).constData());
        return 2;
    }
    const QString language_code = options.value(language_option);
    if (const QString refusal = language::refusal(language_code);
        options.isSet(language_option) && !refusal.isEmpty()) {
        std::fprintf(stderr, "velmora: %s\n", refusal.toLocal8Bit().constData());
        return 2;
    }
    language::use(language_code);

    // A window already running takes the phrase; this program then ends at once.
    const QString open_phrase = options.value(open_option);
    if (!open_phrase.isEmpty()) {
        if (const std::optional<int> status = hand_over(open_phrase))
            return *status;
        if (const QString problem = phrase_problem(open_phrase); !problem.isEmpty())
            std::fprintf(stderr, "velmora: %s\n", quoted(problem).constData());
    }
    if (options.isSet(in_data_folder)) {
        QString reason;
        if (!data_folder::enter_user_folder(reason))
            QMessageBox::warning(nullptr, QApplication::translate("main", "Velmora"),
                                 reason + QLatin1Char('\n') +
                                     QApplication::translate(
                                         "main", "Velmora keeps its files in the current folder."));
    }

    velmora *window = start_main_window();
    if (!open_phrase.isEmpty())
        window->open_phrase(open_phrase);
    // Once the window is up: the desktop's search opens its answers in it.
    window_bus bus;
    QTimer::singleShot(0, &bus, [&bus] { bus.publish(QDBusConnection::sessionBus()); });
    QObject::connect(&application, &QApplication::lastWindowClosed, &application,
                     &QApplication::quit);
    return application.exec();
}
