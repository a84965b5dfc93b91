// Saves a picture of the X screen, for looking at the program under Xvfb.
// Usage: screenshot <output.png> [width height]   (the top-left part of that size)

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: screenshot <output.png> [width height]\n");
        return 2;
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    const int width = argc == 4 ? std::atoi(argv[2]) : -1;
    const int height = argc == 4 ? std::atoi(argv[3]) : -1;
    if (!screen ||
        !screen->grabWindow(0, 0, 0, width, height).save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "screenshot: cannot grab or save the screen\n");
        return 1;
    }
    return 0;
}
