/*
 * Builds the options dialog at fixed pixel positions, stretches it where captions need more room,
 * and carries values between its widgets and the stored options. The constructor sets the order:
 * widgets, captions, measuring, connections, then load() to show the stored values. After that,
 * edits live only in the widgets until OK runs apply(), which writes them back. The unit dialogs
 * open on top of this one, and their signals are passed on as its own, so the opener needs to
 * connect only here.
 */
#include "dialogs/settings.h"

#include "dialogs/custom_units.h"
#include "dialogs/find_unit.h"
#include "dialogs/fit_text.h"
#include "dialogs/visible_units.h"
#include "options.h"
#include "placed_widget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <iterator>

settings::settings(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags) {
    setModal(modal);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("settings"));

    on_top_check = placed<QCheckBox>(this, "on_top_check", 10, 10, 100, 20);
    save_contents_check = placed<QCheckBox>(this, "save_contents_check", 10, 40, 210, 20);
    feet_and_inches_check = placed<QCheckBox>(this, "feet_and_inches_check", 10, 70, 100, 20);
    inch_fraction_label = placed<QLabel>(this, "inch_fraction_label", 120, 70, 60, 20);
    inch_fraction = placed<QComboBox>(this, "inch_fraction", 184, 69, 80, 22);
    // Items carry the denominator as data and get their text from languageChange(). load() and
    // apply() go by the data, so a translated caption never affects what is stored.
    for (int denominator : options::inch_denominators())
        inch_fraction->addItem(QString(), denominator);
    inch_fraction_label->setBuddy(inch_fraction);
    visible_units_button = placed<QPushButton>(this, "visible_units_button", 20, 110, 100, 20);
    find_unit_button = placed<QPushButton>(this, "find_unit_button", 20, 140, 100, 20);
    cancel_button = placed<QPushButton>(this, "cancel_button", 260, 180, 70, 25);
    ok_button = placed<QPushButton>(this, "ok_button", 180, 180, 70, 25);
    custom_units_button = placed<QPushButton>(this, "custom_units_button", 20, 170, 100, 20);

    // Enter means OK, as in any dialog; the other buttons only answer their own click or Space.
    for (QPushButton *button :
         {visible_units_button, find_unit_button, cancel_button, custom_units_button})
        button->setAutoDefault(false);
    ok_button->setDefault(true);

    // Has to come before the fitting below, which measures the captions set here.
    languageChange();
    // A longer caption (a larger font, another language) widens its widget, and the dialog
    // grows with it; what fits stays where it always was.
    for (QCheckBox *option : {on_top_check, save_contents_check, feet_and_inches_check})
        fit_text::rightwards(option);
    // The inch choice follows the check box on its line.
    const int after_check = std::max(120, feet_and_inches_check->sizeHint().width() + 14);
    // The check box starts at x = 10, so + 14 leaves a gap of 4: a hint of 130 ends it at 140 and
    // puts the label at 144. Up to a hint of 106 the label stays at 120.
    inch_fraction_label->move(after_check, inch_fraction_label->y());
    fit_text::rightwards(inch_fraction_label);
    // right() is the last pixel inside the label, so + 5 leaves a gap of 4: a label at 120, 60
    // wide, puts the box at 184.
    inch_fraction->move(inch_fraction_label->geometry().right() + 5, inch_fraction->y());
    fit_text::rightwards(inch_fraction);
    // Cancel's starting right edge, 260 + 70; wider options can only push it outwards.
    int options_right = 330;
    for (QWidget *option :
         std::initializer_list<QWidget *>{on_top_check, save_contents_check, inch_fraction})
        options_right = std::max(options_right, option->geometry().right() + 1);
    int unit_buttons_right = 0;
    for (QPushButton *button : {visible_units_button, find_unit_button, custom_units_button}) {
        fit_text::rightwards(button);
        unit_buttons_right = std::max(unit_buttons_right, button->geometry().right() + 1);
    }
    // OK and Cancel keep the bottom right corner, clear of the unit-dialog buttons.
    for (QPushButton *button : {ok_button, cancel_button})
        button->resize(std::max(70, fit_text::needed_width(button)), button->height());
    // OK must fit between the unit buttons and Cancel, 5 pixels after the former and 10 before the
    // latter. With unit buttons ending at 200 and both buttons 70 wide, Cancel moves from 260 to
    // 200 + 5 + 70 + 10 = 285 and OK to 205.
    const int cancel_x = std::max(options_right - cancel_button->width(),
                                  unit_buttons_right + 5 + ok_button->width() + 10);
    cancel_button->move(cancel_x, cancel_button->y());
    ok_button->move(cancel_x - 10 - ok_button->width(), ok_button->y());
    resize(QSize(344, 218).expandedTo(minimumSizeHint()));
    fit_text::fit_heights(this);
    // Last, because it reads the final geometry of the children.
    fit_text::contain_children(this);

    connect(find_unit_button, &QPushButton::clicked, this, &settings::show_find_unit);
    connect(visible_units_button, &QPushButton::clicked, this, &settings::show_visible_units);
    connect(ok_button, &QPushButton::clicked, this, &settings::apply);
    connect(cancel_button, &QPushButton::clicked, this, &QDialog::reject);
    connect(custom_units_button, &QPushButton::clicked, this, &settings::show_custom_units);

    load();
}

