#include "every_unit.h"

namespace units {

std::vector<UnitAnswer> answers_in_every_unit(Category category, const SourceValue &value,
                                              const QStringList &units,
                                              const PanelOptions &options) {
    // The value as a panel would have read it, in its own unit.
    ValueReading reading;
    reading.exact = value.value;
    std::vector<UnitAnswer> rows;
    rows.reserve(std::size_t(units.size()));
    for (const QString &unit : units) {
        // Every unit is a target from the English box into the metric one, where every catalogue
        // unit is known; the answer is written as a panel writes it.
        const std::optional<ConvertedAnswer> converted = converted_answer(
            category, Side::English, QString(), reading, value.unit, unit, options);
        if (!converted)
            continue;
        UnitAnswer row;
        row.unit = unit;
        row.name = shown_name(category, unit);
        row.source = unit == value.unit;
        row.text = converted->text;
        row.copy_text = converted->with_unit;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<UnitAnswer> phrase_answer_rows(const PhraseAnswer &answer) {
    std::vector<UnitAnswer> rows;
    for (const PhraseLine &line : answer.lines)
        rows.push_back(
            {line.unit, shown_name(answer.category, line.unit), line.text, line.with_unit, false});
    return rows;
}

} // namespace units
