#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Escape in the window starts afresh, except that Escape closing an open list or completion only
// closes it. A list's popup closes itself on the Escape that the window's shortcut then also
// sees, as the key goes on to the popup's parents: so the key is noted while the popup is still
// open, for that one key event.
class escape_key : public QObject {
    Q_OBJECT

  public:
    escape_key(QWidget *window, std::function<void()> start_afresh);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void pressed();

    std::function<void()> start_afresh_;
    // The Escape being handled arrived while a list or completion was open.
    bool for_popup_ = false;
    const QEvent *event_ = nullptr;
    quint64 timestamp_ = 0;
};
