#pragma once

#include <QDialog>

#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

// Chooses which units the panels' lists offer, and whether a panel may convert between two units
// of one system. OK stores the choice and says so (units_changed); the window rebuilds itself.
class visible_units : public QDialog {
    Q_OBJECT

  public:
    explicit visible_units(QWidget *parent = nullptr, const char *name = nullptr,
                           bool modal = false, Qt::WindowFlags flags = {});

    QPushButton *pushButton23;
    QPushButton *pushButton23_3;
    QPushButton *pushButton23_5;
    QPushButton *pushButton23_4;
    QPushButton *pushButton23_6;
    QPushButton *pushButton23_2;
    QStackedWidget *units_stack;
    QCheckBox *two_way_check;
    QLabel *textLabel1_3_2;
    QPushButton *ok;
    QPushButton *cancel;

    // One box per unit, named like its visibility key, in catalogue order.
    std::vector<QCheckBox *> unit_checks;

  signals:
    void units_changed();

  public slots:
    void show_area();
    void show_speed();
    void show_temperature();
    void show_volume();
    void show_mass();
    void show_distance();
    void accept() override;

  protected slots:
    void languageChange();

  private:
    void load();
};
