// Velmora's start-up as the program does it, ending as soon as the window has been shown.

#include "language.h"
#include "start.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    language::use();
    // A box that comes before the window (a display file too large to show whole, say) is
    // answered at once, as a person would, so that such starts can be measured too.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, &application, [] {
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            box->accept();
    });
    answer.start(0);
    start_main_window();
    // The first pass of the event loop exposes and paints the window; then stop.
    QTimer::singleShot(0, &application, &QApplication::quit);
    return application.exec();
}
