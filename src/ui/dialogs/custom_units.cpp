/*
 * Builds a dialog with one tool box page per unit category, where the user adds units defined as a
 * factor times an existing unit, or deletes them by name. The constructor makes the pages and
 * records their widgets by category; the later steps reach them through that table, so it must be
 * filled before texts are set, sizes fitted or signals connected. The per-category slots lead to
 * one shared add and one shared remove, which change the stored records through the options, then
 * refresh the lists, emit the change signal and report the outcome in a message box.
 */
#include "dialogs/custom_units.h"

#include "custom_unit_records.h"
#include "dialogs/fit_text.h"
#include "image_source_factory.h"
#include "options.h"
#include "placed_widget.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBox>

#include <initializer_list>

using units::Category;

namespace {

// Positions of a page's widgets: label and field rows, then the two buttons.
struct PageLayout {
    int left;      // the labels' x
    int name_y;    // the name row
    int factor_y;  // the factor row
    int buttons_y; // Add and Delete
};

// Finds the category whose word equals the given one. A word that matches no row yields Area, so a
// page made with a misspelt word would take over the area page's slot in pages_.
Category category_of(const QByteArray &word) {
    for (const units::CategoryRow &row : units::panel_categories()) {
        if (word == row.word)
            return row.category;
    }
    return Category::Area;
}

} // namespace

