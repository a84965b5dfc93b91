#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QComboBox;
class QWidget;

// Escape in the window starts afresh, except that Escape on an open unit list only closes it.
// The list's own view takes that key before any shortcut of the window can see it.
class escape_key : public QObject {
    Q_OBJECT

  public:
    escape_key(QWidget *window, const std::vector<QComboBox *> &boxes,
               std::function<void()> start_afresh);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    std::function<void()> start_afresh_;
};
