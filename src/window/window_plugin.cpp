#include "window_plugin.h"

#include "data_folder.h"
#include "language.h"
#include "phrase_answers.h"
#include "start.h"
#include "velmora.h"
#include "window_bus.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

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
        !bus.interface()->isServiceRegistered(QStringLiteral(VELMORA_WINDOW_BUS_NAME)))
        return std::nullopt;
    QDBusMessage open = QDBusMessage::createMethodCall(
        QStringLiteral(VELMORA_WINDOW_BUS_NAME), QStringLiteral(VELMORA_WINDOW_BUS_PATH),
        QStringLiteral(VELMORA_WINDOW_BUS_INTERFACE), QStringLiteral("Open"));
    open.setArguments({phrase});
    const QDBusMessage reply = bus.call(open, QDBus::Block, 10 * 1000);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return std::nullopt; // gone meanwhile, or hung: a window of its own then
    if (reply.arguments().value(0).toBool())
        return 0;
    std::fprintf(stderr, "velmora: %s\n",
                 units::with_visible_controls(phrase_problem(phrase)).toLocal8Bit().constData());
    return 2;
}

} // namespace

int window_plugin::run(int &argc, char **argv, const QString &language_code, bool in_data_folder,
                       const QString &open_phrase) {
    QApplication application(argc, argv);
    language::use(language_code);
    // A window already running takes the phrase; this program then ends at once.
    if (!open_phrase.isEmpty()) {
        if (const std::optional<int> status = hand_over(open_phrase))
            return *status;
        if (const QString problem = phrase_problem(open_phrase); !problem.isEmpty())
            std::fprintf(stderr, "velmora: %s\n",
                         units::with_visible_controls(problem).toLocal8Bit().constData());
    }
    if (in_data_folder) {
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
