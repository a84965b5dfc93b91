#pragma once

// The arithmetic of a conversion, without widgets and exactly: a value times the source unit's
// size divided by the target unit's size (both in the category's reference unit, both exact), or
// a temperature through its formulas with their exact coefficients. The second step of a number's
// path, between reading it (value_entry.h) and writing it (answer_text.h).

#include "catalogue.h"
#include "exact.h"

#include <QString>

#include <optional>
#include <vector>

namespace units {

// The conversion of `value` from a unit in the box on `source_side` into a unit in the other box;
// nothing when either text is no unit of the category in its box.
std::optional<Exact> convert(Category category, Side source_side, const QString &source_unit,
                             const QString &target_unit, const Exact &value,
                             const std::vector<CustomUnit> &custom = {});
// The same for a double, read as the decimal it was written as (exact_of_double); the answer is
// the nearest double.
std::optional<double> convert(Category category, Side source_side, const QString &source_unit,
                              const QString &target_unit, double value,
                              const std::vector<CustomUnit> &custom = {});

// The same with both units already looked up (lookup()), so that an answer that also needs the
// units' labels finds each unit once; nothing for a temperature scale that is none.
std::optional<Exact> convert(Category category, const QString &source_unit,
                             const UnitFactors &source, const QString &target_unit,
                             const UnitFactors &target, const Exact &value);

// Temperatures by their exact definitions: K = °C + 273.15, °F = °C × 9/5 + 32,
// °R = °F + 459.67, °Ré = °C × 4/5. Nothing for a name that is no temperature scale.
std::optional<Exact> to_celsius(const QString &scale, const Exact &value);
std::optional<Exact> from_celsius(const QString &scale, const Exact &celsius);

inline Side other_side(Side side) {
    return side == Side::English ? Side::Metric : Side::English;
}

} // namespace units
