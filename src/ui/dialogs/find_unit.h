#pragma once

#include "catalogue.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QMouseEvent;
class QPushButton;

// Tells the user in which panel a unit is found: typing a unit's name completes it to an entry
// such as "Knots[SPEED]".
class find_unit : public QDialog {
    Q_OBJECT

  public:
    explicit find_unit(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                       Qt::WindowFlags flags = {});

    QLabel *textLabel1;
    QPushButton *pushButton18_2;
    QComboBox *units_box;
    // Says so when no unit's name holds what was typed.
    QLabel *no_match_label;
    // Puts the unit found into its panel in the main window.
    QPushButton *use_button;

  signals:
    // The person chose this unit (its untranslated name) to use in its panel.
    void unit_chosen(units::Category category, const QString &unit);

  public slots:
    void mousePressEvent(QMouseEvent *event) override;

  protected slots:
    void languageChange();

  private:
    void use_unit();
};
