/*
 * Works out what a conversion panel shows after a change of value or unit, and whether the change
 * belongs to the entry before it. The side typed in last is the source, and the answer goes to the
 * other side. Changes pass through continue_entry(), then answer(), then noted(), in that order,
 * because the first compares with the entry state that the last one updates. Refreshing and
 * reading the source value leave that state alone.
 */
#include "panel_model.h"

#include "conversion.h"
#include "value_entry.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace units {

namespace {

const QString feet = QStringLiteral("Feet");
const QString inches = QStringLiteral("Inches");

// Returns a reference in both cases, so without a list it needs an empty one that outlives the
// call.
const std::vector<CustomUnit> &custom_of(const PanelOptions &options) {
    static const std::vector<CustomUnit> none;
    return options.custom_units ? *options.custom_units : none;
}

} // namespace

// Compares the text, not the number: "-1" and "+ 1" count as one, "1.0" does not. The extra sign
// tested is U+2212, the typographic minus.
bool is_one(QStringView text) {
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')) ||
        text.startsWith(QChar(0x2212)))
        text = text.mid(1).trimmed();
    return text == QLatin1String("1");
}

std::optional<ConvertedAnswer>
converted_answer(Category category, Side source_side, const QString &value_text,
                 const ValueReading &reading, const QString &source_unit,
                 const QString &target_unit, const PanelOptions &options) {
    if (!reading.exact)
        return std::nullopt;
    // Feet and inches are read in inches whatever the source box says.
    const bool from_inches = category == Category::Distance && reading.feet_inches_read;
    const QString &from_unit = from_inches ? inches : source_unit;
    const bool to_feet_and_inches =
        category == Category::Distance && options.feet_and_inches && target_unit == feet;
    // Each unit looked up once: its size for the arithmetic, its label for the line.
    const std::vector<CustomUnit> &custom = custom_of(options);
    // An answer in feet and inches is converted to inches, and feet_inches_text() then writes that
    // single figure in both units.
    const QString &to_unit = to_feet_and_inches ? inches : target_unit;
    const std::optional<UnitFactors> source =
        lookup(category, source_side, Role::Source, from_unit, custom);
    const std::optional<UnitFactors> target =
        lookup(category, other_side(source_side), Role::Target, to_unit, custom);
    if (!source || !target)
        return std::nullopt;
    const std::optional<Exact> value =
        convert(category, from_unit, *source, to_unit, *target, *reading.exact);
    if (!value)
        return std::nullopt;

    ConvertedAnswer answer;
    const QString typed = value_text.trimmed();
    answer.line = typed;
    // Feet and inches typed with their marks already show their units, so only the equals sign
    // follows.
    answer.line +=
        from_inches ? QStringLiteral(" = ") : source_label(line_label(*source, is_one(typed)));
    if (to_feet_and_inches) {
        answer.text =
            with_decimal_mark(feet_inches_text(*value, options.precision, options.inch_denominator),
                              options.decimal_mark);
        answer.with_unit = answer.text;
    } else {
        answer.text =
            with_decimal_mark(answer_text(*value, options.precision), options.decimal_mark);
        // The label goes by the answer as written, so a value that is written as 1 gets the label
        // for 1.
        answer.with_unit = answer.text + target_label(line_label(*target, is_one(answer.text)));
    }
    answer.line += answer.with_unit;
    return answer;
}

// True only when the same box goes on changing and its entry already has a line. The comparison is
// made before `entry_` is overwritten, and a different entry starts without a line.
bool PanelModel::continue_entry(Entry entry) {
    const bool same = entry_ && *entry_ == entry && entry_has_line_;
    if (!entry_ || !(*entry_ == entry))
        entry_has_line_ = false;
    entry_ = entry;
    return same;
}

