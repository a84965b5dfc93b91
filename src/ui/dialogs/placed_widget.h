#pragma once

#include <QString>
#include <QWidget>

// The windows place their widgets at fixed pixel positions: one widget, named and placed.
template <typename Widget>
Widget *placed(QWidget *parent, const char *name, int x, int y, int width, int height) {
    auto *widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, width, height);
    return widget;
}
