/*
 * Runs the process that answers desktop searches over D-Bus. One shared answers object serves both
 * search objects, which are exported on the session bus before the event loop starts. A missing
 * bus or a failed registration prints a line to stderr and returns 1.
 */
#include "search_plugin.h"

#include "language.h"
#include "phrase_answers.h"
#include "search_objects.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMetaType>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

// How long the process waits for the next question before it ends.
constexpr int idle_seconds = 60;

const char gnome_name[] = "io.github.velmora.Velmora.SearchProvider";
const char gnome_path[] = "/io/github/velmora/Velmora/SearchProvider";
const char krunner_name[] = "io.github.velmora.Velmora.Runner";
const char krunner_path[] = "/runner";

} // namespace

int search_plugin::run(int &argc, char **argv) {
    // A display lets "copy the answer" reach the clipboard; without one the answers still come.
    const bool display = qEnvironmentVariableIsSet("DISPLAY") ||
                         qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                         qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    // QGuiApplication ends the process when it cannot open a display, so the plain application is
    // chosen when none of the three variables is set.
    std::unique_ptr<QCoreApplication> application =
        display ? std::make_unique<QGuiApplication>(argc, argv)
                : std::make_unique<QCoreApplication>(argc, argv);
    language::use();
    // Qt D-Bus looks up each C++ type separately, so the lists are registered as well as their
    // elements.
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<RemoteMatches>();
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<RemoteActions>();
    qDBusRegisterMetaType<QList<QVariantMap>>();

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "velmora: no session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    // Owned by the application, so it is deleted with it on every return below.
    auto *answers =
        new search_answers(phrase_answers::from_settings(), idle_seconds, application.get());
    auto *gnome = new gnome_search_provider(answers);
    auto *krunner = new krunner_runner(answers);
    // The paths go up before the names are requested: a caller may send its question as soon as a
    // name has an owner.
    const bool exported = bus.registerObject(QString::fromLatin1(gnome_path), gnome,
                                             QDBusConnection::ExportAllSlots) &&
                          bus.registerObject(QString::fromLatin1(krunner_path), krunner,
                                             QDBusConnection::ExportAllSlots);
    // Either name may be asked for first; one process answers for both.
    const bool named = bus.registerService(QString::fromLatin1(gnome_name)) |
                       bus.registerService(QString::fromLatin1(krunner_name));
    // Both paths are needed, but one name is enough. The single | above requests the second name
    // even when the first was granted, where || would skip it.
    if (!exported || !named) {
        std::fprintf(stderr, "velmora: cannot answer searches on the session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    return application->exec();
}