custom_units::custom_units(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags) {
    setModal(modal);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("custom_units"));
    setWindowIcon(image_source_factory::shown(QStringLiteral("icon1.png")));

    pushButton18_2 = placed<QPushButton>(this, "pushButton18_2", 290, 310, 70, 25);
    // Tall enough that a page shows its buttons below the six item headers.
    toolBox1 = placed<QToolBox>(this, "toolBox1", 0, 0, 380, 300);
    toolBox1->setFrameShape(QFrame::NoFrame);

    // Each page: labels, fields, list and buttons at the page's positions.
    auto make_page = [this](const char *page_name, const char *factor_label, const char *name_label,
                            const char *word, PageLayout at, QWidget *&page, QLabel *&factor_text,
                            QLabel *&name_text, QLineEdit *&new_name, QLineEdit *&new_factor,
                            QComboBox *&old_name, QPushButton *&add_button,
                            QPushButton *&delete_button, const char *title) {
        // The page, its labels, fields and buttons are handed back through reference parameters,
        // which set the dialog's public members. Several share a type, so swapping two arguments,
        // such as the add and delete buttons, would still compile.
        page = new QWidget(toolBox1);
        page->setObjectName(QString::fromLatin1(page_name));
        // The word makes the object names: "area" gives new_area_name, new_area_factor,
        // old_area_name, existing_area_units, add_area and delete_area. It also picks the category
        // below, so it has to match a category row's word.
        const QByteArray w(word);
        name_text = placed<QLabel>(page, name_label, at.left, at.name_y, 90, 20);
        new_name = placed<QLineEdit>(page, ("new_" + w + "_name").constData(), at.left + 90,
                                     at.name_y, 110, 20);
        factor_text = placed<QLabel>(page, factor_label, at.left, at.factor_y, 70, 20);
        // Wide enough for a factor of twelve digits; the unit list follows it.
        new_factor = placed<QLineEdit>(page, ("new_" + w + "_factor").constData(), at.left + 70,
                                       at.factor_y, 95, 20);
        // The width is what remains up to x 368, so the right edge is the same on each page: a
        // left of 60 gives x 230 and width 138, a left of 70 gives x 240 and width 128.
        old_name = placed<QComboBox>(page, ("old_" + w + "_name").constData(), at.left + 170,
                                     at.factor_y, 368 - (at.left + 170), 20);
        // This list has no member of its own; the other methods reach it through the page's entry
        // in pages_.
        auto *existing = placed<QComboBox>(page, ("existing_" + w + "_units").constData(), at.left,
                                           at.buttons_y, 120, 20);
        add_button = placed<QPushButton>(page, ("add_" + w).constData(), at.left + 130,
                                         at.buttons_y, 70, 20);
        delete_button = placed<QPushButton>(page, ("delete_" + w).constData(), at.left + 210,
                                            at.buttons_y, 70, 20);
        toolBox1->addItem(page, QString::fromLatin1(title));
        const Category category = category_of(w);
        // Stored last, once the reference parameters point to the new widgets, because the entry
        // copies the pointers. The values follow the order of the fields in Page, where the factor
        // label comes before the name label.
        pages_[std::size_t(category)] = {category,      page,       factor_text, name_text,
                                         new_name,      new_factor, old_name,    add_button,
                                         delete_button, existing};
    };
    // The four numbers are left, name row, factor row and button row. Here the labels start at x
    // 60, the name row is at y 30, the factor row at y 60 and the buttons at y 100.
    make_page("area_page", "textLabel2_7", "textLabel2_2_6", "area", {60, 30, 60, 100}, area_page,
              textLabel2_7, textLabel2_2_6, new_area_name, new_area_factor, old_area_name, add_area,
              delete_area, "Area");
    make_page("distance_page", "textLabel2_6", "textLabel2_2_5", "distance", {70, 26, 56, 100},
              distance_page, textLabel2_6, textLabel2_2_5, new_distance_name, new_distance_factor,
              old_distance_name, add_distance, delete_distance, "Distance");
    make_page("mass_page", "textLabel2_5", "textLabel2_2_4", "mass", {60, 30, 60, 100}, mass_page,
              textLabel2_5, textLabel2_2_4, new_mass_name, new_mass_factor, old_mass_name, add_mass,
              delete_mass, "Mass");
    make_page("temperature_page", "textLabel2_4", "textLabel2_2_3", "temperature",
              {60, 30, 60, 100}, temperature_page, textLabel2_4, textLabel2_2_3,
              new_temperature_name, new_temperature_factor, old_temperature_name, add_temperature,
              delete_temperature, "Temperature");
    make_page("speed_page", "textLabel2_3", "textLabel2_2_2", "speed", {60, 20, 50, 90}, speed_page,
              textLabel2_3, textLabel2_2_2, new_speed_name, new_speed_factor, old_speed_name,
              add_speed, delete_speed, "Speed");
    make_page("volume_page", "textLabel2", "textLabel2_2", "volume", {60, 20, 50, 90}, volume_page,
              textLabel2, textLabel2_2, new_volume_name, new_volume_factor, old_volume_name,
              add_volume, delete_volume, "Volume");

    // Texts come first, since the fitting measures them. The users' units are listed only at the
    // end of the constructor, so the fitting measures the list with its placeholder and not with
    // the longest unit name.
    languageChange();
    fit_to_font();

    connect(add_area, &QPushButton::clicked, this, &custom_units::add_area_f);
    connect(delete_area, &QPushButton::clicked, this, &custom_units::delete_area_f);
    connect(add_distance, &QPushButton::clicked, this, &custom_units::add_distance_f);
    connect(delete_distance, &QPushButton::clicked, this, &custom_units::delete_distance_f);
    connect(add_mass, &QPushButton::clicked, this, &custom_units::add_mass_f);
    connect(delete_mass, &QPushButton::clicked, this, &custom_units::delete_mass_f);
    connect(add_temperature, &QPushButton::clicked, this, &custom_units::add_temperature_f);
    connect(delete_temperature, &QPushButton::clicked, this, &custom_units::delete_temperature_f);
    connect(add_speed, &QPushButton::clicked, this, &custom_units::add_speed_f);
    connect(delete_speed, &QPushButton::clicked, this, &custom_units::delete_speed_f);
    connect(add_volume, &QPushButton::clicked, this, &custom_units::add_volume_f);
    connect(delete_volume, &QPushButton::clicked, this, &custom_units::delete_volume_f);
    // Close closes the dialog, like the window's own close control.
    connect(pushButton18_2, &QPushButton::clicked, this, &QWidget::close);
    // Enter in a page's fields adds that page's unit; it never closes the dialog.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);
    for (const units::CategoryRow &row : units::panel_categories()) {
        const Page widgets = page(row.category);
        for (QLineEdit *field : {widgets.name, widgets.factor})
            connect(field, &QLineEdit::returnPressed, widgets.add, &QPushButton::click);
        QComboBox *existing = widgets.existing;
        QLineEdit *name = widgets.name;
        // textActivated comes from a choice by the user, not from changes made in code, so
        // refilling the list leaves the name field alone. Delete reads that field, which is how
        // choosing a unit here prepares its deletion.
        connect(existing, &QComboBox::textActivated, name, &QLineEdit::setText);
    }
    list_existing_units();
}

