#include "conversion.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace units {

namespace {

// A sum that cancels to within a few units in the last place of its terms is zero: 273.15 and
// 491.67 are not exact in binary, and what is left of them at absolute zero is no temperature.
double plus(double a, double b) {
    const double sum = a + b;
    return std::fabs(sum) <= 4 * DBL_EPSILON * std::max(std::fabs(a), std::fabs(b)) ? 0.0 : sum;
}

struct TemperatureScale {
    const char *name;
    double (*to_celsius)(double);
    double (*from_celsius)(double);
    bool absolute = false; // zero is absolute zero
};

// Divisions by 9 and 5 rather than products with rounded factors such as 1.8 or 0.5556.
// clang-format off
const TemperatureScale temperature_scales[] = {
    {"Celsius",    [](double v) { return v; },                           [](double c) { return c; }},
    {"Fahrenheit", [](double v) { return plus(v, -32) * 5 / 9; },        [](double c) { return plus(c * 9 / 5, 32); }},
    {"Kelvin",     [](double v) { return plus(v, -273.15); },            [](double c) { return plus(c, 273.15); },          true},
    {"Rankine",    [](double v) { return plus(v, -491.67) * 5 / 9; },    [](double c) { return plus(c * 9 / 5, 491.67); },  true},
    {"Reaumur",    [](double v) { return v * 5 / 4; },                   [](double c) { return c * 4 / 5; }},
};
// clang-format on

const TemperatureScale *temperature_scale(const QString &name) {
    for (const TemperatureScale &scale : temperature_scales) {
        if (name == QLatin1String(scale.name))
            return &scale;
    }
    return nullptr;
}

} // namespace

std::optional<double> to_celsius(const QString &scale, double value) {
    const TemperatureScale *found = temperature_scale(scale);
    return found ? std::optional<double>(found->to_celsius(value)) : std::nullopt;
}

std::optional<double> from_celsius(const QString &scale, double celsius) {
    const TemperatureScale *found = temperature_scale(scale);
    return found ? std::optional<double>(found->from_celsius(celsius)) : std::nullopt;
}

std::optional<double> convert(Category category, Side source_side, const QString &source_unit,
                              const QString &target_unit, double value,
                              const std::vector<CustomUnit> &custom) {
    if (category == Category::Temperature) {
        const TemperatureScale *from = temperature_scale(source_unit);
        const TemperatureScale *to = temperature_scale(target_unit);
        if (!from || !to)
            return std::nullopt;
        // A scale into itself, and between the two scales that start at absolute zero, is no
        // sum: through Celsius, 1e-20 K would come back as 0.
        if (from == to)
            return value;
        if (from->absolute && to->absolute) // Kelvin and Rankine: a Rankine degree is 5/9 K
            return std::strcmp(from->name, "Kelvin") == 0 ? value * 9 / 5 : value * 5 / 9;
        return to->from_celsius(from->to_celsius(value));
    }
    const std::optional<UnitFactors> from =
        lookup(category, source_side, Role::Source, source_unit, custom);
    const std::optional<UnitFactors> to =
        lookup(category, other_side(source_side), Role::Target, target_unit, custom);
    if (!from || !to)
        return std::nullopt;
    return value * from->size / to->size;
}

} // namespace units
