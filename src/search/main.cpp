// velmora-search: answers GNOME Shell's and KDE's desktop search over D-Bus. The session bus
// starts it (the service files name it) at the first question; it ends after a while without one.

#include "bus_names.h"
#include "language.h"
#include "phrase_answers.h"
#include "search_objects.h"
#include "standard_streams.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

// How long the process waits for the next question before it ends.
constexpr int idle_seconds = 60;

} // namespace

int main(int argc, char **argv) {
    keep_standard_streams_closed();
    // A display lets "copy the answer" reach the clipboard; without one the answers still come.
    const bool display = qEnvironmentVariableIsSet("DISPLAY") ||
                         qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                         qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    std::unique_ptr<QCoreApplication> application =
        display ? std::make_unique<QGuiApplication>(argc, argv)
                : std::make_unique<QCoreApplication>(argc, argv);
    language::use();
    register_krunner_types();

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "velmora: no session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    auto *answers =
        new search_answers(phrase_answers::from_settings(), idle_seconds, application.get());
    auto *gnome = new gnome_search_provider(answers);
    auto *krunner = new krunner_runner(answers);
    const bool exported =
        bus.registerObject(QString::fromLatin1(bus_names::gnome_search_path), gnome) &&
        bus.registerObject(QString::fromLatin1(bus_names::krunner_path), krunner);
    // Either name may be asked for first; one process answers for both.
    const bool named = bus.registerService(QString::fromLatin1(bus_names::gnome_search)) |
                       bus.registerService(QString::fromLatin1(bus_names::krunner));
    if (!exported || !named) {
        std::fprintf(stderr, "velmora: cannot answer searches on the session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    return application->exec();
}
