#include "app/velmora.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    // On the heap: a window replaced by the visible-units dialog deletes itself.
    auto *window = new velmora();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->reparent_me();
    window->check_for_updates();
    window->show();
    QObject::connect(&application, &QApplication::lastWindowClosed, &application,
                     &QApplication::quit);
    return application.exec();
}
