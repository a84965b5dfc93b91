#include "escape_key.h"

#include "unit_lists.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

escape_key::escape_key(QWidget *window, const std::vector<QComboBox *> &boxes,
                       std::function<void()> start_afresh)
    : QObject(window), start_afresh_(std::move(start_afresh)) {
    auto *key = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    connect(key, &QShortcut::activated, this, [this] { start_afresh_(); });
    // Each list is made when first opened; its view takes the filter then.
    for (QComboBox *box : boxes) {
        if (auto *unit_list = qobject_cast<unit_box *>(box))
            unit_list->set_popup_key_filter(this);
        else
            box->view()->installEventFilter(this);
    }
}

bool escape_key::eventFilter(QObject *watched, QEvent *event) {
    // The list claims Escape as its own key, then closes on it as it always does.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
