#include "window_plugin.h"

#include "data_folder.h"
#include "language.h"
#include "start.h"
#include "velmora.h"
#include "window_bus.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

int window_plugin::run(int &argc, char **argv, const QString &language_code, bool in_data_folder,
                       const QString &open_phrase) {
    QApplication application(argc, argv);
    language::use(language_code);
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
