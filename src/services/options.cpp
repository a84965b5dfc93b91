/*
 * Turns each option into a key and a value in the settings store, and decides what a missing,
 * unreadable or out-of-range value means. The setters write what they are given unchecked, so
 * range checks sit in the getters, where they also cover a file edited by hand. Keys for unit
 * visibility are not listed but made from the catalogue's unit names, once, and looked up by a
 * row's position in the table. The stored choices, the first-run defaults and the order of units
 * all rest on those same keys.
 */
#include "options.h"

#include "custom_unit_records.h"

#include <QSet>

#include <algorithm>
#include <iterator>

namespace {

// These strings are the file's format: change one and the value users already have under it is no
// longer found. Some differ from the option they serve, such as installation_date for the last
// update check.
const QString on_top_key = QStringLiteral("on_top_check");
const QString save_display_key = QStringLiteral("save_contents_check");
const QString feet_and_inches_key = QStringLiteral("feet_and_inches_check");
const QString inch_fraction_key = QStringLiteral("inch_fraction");
const QString two_way_key = QStringLiteral("two_way_check");
const QString first_time_key = QStringLiteral("first_time");
const QString last_check_key = QStringLiteral("installation_date");
const QString precision_key = QStringLiteral("precision");
const QString custom_units_key = QStringLiteral("new_units");
const QString all_units_place_key = QStringLiteral("all_units_place");

// A category row whose word is "mass" gives mass_english_unit for the English side and
// mass_metric_unit for any other side.
QString unit_key(units::Category category, units::Side side) {
    return QString::fromLatin1(units::category_row(category).word) +
           (side == units::Side::English ? QLatin1String("_english_unit")
                                         : QLatin1String("_metric_unit"));
}

} // namespace

std::optional<bool> options::stored_on_top() const {
    return store_.stored_bool(on_top_key);
}

void options::set_on_top(bool on) {
    store_.write_bool(on_top_key, on);
}

bool options::keep_display() const {
    return store_.read_bool(save_display_key, false);
}

void options::set_keep_display(bool on) {
    store_.write_bool(save_display_key, on);
}

bool options::feet_and_inches() const {
    return store_.read_bool(feet_and_inches_key, false);
}

void options::set_feet_and_inches(bool on) {
    store_.write_bool(feet_and_inches_key, on);
}

const std::vector<int> &options::inch_denominators() {
    // This list is also the test for what inch_denominator() accepts, so a new fraction added here
    // becomes valid there too.
    static const std::vector<int> offered{0, 2, 4, 8, 16, 32, 64};
    return offered;
}

// Text that is no number becomes 0 through toInt(), and 0 is itself in the list, so it needs no
// separate check. A stored 16 is returned as 16, while 3 is a number but not offered and gives 0.
int options::inch_denominator() const {
    const int stored = store_.read_text(inch_fraction_key, QStringLiteral("0")).toInt();
    const std::vector<int> &offered = inch_denominators();
    return std::find(offered.begin(), offered.end(), stored) != offered.end() ? stored : 0;
}

void options::set_inch_denominator(int denominator) {
    store_.write_text(inch_fraction_key, QString::number(denominator));
}

// Missing is passed on rather than read as off, so the caller has to choose the default.
std::optional<bool> options::two_way() const {
    return store_.stored_bool(two_way_key);
}

void options::set_two_way(bool on) {
    store_.write_bool(two_way_key, on);
}

// A missing key or a stored "true" gives true; "false" gives false, and so does an unreadable
// value such as "maybe", because the key is there.
bool options::first_start() const {
    // A value that cannot be read is no reason to start over and overwrite the user's choices.
    return !store_.has(first_time_key) || store_.stored_bool(first_time_key).value_or(false);
}

// Stores false instead of removing the key, since a missing key would count as a first start
// again.
void options::set_first_start_done() {
    store_.write_bool(first_time_key, false);
}

QString options::last_update_check() const {
    return store_.read_text(last_check_key, QStringLiteral("    "));
}

