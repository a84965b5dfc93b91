/*
 * Hands a phrase arriving over D-Bus to the first velmora found among the application's top-level
 * widgets.
 */
#include "window_bus.h"

#include "bus_names.h"
#include "velmora.h"
#include "window_bus_adaptor.h"

#include <QApplication>

window_bus::window_bus(QObject *parent) : QObject(parent) {
    // Freed with its parent, which it needs: QtDBus looks for adaptors among the registered
    // object's children.
    new window_bus_adaptor(this);
}

bool window_bus::publish(QDBusConnection bus) {
    // The object goes first, so a caller that sees the name can already reach it.
    return bus.isConnected() &&
           bus.registerObject(QString::fromLatin1(bus_names::window_path), this) &&
           bus.registerService(QString::fromLatin1(bus_names::window));
}

bool window_bus::Open(const QString &phrase) {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<velmora *>(widget);
        if (window)
            return window->open_phrase(phrase);
    }
    return false;
}
