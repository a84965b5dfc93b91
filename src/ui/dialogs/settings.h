#pragma once

#include "catalogue.h"

#include <QDialog>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QLabel;
class QPushButton;

// The settings dialog: three options, and the doors to the unit dialogs. OK stores the options;
// Cancel, Escape and the title bar's close discard them. It says what changed through its
// signals; the window that opened it decides what follows.
class settings : public QDialog {
    Q_OBJECT

  public:
    explicit settings(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                      Qt::WindowFlags flags = {});

    QCheckBox *on_top_check;
    QCheckBox *save_contents_check;
    QCheckBox *feet_and_inches_check;
    // How the inches of feet and inches are written: decimals or a fraction's denominator.
    QLabel *inch_fraction_label;
    QComboBox *inch_fraction;
    QPushButton *visible_units_button;
    QPushButton *find_unit_button;
    QPushButton *cancel_button;
    QPushButton *ok_button;
    QPushButton *custom_units_button;
  signals:
    // "Always on Top" was switched on or off and stored.
    void stay_on_top_changed(bool on_top);
    // Find Unit chose a unit to show in its panel.
    void unit_chosen(units::Category category, const QString &unit);
    // Visible Units stored another choice of units.
    void visible_units_changed();
    // Custom Units added or deleted a unit.
    void custom_units_changed();

  public slots:
    void on_top_function();
    void show_find_unit();
    void show_visible_units();
    void show_custom_units();
    // OK: the options are stored and take effect.
    void apply();
    void closeEvent(QCloseEvent *event) override;

  protected slots:
    void languageChange();

  private:
    void load();
};
