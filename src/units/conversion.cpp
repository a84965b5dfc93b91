#include "conversion.h"

namespace units {

namespace {

struct TemperatureScale {
    const char *name;
    double (*to_celsius)(double);
    double (*from_celsius)(double);
};

// Divisions by 9 and 5 rather than products with rounded factors such as 1.8 or 0.5556.
// clang-format off
const TemperatureScale temperature_scales[] = {
    {"Celsius",    [](double v) { return v; },                           [](double c) { return c; }},
    {"Fahrenheit", [](double v) { return (v - 32) * 5 / 9; },            [](double c) { return c * 9 / 5 + 32; }},
    {"Kelvin",     [](double v) { return v - 273.15; },                  [](double c) { return c + 273.15; }},
    {"Rankine",    [](double v) { return (v - 491.67) * 5 / 9; },        [](double c) { return c * 9 / 5 + 491.67; }},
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
        const std::optional<double> celsius = to_celsius(source_unit, value);
        return celsius ? from_celsius(target_unit, *celsius) : std::nullopt;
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
