#include "app/start.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    start_main_window();
    QObject::connect(&application, &QApplication::lastWindowClosed, &application,
                     &QApplication::quit);
    return application.exec();
}
