#include "theme_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <functional>
#include <optional>

namespace theme_icon {

namespace {

using Drawing = std::function<void(QPainter &)>;

// Drawn on a 16-unit grid, at two sizes so that it stays sharp on larger screens.
QIcon drawn(const Drawing &draw) {
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 16.0, size / 16.0);
        painter.setPen(QPen(QApplication::palette().color(QPalette::ButtonText), 1.2));
        draw(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The theme's icon of that name, else the drawing, chosen when the icon is first drawn: finding
// out whether the theme has it means reading the theme's whole index (a tenth of the window's
// start), which then happens once the window is on the screen, not before.
class themed_engine : public QIconEngine {
  public:
    themed_engine(QString name, Drawing draw) : name_(std::move(name)), draw_(std::move(draw)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        chosen().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return chosen().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return chosen().pixmap(size, scale, mode, state);
    }
    // Both the theme's icons and the drawing scale to any size asked for.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QString iconName() override { return name_; }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("velmora_themed"); }
    QIconEngine *clone() const override { return new themed_engine(*this); }

  private:
    const QIcon &chosen() {
        if (!chosen_) {
            const QIcon theme = QIcon::fromTheme(name_);
            chosen_ = theme.isNull() ? drawn(draw_) : theme;
        }
        return *chosen_;
    }

    QString name_;
    Drawing draw_;
    std::optional<QIcon> chosen_;
};

QIcon themed(const char *name, Drawing draw) {
    return QIcon(new themed_engine(QString::fromLatin1(name), std::move(draw)));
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
