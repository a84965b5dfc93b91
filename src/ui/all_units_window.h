#pragma once

#include "every_unit.h"
#include "phrase.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QTableView;
class all_units_model;

// A window beside the main one showing the value of the panel last typed in, in every visible
// unit of its panel. A row is copied with Ctrl+C or its menu ("3.11 Miles"); a double click or
// Enter chooses its unit in the panel's other box; Escape closes the window. It keeps its place
// and size from one run to the next. Above it, a phrase field answers any category Velmora knows
// ("3 bar", "1 h in min"), the panels' six and the others alike; Enter notes the answer.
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
    QLineEdit *phrase_field() const { return phrase_; }

    // How phrases are read: the panels' precision, feet and inches and custom units.
    void set_phrase_options(std::function<units::PhraseOptions()> options) {
        phrase_options_ = std::move(options);
    }
    // The phrase typed into the field and answered, the field focused.
    void ask(const QString &phrase);
    // The rows show a phrase's answer, not a panel's value.
    bool showing_phrase() const { return showing_phrase_; }

  signals:
    // The untranslated name of the unit a row chose.
    void unit_chosen(const QString &unit);
    // A phrase's answer as the display notes it ("1 Hour = 60.00 Minutes").
    void line_noted(const QString &line);
    // The phrase field was emptied: the panel's value is shown again.
    void phrase_cleared();

  protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void place_beside(QWidget *main_window);
    void copy_current_row();
    void choose_current_row();
    units::PhraseAnswer answer_phrase(const QString &phrase);

    QLineEdit *phrase_;
    std::function<units::PhraseOptions()> phrase_options_;
    bool showing_phrase_ = false;
    QLabel *heading_;
    QTableView *view_;
    all_units_model *model_;
};
