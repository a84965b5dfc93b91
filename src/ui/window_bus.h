#pragma once

#include <QDBusConnection>
#include <QObject>

// The main window on the session bus (VELMORA_WINDOW_BUS_NAME in window_module.h): the desktop's
// search opens its answers in the window already running.
class window_bus : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.velmora.Velmora")

  public:
    explicit window_bus(QObject *parent = nullptr);

    // Takes the window's name and path on the bus; false when it is not connected or another
    // window has the name.
    bool publish(QDBusConnection bus);

  public slots:
    // The phrase's conversion typed into the current main window, brought forward; false when
    // the phrase gives no answer or no window is open.
    bool Open(const QString &phrase);
};
