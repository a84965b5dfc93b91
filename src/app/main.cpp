#include "build_config.h"
#include "data_folder.h"
#include "language.h"
#include "start.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

#include <cstdio>

int main(int argc, char **argv) {
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Converts between English and metric units."));
    const QCommandLineOption help = options.addHelpOption();
    const QCommandLineOption version = options.addVersionOption();
    const QCommandLineOption in_data_folder(
        QStringLiteral("in-data-folder"),
        QStringLiteral("Work in the user's data folder, ${XDG_DATA_HOME:-~/.local/share}/velmora, "
                       "instead of the current folder (the desktop menu starts Velmora so)."));
    options.addOption(in_data_folder);
    const QCommandLineOption language_option(
        QStringLiteral("language"),
        QStringLiteral("Speak this language instead of the desktop's: %1.")
            .arg(language::codes().join(QStringLiteral(", "))),
        QStringLiteral("code"));
    options.addOption(language_option);
    // Read before the application object exists, so that --help needs no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!options.parse(arguments)) {
        std::fprintf(stderr, "velmora: %s\n", qPrintable(options.errorText()));
        return 2;
    }
    const QString language_code = options.value(language_option);
    if (options.isSet(language_option) && !language::codes().contains(language_code)) {
        std::fprintf(stderr, "velmora: --language takes one of %s, not \"%s\".\n",
                     qPrintable(language::codes().join(QStringLiteral(", "))),
                     qPrintable(language_code));
        return 2;
    }
    if (options.isSet(version)) {
        std::fputs("velmora " VELMORA_VERSION "\n", stdout);
        return 0;
    }
    if (options.isSet(help)) {
        std::fputs(qPrintable(options.helpText().replace(QStringLiteral("<executable_name>"),
                                                         QStringLiteral("velmora"))),
                   stdout);
        return 0;
    }

    QApplication application(argc, argv);
    language::use(language_code);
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
