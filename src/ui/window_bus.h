#pragma once

#include <QDBusConnection>
#include <QObject>

// A running window answers on the session bus under this name and path, with the interface in
// resources/dbus/io.github.velmora.Velmora.xml: the desktop's search and a second start of the
// program open their phrases in the window already running.
#define VELMORA_WINDOW_BUS_NAME "io.github.velmora.Velmora"
#define VELMORA_WINDOW_BUS_PATH "/io/github/velmora/Velmora"

// The main window on the session bus, through its generated adaptor.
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
