#pragma once

// The unit catalogue: every category and every unit the converter knows, each with its one exact
// size and its usual symbols. One row per unit; everything else (unit lists, the visible-units
// and find-unit dialogs, the conversions) reads these rows.

#include "exact.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace units {

// The six categories the window's panels show come first; the others are answered wherever
// Velmora answers (phrases, the desktop search, All units, texts) but have no panel.
enum class Category {
    Distance,
    Area,
    Mass,
    Temperature,
    Speed,
    Volume,
    Time,
    Pressure,
    Energy,
    Power,
    FuelEconomy,
    Data,
    Angle,
    Frequency,
};
inline constexpr int panel_category_count = 6;
inline constexpr int category_count = 14;

constexpr bool has_panel(Category category) {
    return static_cast<int>(category) < panel_category_count;
}

// The two halves of a panel: the English (left) and metric (right) value field and unit box.
enum class Side { English, Metric };
// A side as an index into per-side pairs: English first.
constexpr std::size_t side_index(Side side) {
    return side == Side::English ? 0 : 1;
}

// Which box keeps a unit while two-way conversion is off.
enum class Home { English, Metric, Both };

// Names, labels, titles and find entries are English and language-neutral: they are what the
// settings, the custom-unit records and the lookups use. People read them translated (context
// "units"), through the shown_* functions below.
struct UnitRow {
    Category category;
    const char *name;  // in both boxes of the panel (UTF-8)
    const char *label; // in display lines; translated with plural forms (context "unit lines")
    // The unit's size in the category's reference unit (metre, square metre, kilogram, metre per
    // second, cubic metre), exactly as its published definition gives it; temperatures convert
    // by formulas.
    Ratio size;
    Home home;
    // The unit measures the reciprocal quantity: one of it is 1 / size reference units (litres
    // per 100 km against distance per volume). Zero then has no answer.
    bool inverse = false;
    // Usual symbols and other spellings, '|' between them (UTF-8); the same in every language.
    const char *symbols;
};

struct CategoryRow {
    Category category;
    const char *word;  // lower-case word used in widget names and custom-unit records
    const char *title; // "Distance"
    const char *tag;   // "DISTANCE", after a unit's name where units of all categories are listed
    bool linear;       // false: temperature, which converts by formulas
};

const std::vector<UnitRow> &unit_table();
// Every category, the panels' six first.
const std::array<CategoryRow, category_count> &category_table();
// The six the panels show.
std::span<const CategoryRow> panel_categories();
const CategoryRow &category_row(Category category);

// Units of one category in list order.
std::vector<const UnitRow *> units_of(Category category);
QStringList unit_names(Category category);

// The pair a panel starts with on a first run: its English and its metric unit.
struct UnitPair {
    const char *english;
    const char *metric;
};
UnitPair first_run_units(Category category);

// Units of one category as the lists show them: by their shown names, in the alphabetical order
// of the language in use.
std::vector<const UnitRow *> units_in_shown_order(Category category);
// Every unit of every category, likewise.
std::vector<const UnitRow *> all_units_in_shown_order();

// Whether one shown name comes before another in the lists: in the alphabetical order of the
// language in use, letter case aside. Made once for many comparisons.
class ShownOrder {
  public:
    ShownOrder();
    ~ShownOrder();
    ShownOrder(const ShownOrder &) = delete;
    ShownOrder &operator=(const ShownOrder &) = delete;
    bool operator()(const QString &a, const QString &b) const;
    // Sorts many names, each keyed once.
    void sort(QStringList &names) const;

  private:
    struct Collation;
    std::unique_ptr<Collation> collation_; // none for English: plain case-blind comparison
};

// The text as matching ignores them: without accents or case ("Mètres" and "metres" alike).
QString folded(const QString &text);

// One unit as chosen in one box.
struct UnitFactors {
    Exact size; // in the category's reference unit
    // As display lines show it: untranslated (line_label() translates it), or a custom unit's
    // own name.
    QString label;
    const char *note = nullptr; // the translator's note, for names two categories share
    bool label_translated = true;
    bool inverse = false; // see UnitRow::inverse
};

// A unit's label in a display line, in the language in use: its singular after a number that
// is one, through the translation's plural forms ("1 Kilometer", "2 Kilometers").
QString line_label(const UnitFactors &unit, bool one);

enum class Role { Source, Target };

// A unit the user described as a multiple of an existing unit of the same category.
struct CustomUnit {
    Category category;
    QString name;
    Exact factor; // 1 custom unit = factor × base, exactly as typed
    QString base;
};

// A box text that is a unit of the category, or nothing. Exact, case-sensitive match.
// The English distance box also accepts "Angstroms", as a target only.
std::optional<UnitFactors> lookup(Category category, Side side, Role role, const QString &text,
                                  const std::vector<CustomUnit> &custom = {});

QString unit_name(const UnitRow &row);

// In the language of the installed translation: a unit's name, a category's title and its tag.
QString shown_name(const UnitRow &row);
QString shown_title(const CategoryRow &row);
QString shown_tag(const CategoryRow &row);
// A unit name of the category as a person reads it; names the catalogue does not know (custom
// units) are the user's own and stay as they are.
QString shown_name(Category category, const QString &name);
// The untranslated name of the category's unit a person typed or chose by its shown name; any
// other text (an untranslated name, a custom unit) stays as it is.
QString stored_name(Category category, const QString &shown);

// The untranslated name of the category's unit that a box text names: the unit's name in any
// letter case, untranslated or in the language in use, or one of its symbols ("km", "°F", "fl oz").
// Nothing for any other text.
std::optional<QString> unit_named(Category category, const QString &text);
// A unit's symbols and other spellings, as the catalogue lists them.
QStringList unit_symbols(const UnitRow &row);

// Display-line labels: " Miles = " and " Miles".
inline QString source_label(const QString &label) {
    return QLatin1Char(' ') + label + " = ";
}
inline QString target_label(const QString &label) {
    return QLatin1Char(' ') + label;
}

} // namespace units
