#include "window_plugin.h"

#include "data_folder.h"
#include "language.h"
#include "start.h"

#include <QApplication>
#include <QMessageBox>

int window_plugin::run(int &argc, char **argv, const QString &language_code, bool in_data_folder) {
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

    start_main_window();
    QObject::connect(&application, &QApplication::lastWindowClosed, &application,
                     &QApplication::quit);
    return application.exec();
}
