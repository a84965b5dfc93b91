// The floor for start-up: a plain window of the same size with 55 plain children at fixed
// positions, shown the same way.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    auto *window = new QWidget;
    window->setFixedSize(600, 600);
    for (int i = 0; i < 55; ++i) {
        QWidget *child = nullptr;
        switch (i % 4) {
        case 0:
            child = new QLabel(QStringLiteral("Label"), window);
            break;
        case 1:
            child = new QPushButton(QStringLiteral("Button"), window);
            break;
        case 2:
            child = new QLineEdit(window);
            break;
        default:
            child = new QComboBox(window);
            break;
        }
        child->setGeometry(10 + (i % 5) * 115, 10 + (i / 5) * 50, 100, 22);
    }
    // Quitting closes the window, which then deletes itself.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QTimer::singleShot(0, &application, &QApplication::quit);
    return application.exec();
}
