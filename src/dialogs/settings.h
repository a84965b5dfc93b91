#pragma once

#include <QDialog>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QLabel;
class QPushButton;
class velmora;

// The settings dialog: three options, and the doors to the unit dialogs. OK and the close control
// save; Cancel and Escape discard.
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
    // The window the options act on; the visible-units dialog moves it to the window it builds.
    velmora *main_window;

    // The stored inch denominator (2 to 64), or 0 for decimals.
    static int stored_inch_denominator();

  public slots:
    virtual void on_top_function();
    virtual void show_find_unit();
    virtual void show_visible_units();
    virtual void show_custom_units();
    // OK: the options are stored and take effect.
    void apply();
    void closeEvent(QCloseEvent *event) override;

  protected slots:
    virtual void languageChange();

  private:
    void load();
};
