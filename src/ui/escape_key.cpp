#include "escape_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

escape_key::escape_key(QWidget *window, std::function<void()> start_afresh)
    : QObject(window), start_afresh_(std::move(start_afresh)) {
    auto *key = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    connect(key, &QShortcut::activated, this, &escape_key::pressed);
    qApp->installEventFilter(this);
}

void escape_key::pressed() {
    // The list has closed itself by now, so whether one was open was noted as the key arrived.
    const bool for_popup = for_popup_;
    for_popup_ = false;
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    else if (!for_popup)
        start_afresh_();
}

bool escape_key::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        const auto timestamp = static_cast<QKeyEvent *>(event)->timestamp();
        if (QApplication::activePopupWidget()) {
            for_popup_ = true;
            event_ = event;
            timestamp_ = timestamp;
        } else if (event != event_ || timestamp != timestamp_) {
            for_popup_ = false;
        }
    }
    return QObject::eventFilter(watched, event);
}
