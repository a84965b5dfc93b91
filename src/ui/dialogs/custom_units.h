#pragma once

#include "catalogue.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBox;
class QWidget;

// Where the user describes a unit of their own: "1 new unit =" a factor times an existing unit of
// the same category. Added units are offered by the next main window that is built.
class custom_units : public QDialog {
    Q_OBJECT

  public:
    explicit custom_units(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                          Qt::WindowFlags flags = {});

    QPushButton *pushButton18_2;
    QToolBox *toolBox1;
    QWidget *area_page;
    QLabel *textLabel2_7;
    QLabel *textLabel2_2_6;
    QLineEdit *new_area_name;
    QLineEdit *new_area_factor;
    QComboBox *old_area_name;
    QPushButton *delete_area;
    QPushButton *add_area;
    QWidget *distance_page;
    QLabel *textLabel2_6;
    QLabel *textLabel2_2_5;
    QLineEdit *new_distance_name;
    QLineEdit *new_distance_factor;
    QComboBox *old_distance_name;
    QPushButton *add_distance;
    QPushButton *delete_distance;
    QWidget *mass_page;
    QLabel *textLabel2_5;
    QLabel *textLabel2_2_4;
    QLineEdit *new_mass_name;
    QLineEdit *new_mass_factor;
    QComboBox *old_mass_name;
    QPushButton *add_mass;
    QPushButton *delete_mass;
    QWidget *temperature_page;
    QLabel *textLabel2_2_3;
    QLabel *textLabel2_4;
    QLineEdit *new_temperature_name;
    QLineEdit *new_temperature_factor;
    QComboBox *old_temperature_name;
    QPushButton *add_temperature;
    QPushButton *delete_temperature;
    QWidget *speed_page;
    QLabel *textLabel2_2_2;
    QLabel *textLabel2_3;
    QLineEdit *new_speed_name;
    QLineEdit *new_speed_factor;
    QComboBox *old_speed_name;
    QPushButton *add_speed;
    QPushButton *delete_speed;
    QWidget *volume_page;
    QLabel *textLabel2_2;
    QLabel *textLabel2;
    QLineEdit *new_volume_name;
    QLineEdit *new_volume_factor;
    QComboBox *old_volume_name;
    QPushButton *add_volume;
    QPushButton *delete_volume;

  signals:
    // A unit was added or deleted: the main window's lists follow at once.
    void custom_units_changed();

  public slots:
    void add_area_f();
    void add_distance_f();
    void add_mass_f();
    void add_temperature_f();
    void add_speed_f();
    void add_volume_f();
    void delete_area_f();
    void delete_distance_f();
    void delete_mass_f();
    void delete_temperature_f();
    void delete_speed_f();
    void delete_volume_f();

  protected slots:
    void languageChange();

  private:
    // The widgets of one category's page.
    struct Page {
        units::Category category;
        QWidget *page;
        QLabel *factor_label;
        QLabel *name_label;
        QLineEdit *name;
        QLineEdit *factor;
        QComboBox *base;
        QPushButton *add;
        QPushButton *remove;
        QComboBox *existing; // the category's custom units; choosing one fills the name
    };
    Page page(units::Category category) const;
    void add(units::Category category);
    void remove(units::Category category);
    void tell(const QString &text);
    void fit_to_font();
    // Lists each page's custom units, as stored now.
    void list_existing_units();
    // The six pages' widgets, by category, recorded as the pages are made.
    std::array<Page, units::panel_category_count> pages_{};
};