void options::set_last_update_check(const QString &date) {
    store_.write_text(last_check_key, date);
}

std::optional<int> options::precision() const {
    bool read = false;
    // The flag is needed because toInt() returns 0 on failure, and 0 is a valid precision. Missing
    // text is read as empty, which fails to parse and so gives nothing.
    const int decimals = store_.read_text(precision_key, QString()).toInt(&read);
    if (!read || decimals < 0 || decimals > 8)
        return std::nullopt;
    return decimals;
}

// A number outside 0 to 8 would be written, but precision() would then read it as nothing.
void options::set_precision(int decimals) {
    store_.write_text(precision_key, QString::number(decimals));
}

std::optional<QRect> options::all_units_place() const {
    const QStringList numbers =
        store_.read_text(all_units_place_key, QString()).split(QLatin1Char(' '));
    // Missing text splits into one empty part and is turned away here. So is a doubled blank,
    // which adds an empty part and makes five.
    if (numbers.size() != 4)
        return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool read = false;
        values[i] = numbers[i].toInt(&read);
        if (!read)
            return std::nullopt;
    }
    // Only the size must be positive. The position may be negative, as it is on a screen to the
    // left of or above the main one.
    if (values[2] <= 0 || values[3] <= 0)
        return std::nullopt;
    return QRect(values[0], values[1], values[2], values[3]);
}

void options::set_all_units_place(const QRect &place) {
    // The order and the single blanks must match what all_units_place() splits and counts.
    store_.write_text(all_units_place_key, QStringLiteral("%1 %2 %3 %4")
                                               .arg(place.x())
                                               .arg(place.y())
                                               .arg(place.width())
                                               .arg(place.height()));
}

// The stored name is returned without a look in the catalogue, so it may be one that no unit has.
QString options::unit(units::Category category, units::Side side, const QString &fallback) const {
    return store_.read_text(unit_key(category, side), fallback);
}

void options::set_unit(units::Category category, units::Side side, const QString &unit) {
    store_.write_text(unit_key(category, side), unit);
}

std::optional<bool> options::unit_shown(const units::UnitRow &row) const {
    return store_.stored_bool(visibility_key(row));
}

// A readable stored choice wins; the first-run default decides only when there is none.
bool options::unit_visible(const units::UnitRow &row) const {
    return unit_shown(row).value_or(shown_at_first_run(row));
}

void options::set_unit_shown(const units::UnitRow &row, bool shown) {
    store_.write_bool(visibility_key(row), shown);
}

namespace {

QString key_made_from_name(const units::UnitRow &row) {
    const QString name = QString::fromUtf8(row.name);
    // Two keys were named otherwise: the volume ounce's apart from the mass ounce's, and the
    // cubic metre's in the plural.
    if (row.category == units::Category::Volume && name == QLatin1String("Ounces"))
        return QStringLiteral("fluid_ounces_check");
    // Without this case the rules below would give meter_three_check.
    if (name == QString::fromUtf8("Meter\u00b3"))
        return QStringLiteral("meters_three_check");
    QString key = name.toLower();
    key.replace(QChar(0x00b2), QLatin1String("_two"));
    key.replace(QChar(0x00b3), QLatin1String("_three"));
    // The blank and bracket are replaced together, before either alone: "Tons (UK)" becomes
    // tons_uk_check, where separate replacements would leave two underscores. The closing bracket
    // is simply dropped.
    key.replace(QLatin1String(" ("), QLatin1String("_"));
    key.replace(QLatin1Char('('), QLatin1Char('_'));
    key.replace(QLatin1Char('/'), QLatin1Char('_'));
    key.remove(QLatin1Char(')'));
    key.replace(QLatin1Char(' '), QLatin1Char('_'));
    return key + QLatin1String("_check");
}

} // namespace