void custom_units::fit_to_font() {
    // At the default font everything stands where it always has. A larger font first moves a
    // label's start to the left; what still does not fit moves the fields after it to the
    // right, and the tool box and the dialog grow until every page shows all of its controls.
    int page_width = 0;
    int page_height = 0;
    for (const units::CategoryRow &row : units::panel_categories()) {
        const Page widgets = page(row.category);
        // Widens a label that is still too narrow after the move to the left and pushes the
        // widgets after it along. A label of width 90 that needs 130 misses 40, so they move by
        // 44.
        const auto shift = [](QLabel *label, std::initializer_list<QWidget *> after) {
            fit_text::leftwards(label, 4);
            const int missing = label->sizeHint().width() - label->width();
            if (missing <= 0)
                return;
            label->resize(label->sizeHint().width(), label->height());
            // A little space between the caption and its field.
            for (QWidget *widget : after)
                widget->move(widget->x() + missing + 4, widget->y());
        };
        shift(widgets.name_label, {widgets.name});
        // Both the factor field and the unit list stand to the right of this label, so both move
        // by the same amount and keep their distance.
        shift(widgets.factor_label, {widgets.factor, widgets.base});
        // The list of the user's units, still empty, shows its whole placeholder; the buttons
        // follow it.
        QComboBox *existing = widgets.existing;
        // If the list needs 150 and has 120, it grows by 30 and both buttons move right by 30,
        // which keeps the gaps between the three.
        const int list_width = existing->sizeHint().width();
        if (list_width > existing->width()) {
            const int grow = list_width - existing->width();
            existing->resize(list_width, existing->height());
            for (QPushButton *button : {widgets.add, widgets.remove})
                button->move(button->x() + grow, button->y());
        }
        for (QPushButton *button : {widgets.add, widgets.remove})
            fit_text::rightwards(button);
        // Add may have grown over Delete, which then restarts just right of it. This has to follow
        // the widening of both buttons.
        if (widgets.remove->geometry().intersects(widgets.add->geometry()))
            widgets.remove->move(widgets.add->geometry().right() + 10, widgets.remove->y());
        // The largest extent over the pages counts, as they share one tool box. Only direct
        // children are measured: the inner widgets of a combo box have positions relative to that
        // box, not to the page.
        for (QWidget *child : widgets.page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            page_width = std::max(page_width, child->geometry().right() + 8);
            page_height = std::max(page_height, child->geometry().bottom() + 8);
        }
    }
    // The six item headers stand above the open page.
    int headers = 0;
    // The headers are found by the object name Qt gives them inside QToolBox. If nothing had that
    // name, headers would stay 0 and the height would allow for the page alone.
    for (QAbstractButton *header : toolBox1->findChildren<QAbstractButton *>(
             QStringLiteral("qt_toolbox_toolboxbutton"), Qt::FindDirectChildrenOnly))
        headers += header->sizeHint().height() + toolBox1->layout()->spacing();
    // Six headers of 30 with a spacing of 6 make 216; with a page height of 127 that is 343, which
    // replaces the minimum of 300. A page height of 80 would give 296, and 300 would stand.
    const int box_height = std::max(300, headers + page_height);
    const int box_width = std::max(380, page_width);
    toolBox1->resize(box_width, box_height);
    fit_text::rightwards(pushButton18_2);
    // Placed from the final box size, after the button's own width is settled. A box 460 wide and
    // 343 high with a button 90 wide puts it at x 360, y 353.
    pushButton18_2->move(std::max(290, box_width - 10 - pushButton18_2->width()),
                         std::max(310, box_height + 10));
    resize(QSize(373, 346).expandedTo(minimumSizeHint()));
    fit_text::fit_heights(this);
    fit_text::contain_children(this);
}

