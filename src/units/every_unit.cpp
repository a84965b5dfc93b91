#include "every_unit.h"

#include "conversion.h"
#include "value_entry.h"

#include <cmath>

namespace units {

std::vector<UnitAnswer> answers_in_every_unit(Category category, const SourceValue &value,
                                              const QStringList &units,
                                              const PanelOptions &options) {
    static const std::vector<CustomUnit> no_custom_units;
    const std::vector<CustomUnit> &custom =
        options.custom_units ? *options.custom_units : no_custom_units;
    const QString feet = QStringLiteral("Feet");
    const QString inches = QStringLiteral("Inches");
    std::vector<UnitAnswer> rows;
    rows.reserve(std::size_t(units.size()));
    for (const QString &unit : units) {
        const bool feet_and_inches =
            category == Category::Distance && options.feet_and_inches && unit == feet;
        // Every unit is a target from the metric box, where every catalogue unit is known.
        const std::optional<Exact> converted =
            convert(category, Side::English, value.unit, feet_and_inches ? inches : unit,
                    value.value, custom);
        const std::optional<UnitFactors> target =
            lookup(category, Side::Metric, Role::Target, unit, custom);
        if (!converted || !target)
            continue;
        UnitAnswer row;
        row.unit = unit;
        row.name = shown_name(category, unit);
        row.source = unit == value.unit;
        if (feet_and_inches) {
            row.text = with_decimal_mark(
                feet_inches_text(*converted, options.precision, options.inch_denominator),
                options.decimal_mark);
            row.copy_text = row.text;
        } else {
            row.text =
                with_decimal_mark(answer_text(*converted, options.precision), options.decimal_mark);
            row.copy_text = row.text + target_label(line_label(*target, is_one(row.text)));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace units
