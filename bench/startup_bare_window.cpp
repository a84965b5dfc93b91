// The floor for start-up: a plain window of the same size with the same 55 kinds of children as
// Velmora's at fixed positions (12 line edits, 12 editable combo boxes with 15 items each, 16
// push buttons, 13 labels, a spin box and a text edit), shown the same way.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    auto *window = new QWidget;
    window->setFixedSize(600, 600);
    int slot = 0;
    auto place = [window, &slot](QWidget *child) {
        child->setParent(window);
        child->setGeometry(10 + (slot % 5) * 115, 10 + (slot / 5) * 50, 100, 22);
        ++slot;
    };
    for (int i = 0; i < 12; ++i)
        place(new QLineEdit);
    for (int i = 0; i < 12; ++i) {
        auto *box = new QComboBox;
        box->setEditable(true);
        for (int item = 0; item < 15; ++item)
            box->addItem(QStringLiteral("Unit %1").arg(item));
        place(box);
    }
    for (int i = 0; i < 16; ++i)
        place(new QPushButton(QStringLiteral("Button")));
    for (int i = 0; i < 13; ++i)
        place(new QLabel(QStringLiteral("Label")));
    place(new QSpinBox);
    place(new QTextEdit);
    // Quitting closes the window, which then deletes itself.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    // With --stay it stays up until it is ended, as a program would (bench_first_window).
    if (!QApplication::arguments().contains(QStringLiteral("--stay")))
        QTimer::singleShot(0, &application, &QApplication::quit);
    return application.exec();
}