// Sets the visible texts and refills the base unit lists. It goes through pages_, so it can run
// only after the pages are made.
void custom_units::languageChange() {
    setWindowTitle(tr("Custom Units"));
    pushButton18_2->setText(tr("Close"));
    for (const units::CategoryRow &row : units::panel_categories()) {
        const Page widgets = page(row.category);
        toolBox1->setItemText(toolBox1->indexOf(widgets.page), units::shown_title(row));
        widgets.factor_label->setText(tr("1 new unit ="));
        widgets.name_label->setText(tr("Name of the unit:"));
        widgets.add->setText(tr("Add"));
        widgets.remove->setText(tr("Delete"));
        // Emptied first so that a repeated call doesn't double the entries; a base unit chosen
        // before is lost. The blank first entry carries no data, which add() reads as no unit
        // chosen.
        widgets.base->clear();
        widgets.base->addItem(QString());
        // Spelled as in the unit lists; the record keeps the stored spelling.
        for (const QString &choice : units::custom_base_choices(row.category))
            widgets.base->addItem(units::shown_name(row.category, units::custom_base_label(choice)),
                                  choice);
        widgets.base->setCurrentIndex(0);
        widgets.existing->setPlaceholderText(tr("Your units"));
        widgets.existing->setToolTip(tr("The units you added here; choose one to delete it."));
    }
}

// Returns a copy of the entry, but the pointers in it lead to the real widgets. A slot that was
// not filled would hold null pointers, since pages_ is value-initialised.
custom_units::Page custom_units::page(Category category) const {
    return pages_[std::size_t(category)];
}

// The message box is modal and returns only when dismissed, so callers do their other work before
// this call.
void custom_units::tell(const QString &text) {
    QMessageBox::information(this, tr("Custom Units"), text);
}

// Reads the store anew on each call, so the lists also pick up units that another running instance
// has written since.
void custom_units::list_existing_units() {
    const std::vector<units::CustomUnit> custom =
        units::read_custom_units(options().custom_unit_records());
    for (const units::CategoryRow &row : units::panel_categories()) {
        QComboBox *existing = page(row.category).existing;
        existing->clear();
        for (const units::CustomUnit &unit : custom) {
            // The text search is exact and case-sensitive by default, so a name stored twice in a
            // category is listed once, while names differing in case both appear.
            if (unit.category == row.category && existing->findText(unit.name) < 0)
                existing->addItem(unit.name);
        }
        // No current entry means the placeholder shows. Without this, the first unit added to the
        // emptied list would appear as chosen though the name field doesn't hold it.
        existing->setCurrentIndex(-1);
        existing->setEnabled(existing->count() > 0);
    }
}