std::optional<PanelAnswer> PanelModel::noted(PanelAnswer answer) {
    if (answer.line) {
        entry_has_line_ = true;
    } else if (answer.same_entry) {
        // Typing "12" notes a line, and emptying the box then takes it back. The flag is cleared
        // so that the next change does not take back a second one.
        answer.take_back_line = true;
        entry_has_line_ = false;
    }
    return answer;
}

std::optional<PanelAnswer> PanelModel::text_changed(Side side, const QString &text,
                                                    const PanelOptions &options) {
    // continue_entry() has to stand first: after a false left side it would be skipped, and the
    // entry would not be recorded.
    const bool same = continue_entry({Input::value, side}) && source_ == side;
    source_ = side;
    source_text_ = text;
    return noted(answer(options, same));
}

std::optional<PanelAnswer> PanelModel::unit_changed(Side side, const QString &unit,
                                                    const PanelOptions &options) {
    if (units_[index(side)] == unit)
        return std::nullopt;
    const Entry entry{Input::unit, side};
    // Kept only at the start of an entry and before the unit is overwritten: going from km through
    // miles to feet still remembers km.
    if (!entry_ || !(*entry_ == entry))
        unit_before_entry_ = units_[index(side)];
    units_[index(side)] = unit;
    const bool same = continue_entry(entry);
    if (!source_)
        return std::nullopt;
    PanelAnswer result = answer(options, same);
    // Back at the unit the box showed before: nothing was chosen, so nothing is noted.
    if (unit == unit_before_entry_)
        result.line.reset();
    // With the line removed, noted() takes back one noted earlier in this entry, as when a unit is
    // changed and changed back.
    return noted(result);
}

void PanelModel::carry_source(Side side, const QString &text) {
    finish_entry();
    source_ = side;
    source_text_ = text;
}

std::optional<PanelAnswer> PanelModel::refreshed(const PanelOptions &options) const {
    if (!source_)
        return std::nullopt;
    // Does not pass through noted(), so a refresh neither records nor takes back a line.
    return answer(options, true);
}

void PanelModel::clear_values() {
    source_.reset();
    source_text_.clear();
    finish_entry();
}

ValueReading PanelModel::reading() const {
    // Feet and inch marks are lengths: any other panel reads them as no value.
    return read_value(source_text_,
                      category_ == Category::Distance ? FeetInches::read : FeetInches::refused);
}

std::optional<SourceValue> PanelModel::source_value() const {
    if (!source_)
        return std::nullopt;
    const ValueReading read = reading();
    // Temperatures convert 0 too; in the other panels 0 of anything is nothing to convert.
    if (!read.value || (*read.value == 0 && category_ != Category::Temperature))
        return std::nullopt;
    // Feet and inches are read in inches whatever the source box says.
    const bool from_inches = category_ == Category::Distance && read.feet_inches_read;
    return SourceValue{*read.exact, from_inches ? inches : unit(*source_)};
}

// Needs `source_` to be set, which its callers see to. Each early return leaves the line unset,
// and noted() relies on that to tell that there is no answer.
PanelAnswer PanelModel::answer(const PanelOptions &options, bool same_entry) const {
    PanelAnswer result;
    result.target = other_side(*source_);
    result.same_entry = same_entry;

    const ValueReading reading = this->reading();
    // An empty or blank box has no value either, but it is not reported as unreadable.
    result.unreadable = !reading.value && !source_text_.trimmed().isEmpty();
    if (result.unreadable) {
        result.problem = reading.problem;
        result.as_grouped = reading.as_grouped;
        result.as_decimal = reading.as_decimal;
    }
    if (!reading.value)
        return result;
    // Temperatures convert 0 too; in the other panels 0 of anything is nothing to convert.
    if (*reading.value == 0 && category_ != Category::Temperature)
        return result;

    const std::optional<ConvertedAnswer> converted = converted_answer(
        category_, *source_, source_text_, reading, unit(*source_), unit(result.target), options);
    if (!converted)
        return result;
    result.text = converted->text;
    result.line = converted->line;
    return result;
}

} // namespace units
