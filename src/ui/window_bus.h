#pragma once

#include <QDBusConnection>
#include <QObject>

// The main window on the session bus (bus_names::window), through the adaptor generated from
// resources/dbus/io.github.velmora.Velmora.xml: the desktop's search and a second start of the
// program open their phrases in the window already running.
class window_bus : public QObject {
    Q_OBJECT

  public:
    explicit window_bus(QObject *parent = nullptr);

    // Takes the window's name and path on the bus; false when it is not connected or another
    // window has the name.
    bool publish(QDBusConnection bus);

    // The phrase's conversion typed into the current main window, brought forward; false when
    // the phrase gives no answer or no window is open.
    bool Open(const QString &phrase);
};
