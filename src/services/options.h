#pragma once

// The program's options, one named getter and setter per key of the settings file. The keys and
// the file's layout are those of every earlier version; all reading and writing of options goes
// through here.
//
// Booleans are read as the file writes them, "true" and "false", and also as "1" and "0", in any
// letter case and with blanks around; any other value counts as missing, so that a value the
// program cannot read never decides anything (the first start, a hidden unit).

#include "catalogue.h"
#include "settings_store.h"

#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class options {
  public:
    options() = default;
    options(const options &) = delete;
    options &operator=(const options &) = delete;

    // "Always on Top" (on_top_check); missing is off.
    std::optional<bool> stored_on_top() const;
    bool on_top() const { return stored_on_top().value_or(false); }
    void set_on_top(bool on);

    // Save the display on exit (save_contents_check); missing is off.
    bool keep_display() const;
    void set_keep_display(bool on);

    // Distance answers in feet as feet and inches (feet_and_inches_check); missing is off.
    bool feet_and_inches() const;
    void set_feet_and_inches(bool on);

    // The inches of those as fractions of this denominator (inch_fraction: 2 to 64), or 0 for
    // decimals, which is also what any other stored value means.
    int inch_denominator() const;
    void set_inch_denominator(int denominator);
    static const std::vector<int> &inch_denominators(); // 0 (decimals) first

    // Units of one system converted into each other too (two_way_check).
    std::optional<bool> two_way() const;
    void set_two_way(bool on);

    // Whether the next start is a first start (first_time): missing or true.
    bool first_start() const;
    void set_first_start_done();

    // The date of the last update check (installation_date), as QDate::toString(Qt::TextDate)
    // writes it; four blanks when missing.
    QString last_update_check() const;
    void set_last_update_check(const QString &date);

    // Decimals in the answers (precision): 0 to 8, or nothing when missing or unreadable.
    std::optional<int> precision() const;
    void set_precision(int decimals);

    // Where the "All units" window stood and how large it was (all_units_place: "x y width
    // height"); nothing when missing or unreadable.
    std::optional<QRect> all_units_place() const;
    void set_all_units_place(const QRect &place);

    // The unit a box showed last (<category>_english_unit, <category>_metric_unit).
    QString unit(units::Category category, units::Side side, const QString &fallback) const;
    void set_unit(units::Category category, units::Side side, const QString &unit);

    // Whether a catalogue unit is offered in the lists; nothing when missing.
    std::optional<bool> unit_shown(const units::UnitRow &row) const;
    // Whether it is offered, a missing key read as its first-run default (an administrator's
    // preset may hold only some keys).
    bool unit_visible(const units::UnitRow &row) const;
    void set_unit_shown(const units::UnitRow &row, bool shown);
    // The key of a unit's visibility, made from its name as the file has always had it:
    // "Kilometers/hour" is kilometers_hour_check, "Centimeters²" centimeters_two_check.
    static QString visibility_key(const units::UnitRow &row);
    // Whether a unit is in the lists on a first run: the rarer units are not.
    static bool shown_at_first_run(const units::UnitRow &row);
    // All units in the order a start visits their visibility keys: the volume panel first,
    // then area, distance, mass, temperature and speed, each alphabetically by key, and the
    // volume "Ounces", whose key came last, last.
    static std::vector<const units::UnitRow *> units_in_key_order();

    // The custom-unit records (new_units), and their locked read-modify-write.
    QString custom_unit_records() const;
    bool
    update_custom_unit_records(const std::function<std::optional<QString>(const QString &)> &change,
                               QString &reason);

    // See settings_store::can_keep.
    bool settings_kept(QString &reason) { return store_.can_keep(reason); }

  private:
    mutable settings_store store_;
};
