#include "app/data_folder.h"
#include "app/start.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));

    QCommandLineParser options;
    options.setApplicationDescription(
        QApplication::translate("main", "Converts between English and metric units."));
    options.addHelpOption();
    const QCommandLineOption in_data_folder(
        QStringLiteral("in-data-folder"),
        QApplication::translate("main", "Work in the user's data folder (%1) instead of the "
                                        "current folder, as the desktop menu starts Velmora.")
            .arg(data_folder::user_folder()));
    options.addOption(in_data_folder);
    options.process(application);

    if (options.isSet(in_data_folder)) {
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