// Checks the input, then writes the record, stopping with a message at the first check that fails.
// Nothing is written until the name, factor and base have passed.
void custom_units::add(Category category) {
    const Page widgets = page(category);
    // Refused before the fields are read, so the answer is the same whatever was typed.
    if (category == Category::Temperature) {
        tell(tr("Temperature scales differ by more than a factor, so a new temperature unit "
                "cannot be described here. Nothing was added."));
        return;
    }
    const QString name = widgets.name->text();
    const std::optional<QString> factor_text = units::typed_factor(widgets.factor->text());
    // Takes the item's data, the stored spelling, and not the text on display, which may be
    // translated.
    const QString base = widgets.base->currentData().toString();
    // Taken: a unit of the panel by its untranslated or its shown name, or one of the user's
    // own units as the store holds them now.
    const auto taken_in = [&](const QString &stored) {
        // If stored_name() turns the typed name into a different one, the name was a shown
        // spelling of a panel unit and counts as taken.
        bool taken = units::unit_names(category).contains(name) ||
                     units::stored_name(category, name) != name ||
                     (category == Category::Distance && name == QLatin1String("Angstroms"));
        for (const units::CustomUnit &unit : units::read_custom_units(stored))
            taken = taken || (unit.category == category && unit.name == name);
        return taken;
    };

    if (name.trimmed().isEmpty())
        return tell(tr("Please type a name for the new unit."));
    if (name.contains(QLatin1Char('9')))
        return tell(tr("A unit name cannot contain the digit 9. Please choose another name."));
    if (!factor_text)
        return tell(tr("Please type how many of the chosen unit make one new unit, as a "
                       "number greater than 0 (for example %1).")
                        .arg(QLocale().toString(2.5)));
    if (base.isEmpty())
        return tell(tr("Please choose the unit that the new unit is measured in."));

    // Read, checked and written under the store's lock: another Velmora adding a unit at the
    // same moment keeps its unit too, and "added" is said only once the store has it.
    bool taken = false;
    QString reason;
    const bool kept = options().update_custom_unit_records(
        [&](const QString &stored) -> std::optional<QString> {
            // The name is checked against the records handed to this callback, not against an
            // earlier read, so the check and the write see the same state. An empty result means
            // there is nothing to write.
            taken = taken_in(stored);
            if (taken)
                return std::nullopt;
            return units::with_record(stored,
                                      units::custom_record(category, name, *factor_text, base));
        },
        reason);
    // Tested before kept, because a taken name also ends without a write and would otherwise be
    // reported as a settings failure.
    if (taken)
        return tell(tr("There is already a unit called \"%1\" in this panel. Please choose "
                       "another name.")
                        .arg(name));
    if (!kept)
        return tell(
            tr("\"%1\" could not be added: the settings cannot be kept.\n%2").arg(name, reason));
    // The lists and the signal's receivers are brought up to date first, since the message below
    // holds this method until the user dismisses it.
    list_existing_units();
    emit custom_units_changed();
    tell(tr("\"%1\" was added to the %2 lists.")
             .arg(name, units::shown_title(units::category_row(category))));
}

// Deletes by the name in the name field, whether typed or filled in from the list. Unlike add(),
// it makes no exception for temperature.
void custom_units::remove(Category category) {
    const QString name = page(category).name->text();
    int removed = 0;
    QString reason;
    const bool kept = options().update_custom_unit_records(
        [&](const QString &stored) -> std::optional<QString> {
            // without_unit() reports through removed how many records it dropped. With 0 the
            // callback returns nothing, so unchanged records are not written back.
            const QString rest = units::without_unit(stored, category, name, removed);
            return removed == 0 ? std::nullopt : std::optional<QString>(rest);
        },
        reason);
    // Comes before the test of kept for the same reason as the taken name in add(): finding no
    // such unit also means that no write took place.
    if (removed == 0) {
        tell(tr("There is no custom unit called \"%1\" in this panel.").arg(name));
        return;
    }
    if (!kept) {
        tell(tr("\"%1\" could not be deleted: the settings cannot be kept.\n%2").arg(name, reason));
        return;
    }
    list_existing_units();
    emit custom_units_changed();
    tell(tr("\"%1\" was deleted from the %2 lists.")
             .arg(name, units::shown_title(units::category_row(category))));
}

// These slots take no arguments and just supply the category, so each page's button can be
// connected to its own.
void custom_units::add_area_f() {
    add(Category::Area);
}
void custom_units::add_distance_f() {
    add(Category::Distance);
}
void custom_units::add_mass_f() {
    add(Category::Mass);
}
// Ends in the refusal message of add(); the page's Add button is connected all the same, so
// pressing it explains why.
void custom_units::add_temperature_f() {
    add(Category::Temperature);
}
void custom_units::add_speed_f() {
    add(Category::Speed);
}
void custom_units::add_volume_f() {
    add(Category::Volume);
}
void custom_units::delete_area_f() {
    remove(Category::Area);
}
void custom_units::delete_distance_f() {
    remove(Category::Distance);
}
void custom_units::delete_mass_f() {
    remove(Category::Mass);
}
void custom_units::delete_temperature_f() {
    remove(Category::Temperature);
}
void custom_units::delete_speed_f() {
    remove(Category::Speed);
}
void custom_units::delete_volume_f() {
    remove(Category::Volume);
}
