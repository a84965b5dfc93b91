#include "theme_icon.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <functional>

namespace theme_icon {

namespace {

QIcon themed(const char *name, const std::function<void(QPainter &)> &draw) {
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    if (!icon.isNull())
        return icon;
    // Drawn on a 16-unit grid, at two sizes so that it stays sharp on larger screens.
    QIcon drawn;
    for (const int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 16.0, size / 16.0);
        painter.setPen(QPen(QApplication::palette().color(QPalette::ButtonText), 1.2));
        draw(painter);
        painter.end();
        drawn.addPixmap(pixmap);
    }
    return drawn;
}

} // namespace

QIcon copy() {
    return themed("edit-copy", [](QPainter &painter) {
        // Two sheets, one over the other.
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(2.5, 2.5, 8, 9), 1, 1);
        painter.setBrush(QApplication::palette().color(QPalette::Button));
        painter.drawRoundedRect(QRectF(5.5, 5.5, 8, 9), 1, 1);
    });
}

QIcon clear() {
    return themed("edit-clear", [](QPainter &painter) {
        // A cross: the display emptied.
        painter.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        painter.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    });
}

} // namespace theme_icon
