#pragma once

// The arithmetic of a conversion, without widgets: a value times the source unit's size divided
// by the target unit's size (both in the category's reference unit), or a temperature through
// its formulas. Every panel converts through convert().

#include "catalogue.h"

#include <QString>

#include <optional>
#include <vector>

namespace units {

// The conversion of `value` from a unit in the box on `source_side` into a unit in the other box;
// nothing when either text is no unit of the category in its box.
std::optional<double> convert(Category category, Side source_side, const QString &source_unit,
                              const QString &target_unit, double value,
                              const std::vector<CustomUnit> &custom = {});

// Temperatures by their exact definitions: K = °C + 273.15, °F = °C × 9/5 + 32,
// °R = °F + 459.67, °Ré = °C × 4/5. Nothing for a name that is no temperature scale.
std::optional<double> to_celsius(const QString &scale, double value);
std::optional<double> from_celsius(const QString &scale, double celsius);

inline Side other_side(Side side) {
    return side == Side::English ? Side::Metric : Side::English;
}

} // namespace units