QString options::visibility_key(const units::UnitRow &row) {
    // Made once for every row: a start reads and writes each key.
    static const QStringList keys = [] {
        QStringList made;
        for (const units::UnitRow &each : units::unit_table())
            made << key_made_from_name(each);
        return made;
    }();
    // The index is the row's distance from the start of the table, so `row` must be a reference
    // into unit_table() itself. A copy of a row would give a meaningless index. The keys are in
    // table order and are not made again, so the table must stay as it was at the first call.
    return keys[qsizetype(&row - units::unit_table().data())];
}

bool options::shown_at_first_run(const units::UnitRow &row) {
    // Entries must match the made keys letter for letter. Renaming a unit in the catalogue changes
    // its key, which would drop it from this set and also part it from the user's stored choice.
    static const QSet<QString> hidden = {"furlongs_check",
                                         "perches_two_check",
                                         "rods_two_check",
                                         "roods_check",
                                         "sections_check",
                                         "townships_us_check",
                                         "carats_check",
                                         "grains_check",
                                         "ounces_troy_check",
                                         "pounds_troy_check",
                                         "stones_check",
                                         "tons_uk_check",
                                         "centiliters_check",
                                         "deciliters_check",
                                         "kelvin_check",
                                         "rankine_check",
                                         "reaumur_check",
                                         "c_check",
                                         "centimeters_hour_check",
                                         "centimeters_min_check",
                                         "centimeters_sec_check",
                                         "feet_hour_check",
                                         "feet_min_check",
                                         "kilometers_min_check",
                                         "kilometers_sec_check",
                                         "knots_check",
                                         "mach_check",
                                         "meters_hour_check",
                                         "meters_min_check",
                                         "miles_min_check",
                                         "miles_sec_check",
                                         "barrels_check",
                                         "barrels_oil_check",
                                         "barrels_uk_check",
                                         "feet_three_check",
                                         "gallons_uk_check",
                                         "ounces_uk_check",
                                         "steres_check",
                                         "yard_three_check"};
    return !hidden.contains(visibility_key(row));
}

std::vector<const units::UnitRow *> options::units_in_key_order() {
    static const std::vector<const units::UnitRow *> order = [] {
        using units::Category;
        static constexpr Category pass[] = {Category::Volume,      Category::Area,
                                            Category::Distance,    Category::Mass,
                                            Category::Temperature, Category::Speed};
        // The rank is the category's place in `pass`: 0 for volume, 1 for area, up to 5 for speed.
        // The volume ounce gets 6, one past the end, which puts it after speed instead of among
        // the volumes.
        const auto rank = [](const units::UnitRow *row) {
            if (visibility_key(*row) == QLatin1String("fluid_ounces_check"))
                return int(std::size(pass));
            return int(std::find(std::begin(pass), std::end(pass), row->category) -
                       std::begin(pass));
        };
        std::vector<const units::UnitRow *> rows;
        // Only the panels' units are shown or hidden.
        for (const units::UnitRow &row : units::unit_table()) {
            if (units::has_panel(row.category))
                rows.push_back(&row);
        }
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const units::UnitRow *a, const units::UnitRow *b) {
                             // Rank decides first and the key only within one rank, so
                             // rods_two_check comes before roods_check when both are in one
                             // category. The pointers lead into the table itself, as
                             // visibility_key() requires.
                             if (rank(a) != rank(b))
                                 return rank(a) < rank(b);
                             return visibility_key(*a) < visibility_key(*b);
                         });
        return rows;
    }();
    return order;
}

QString options::custom_unit_records() const {
    return store_.read_text(custom_units_key, QString::fromLatin1(units::no_custom_units));
}

// Uses the same key and the same text for a missing value as custom_unit_records(). There is no
// plain setter for this key: reading the records and writing them back in two steps could lose
// records another program saved in between.
bool options::update_custom_unit_records(
    const std::function<std::optional<QString>(const QString &)> &change, QString &reason) {
    return store_.update_text(custom_units_key, QString::fromLatin1(units::no_custom_units), change,
                              reason);
}
