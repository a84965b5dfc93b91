#include "dialogs/visible_units.h"

#include "catalogue.h"
#include "dialogs/fit_text.h"
#include "options.h"
#include "placed_widget.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace {

const char *const page_names[] = {"WStackPage",   "WStackPage_2", "WStackPage_3",
                                  "WStackPage_4", "WStackPage_5", "WStackPage_6"};

// Pages in stack order: the page id is the category's position here.
const units::Category page_order[] = {units::Category::Area,  units::Category::Distance,
                                      units::Category::Mass,  units::Category::Temperature,
                                      units::Category::Speed, units::Category::Volume};

} // namespace

visible_units::visible_units(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags) {
    setModal(modal);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("visible_units"));

    pushButton23 = placed<QPushButton>(this, "pushButton23", 20, 20, 82, 25);
    pushButton23_3 = placed<QPushButton>(this, "pushButton23_3", 20, 60, 82, 25);
    pushButton23_5 = placed<QPushButton>(this, "pushButton23_5", 20, 100, 82, 25);
    pushButton23_4 = placed<QPushButton>(this, "pushButton23_4", 20, 140, 82, 25);
    pushButton23_6 = placed<QPushButton>(this, "pushButton23_6", 20, 180, 82, 25);
    pushButton23_2 = placed<QPushButton>(this, "pushButton23_2", 20, 220, 82, 25);

    units_stack = new QStackedWidget(this);
    units_stack->setObjectName(QStringLiteral("units_stack"));
    units_stack->setGeometry(120, 20, 440, 220);
    for (std::size_t page_id = 0; page_id < std::size(page_order); ++page_id) {
        auto *page = new QWidget(units_stack);
        page->setObjectName(QString::fromLatin1(page_names[page_id]));
        // Boxes run down columns of seven, in the order the unit lists show them: the
        // language's alphabetical order.
        int position = 0;
        for (const units::UnitRow *row : units::units_in_shown_order(page_order[page_id])) {
            auto *check = new QCheckBox(page);
            check->setObjectName(options::visibility_key(*row));
            check->setGeometry(10 + 110 * (position / 7), 10 + 30 * (position % 7), 79,
                               20); // widened to its name once named
            unit_checks.push_back(check);
            ++position;
        }
        units_stack->addWidget(page);
    }

    two_way_check = new QCheckBox(this);
    two_way_check->setObjectName(QStringLiteral("two_way_check"));
    two_way_check->setGeometry(20, 250, 160, 20);
    textLabel1_3_2 = new QLabel(this);
    textLabel1_3_2->setObjectName(QStringLiteral("textLabel1_3_2"));
    textLabel1_3_2->setGeometry(40, 270, 500, 20);
    textLabel1_3_2->setTextFormat(Qt::RichText);
    ok = placed<QPushButton>(this, "ok", 400, 310, 70, 25);
    cancel = placed<QPushButton>(this, "cancel", 480, 310, 70, 25);
    // Enter is OK wherever the focus is; the category buttons only switch pages.
    for (QPushButton *button : {pushButton23, pushButton23_3, pushButton23_5, pushButton23_4,
                                pushButton23_6, pushButton23_2, cancel})
        button->setAutoDefault(false);
    ok->setDefault(true);

    languageChange();
    // At the default font everything stands where it always has. A larger font widens the
    // category buttons, spaces the columns as far apart as the widest caption needs, and grows
    // the dialog by what that takes, instead of cutting captions off.
    int buttons_right = 102;
    for (QPushButton *button : {pushButton23, pushButton23_3, pushButton23_5, pushButton23_4,
                                pushButton23_6, pushButton23_2}) {
        fit_text::rightwards(button);
        buttons_right = std::max(buttons_right, button->geometry().right() + 1);
    }
    int widest = 0;
    for (QCheckBox *check : unit_checks)
        widest = std::max(widest, check->sizeHint().width());
    const int pitch = std::max(110, widest + 6);
    const int stack_x = std::max(120, buttons_right + 18);
    const int stack_width = std::max(440, 10 + 3 * pitch);
    units_stack->setGeometry(stack_x, 20, stack_width, 220);
    for (int page_id = 0; page_id < units_stack->count(); ++page_id) {
        int position = 0;
        for (QCheckBox *check : units_stack->widget(page_id)->findChildren<QCheckBox *>()) {
            const int column = position++ / 7;
            check->move(10 + pitch * column, check->y());
            fit_text::rightwards(check, 10 + pitch * (column + 1) - 4);
        }
    }
    const int grow = stack_x + stack_width - (120 + 440);
    ok->move(ok->x() + grow, ok->y());
    cancel->move(cancel->x() + grow, cancel->y());
    fit_text::rightwards(two_way_check, 554 + grow);
    // The explanation wraps onto a second line rather than being cut off.
    textLabel1_3_2->setWordWrap(true);
    const int explanation_width = 500 + grow;
    textLabel1_3_2->setGeometry(40, 270, explanation_width,
                                std::max(20, textLabel1_3_2->heightForWidth(explanation_width)));
    const int below_explanation = textLabel1_3_2->geometry().bottom() + 8;
    if (ok->y() < below_explanation) {
        ok->move(ok->x(), below_explanation);
        cancel->move(cancel->x(), below_explanation);
    }
    // Widened to their captions ("Aceptar"), Cancel keeps its right edge and OK stands clear of
    // it to its left, never under it.
    const int buttons_right_edge = cancel->geometry().right() + 1;
    fit_text::rightwards(ok);
    fit_text::rightwards(cancel);
    cancel->move(buttons_right_edge - cancel->width(), cancel->y());
    ok->move(std::min(ok->x(), cancel->x() - 10 - ok->width()), ok->y());
    resize(QSize(564 + grow, 345).expandedTo(minimumSizeHint()));
    fit_text::fit_heights(this);
    fit_text::contain_children(this);

    connect(pushButton23, &QPushButton::clicked, this, &visible_units::show_area);
    connect(pushButton23_3, &QPushButton::clicked, this, &visible_units::show_distance);
    connect(pushButton23_5, &QPushButton::clicked, this, &visible_units::show_mass);
    connect(pushButton23_4, &QPushButton::clicked, this, &visible_units::show_temperature);
    connect(pushButton23_6, &QPushButton::clicked, this, &visible_units::show_speed);
    connect(pushButton23_2, &QPushButton::clicked, this, &visible_units::show_volume);
    connect(ok, &QPushButton::clicked, this, &visible_units::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    load();
}

