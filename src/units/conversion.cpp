/*
 * Carries a number from one unit to another through three overloads of convert() that call one
 * another: the double one makes its value exact, the next looks up both units, and the last
 * calculates. Temperatures go through Celsius by a table of function pairs, while other categories
 * use the sizes in UnitFactors. A failed lookup or a calculation with no answer gives an empty
 * optional, which the outer overloads pass on.
 */
#include "conversion.h"

#include <cmath>

namespace units {

namespace {

struct TemperatureScale {
    const char *name;
    // GMP operators yield expression objects, so the table's lambdas wrap their arithmetic in
    // Exact(...): without that their return type would not fit this pointer. They must also
    // capture nothing.
    Exact (*to_celsius)(const Exact &);
    Exact (*from_celsius)(const Exact &);
    bool absolute = false; // zero is absolute zero
};

// Built from whole numbers because 273.15 as a double literal would already be rounded.
const Exact kelvin_zero = Exact(27315) / 100;  // 273.15
const Exact rankine_zero = Exact(49167) / 100; // 491.67
const Exact fahrenheit_zero = 32;

// clang-format off
const TemperatureScale temperature_scales[] = {
    {"Celsius",    [](const Exact &v) { return v; },                                      [](const Exact &c) { return c; }},
    {"Fahrenheit", [](const Exact &v) { return Exact((v - fahrenheit_zero) * 5 / 9); },   [](const Exact &c) { return Exact(c * 9 / 5 + fahrenheit_zero); }},
    {"Kelvin",     [](const Exact &v) { return Exact(v - kelvin_zero); },                 [](const Exact &c) { return Exact(c + kelvin_zero); },                 true},
    {"Rankine",    [](const Exact &v) { return Exact((v - rankine_zero) * 5 / 9); },      [](const Exact &c) { return Exact(c * 9 / 5 + rankine_zero); },        true},
    {"Reaumur",    [](const Exact &v) { return Exact(v * 5 / 4); },                       [](const Exact &c) { return Exact(c * 4 / 5); }},
};
// clang-format on

const TemperatureScale *temperature_scale(const QString &name) {
    for (const TemperatureScale &scale : temperature_scales) {
        // Case counts: "celsius" finds no scale.
        if (name == QLatin1String(scale.name))
            return &scale;
    }
    return nullptr;
}

} // namespace

std::optional<Exact> to_celsius(const QString &scale, const Exact &value) {
    const TemperatureScale *found = temperature_scale(scale);
    return found ? std::optional<Exact>(found->to_celsius(value)) : std::nullopt;
}

std::optional<Exact> from_celsius(const QString &scale, const Exact &celsius) {
    const TemperatureScale *found = temperature_scale(scale);
    return found ? std::optional<Exact>(found->from_celsius(celsius)) : std::nullopt;
}

std::optional<Exact> convert(Category category, const QString &source_unit,
                             const UnitFactors &source, const QString &target_unit,
                             const UnitFactors &target, const Exact &value) {
    // Tested before any size is looked at, so a scale's factors play no part. 212 Fahrenheit
    // becomes 100 Celsius, then 373.15 Kelvin.
    if (category == Category::Temperature) {
        const TemperatureScale *from = temperature_scale(source_unit);
        const TemperatureScale *to = temperature_scale(target_unit);
        if (!from || !to)
            return std::nullopt;
        return to->from_celsius(from->to_celsius(value));
    }
    // Guards every division by the target size below, since GMP aborts on a zero divisor.
    if (target.size == 0)
        return std::nullopt;
    if (!source.inverse && !target.inverse)
        return Exact(value * source.size / target.size);
    // Reciprocal units (litres per 100 km against miles per gallon): zero has no answer, and an
    // amount is turned over on the way into the reference unit or out of it.
    if (value == 0)
        return std::nullopt;
    const Exact reference =
        source.inverse ? Exact(1 / (value * source.size)) : Exact(value * source.size);
    // With both units inverse the two reciprocals cancel: 4 with sizes 1/2 and 1/4 gives the
    // reference 1/2, then 8.
    return target.inverse ? Exact(1 / (reference * target.size)) : Exact(reference / target.size);
}

std::optional<Exact> convert(Category category, Side source_side, const QString &source_unit,
                             const QString &target_unit, const Exact &value,
                             const std::vector<CustomUnit> &custom) {
    const std::optional<UnitFactors> from =
        lookup(category, source_side, Role::Source, source_unit, custom);
    const std::optional<UnitFactors> to =
        lookup(category, other_side(source_side), Role::Target, target_unit, custom);
    if (!from || !to)
        return std::nullopt;
    return convert(category, source_unit, *from, target_unit, *to, value);
}

std::optional<double> convert(Category category, Side source_side, const QString &source_unit,
                              const QString &target_unit, double value,
                              const std::vector<CustomUnit> &custom) {
    // A rational has no infinity or NaN, so this must come before exact_of_double().
    if (!std::isfinite(value))
        return std::nullopt;
    // The Exact argument selects the overload above; a double here would call this function again
    // without end.
    const std::optional<Exact> converted =
        convert(category, source_side, source_unit, target_unit, exact_of_double(value), custom);
    if (!converted)
        return std::nullopt;
    return to_double(*converted);
}

} // namespace units