void settings::languageChange() {
    setWindowTitle(tr("Settings"));
    on_top_check->setText(tr("Always on Top"));
    save_contents_check->setText(tr("Save contents of display on exit."));
    feet_and_inches_check->setText(tr("Feet+Inches"));
    inch_fraction_label->setText(tr("Inches as:"));
    inch_fraction->setItemText(0, tr("decimals"));
    // Item 0 is the decimals entry, so the fractions start at 1; a denominator of 16 reads "1/16".
    for (int i = 1; i < inch_fraction->count(); ++i)
        inch_fraction->setItemText(i,
                                   QStringLiteral("1/%1").arg(inch_fraction->itemData(i).toInt()));
    visible_units_button->setText(tr("Visible Units"));
    find_unit_button->setText(tr("Find Unit"));
    cancel_button->setText(tr("Cancel"));
    ok_button->setText(tr("OK"));
    custom_units_button->setText(tr("Custom Units"));
}

void settings::load() {
    const options stored;
    save_contents_check->setChecked(stored.keep_display());
    feet_and_inches_check->setChecked(stored.feet_and_inches());
    on_top_check->setChecked(stored.on_top());
    // findData() gives -1 for a denominator not in the list; max() turns that into item 0 rather
    // than an empty selection.
    inch_fraction->setCurrentIndex(std::max(0, inch_fraction->findData(stored.inch_denominator())));
}

// Only announces the switch; apply() sets the option before calling it.
void settings::on_top_function() {
    emit stay_on_top_changed(true);
}

void settings::show_find_unit() {
    find_unit dialog(this);
    // Signal to signal: the choice goes straight on to the opener, while exec() is still running
    // here.
    connect(&dialog, &find_unit::unit_chosen, this, &settings::unit_chosen);
    dialog.exec();
}

void settings::show_visible_units() {
    visible_units dialog(this);
    connect(&dialog, &visible_units::units_changed, this, &settings::visible_units_changed);
    dialog.exec();
}

void settings::show_custom_units() {
    custom_units dialog(this);
    connect(&dialog, &custom_units::custom_units_changed, this, &settings::custom_units_changed);
    dialog.exec();
}

void settings::closeEvent(QCloseEvent *event) {
    // The title bar's close button is Cancel: only OK keeps the options.
    event->accept();
}

void settings::apply() {
    options stored;
    // A missing key counts as a change either way, so the window is always re-created then.
    const std::optional<bool> was_on_top = stored.stored_on_top();
    // Acts only on a change: ticked with true stored does nothing, ticked with false stored sets
    // true, hides the dialog and emits true.
    if (on_top_check->isChecked()) {
        if (!was_on_top.value_or(false)) {
            stored.set_on_top(true);
            hide();
            on_top_function();
        }
    } else if (was_on_top.value_or(true)) {
        stored.set_on_top(false);
        hide();
        emit stay_on_top_changed(false);
    }
    // Written on every OK, changed or not, with no signal of their own.
    stored.set_keep_display(save_contents_check->isChecked());
    stored.set_feet_and_inches(feet_and_inches_check->isChecked());
    stored.set_inch_denominator(inch_fraction->currentData().toInt());
    // Needed even after hide() above, since it sets the dialog's result to Accepted.
    accept();
}