void visible_units::languageChange() {
    setWindowTitle(tr("Visible Units"));
    pushButton23->setText(tr("Area"));
    pushButton23_3->setText(tr("Distance"));
    pushButton23_5->setText(tr("Mass"));
    pushButton23_4->setText(tr("Temperature"));
    pushButton23_6->setText(tr("Speed"));
    pushButton23_2->setText(tr("Volume"));
    two_way_check->setText(tr("Enable two way conversion"));
    textLabel1_3_2->setText(
        tr("<p align=\"left\">(Use this feature if you, for example, want to convert from miles "
           "to feet, or from kilometers to meters.)</p>"));
    ok->setText(tr("OK"));
    cancel->setText(tr("Cancel"));
    // Each box is named by its unit's visibility key.
    for (QCheckBox *check : unit_checks) {
        for (const units::UnitRow &row : units::unit_table()) {
            if (check->objectName() == options::visibility_key(row))
                check->setText(units::shown_name(row));
        }
    }
}

void visible_units::load() {
    const options stored;
    // Missing keys read as the main window reads them, so that OK keeps what it shows.
    for (QCheckBox *check : unit_checks) {
        for (const units::UnitRow &row : units::unit_table()) {
            if (check->objectName() == options::visibility_key(row))
                check->setChecked(stored.unit_visible(row));
        }
    }
    two_way_check->setChecked(stored.two_way().value_or(true));
    units_stack->setCurrentIndex(0);
}

void visible_units::show_area() {
    units_stack->setCurrentIndex(0);
}
void visible_units::show_distance() {
    units_stack->setCurrentIndex(1);
}
void visible_units::show_mass() {
    units_stack->setCurrentIndex(2);
}
void visible_units::show_temperature() {
    units_stack->setCurrentIndex(3);
}
void visible_units::show_speed() {
    units_stack->setCurrentIndex(4);
}
void visible_units::show_volume() {
    units_stack->setCurrentIndex(5);
}

void visible_units::accept() {
    {
        options stored;
        for (QCheckBox *check : unit_checks) {
            for (const units::UnitRow &row : units::unit_table()) {
                if (check->objectName() == options::visibility_key(row))
                    stored.set_unit_shown(row, check->isChecked());
            }
        }
        stored.set_two_way(two_way_check->isChecked());
    }

    // Said while the dialog is still up: the window rebuilt under it keeps it in front.
    emit units_changed();
    QDialog::accept();
}
