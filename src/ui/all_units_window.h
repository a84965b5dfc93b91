#pragma once

#include "every_unit.h"

#include <QWidget>

#include <vector>

class QLabel;
class QTableView;
class all_units_model;

// A window beside the main one showing the value of the panel last typed in, in every visible
// unit of its panel. A row is copied with Ctrl+C or its menu ("3.11 Miles"); a double click or
// Enter chooses its unit in the panel's other box; Escape closes the window. It keeps its place
// and size from one run to the next.
class all_units_window : public QWidget {
    Q_OBJECT

  public:
    explicit all_units_window(QWidget *main_window);

    // The rows of one value, under a heading such as "5 Kilometers in every unit".
    void show_answers(const QString &heading, std::vector<units::UnitAnswer> rows);
    // No value to show: one line saying why, no rows.
    void show_message(const QString &message);

    QTableView *view() const { return view_; }
    QLabel *heading() const { return heading_; }

  signals:
    // The untranslated name of the unit a row chose.
    void unit_chosen(const QString &unit);

  protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void place_beside(QWidget *main_window);
    void copy_current_row();
    void choose_current_row();

    QLabel *heading_;
    QTableView *view_;
    all_units_model *model_;
};
