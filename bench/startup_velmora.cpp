// Velmora's start-up as the program does it, ending as soon as the window has been shown.

#include "language.h"
#include "start.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    language::use();
    start_main_window();
    // The first pass of the event loop exposes and paints the window; then stop.
    QTimer::singleShot(0, &application, &QApplication::quit);
    return application.exec();
}
