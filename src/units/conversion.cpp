#include "units/conversion.h"

#include "units/value_entry.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>

namespace units {

void LastWritten::reset_fields() {
    const double keep_latest = latest;
    *this = LastWritten();
    latest = keep_latest;
}

namespace {

constexpr double five_ninths = 0.5555555555555556;

struct TemperatureScale {
    const char *name;
    double (*to_celsius)(double);
    double (*from_celsius)(double);
};

// clang-format off
const TemperatureScale temperature_scales[] = {
    {"Celsius",    [](double v) { return v; },                        [](double c) { return c; }},
    {"Fahrenheit", [](double v) { return (v - 32) * five_ninths; },   [](double c) { return c * 1.8 + 32; }},
    {"Kelvin",     [](double v) { return v - 273.15; },               [](double c) { return c + 273.15; }},
    {"Rankine",    [](double v) { return v * five_ninths - 273.15; }, [](double c) { return (c + 273.15) * 1.8; }},
    {"Reaumur",    [](double v) { return v * 1.25; },                 [](double c) { return c * 0.8; }},
};
// clang-format on

const TemperatureScale *temperature_scale(const QString &text) {
    for (const TemperatureScale &scale : temperature_scales) {
        if (text == QLatin1String(scale.name))
            return &scale;
    }
    return nullptr;
}

Side other(Side side) {
    return side == Side::English ? Side::Metric : Side::English;
}

} // namespace

bool cross_after_source(Category category, Side source_side) {
    return category == Category::Distance && source_side == Side::English;
}

double cross_factor(Category category, Side source_side) {
    const CategoryRow &row = category_row(category);
    return source_side == Side::Metric ? row.metric_to_english : row.english_to_metric;
}

std::optional<Step> from_source(Category category, Side source_side, const QString &unit,
                                double value, const std::vector<CustomUnit> &custom) {
    if (category == Category::Temperature) {
        const TemperatureScale *scale = temperature_scale(unit);
        if (!scale)
            return std::nullopt;
        return Step{scale->to_celsius(value), shown_name(category, QLatin1String(scale->name))};
    }
    const std::optional<UnitFactors> factors =
        lookup(category, source_side, Role::Source, unit, custom);
    if (!factors)
        return std::nullopt;
    double v = value * factors->to_ref;
    if (!cross_after_source(category, source_side))
        v *= cross_factor(category, source_side);
    return Step{v, factors->label};
}

std::optional<Step> into_target(Category category, Side target_side, const QString &unit,
                                double value, const std::vector<CustomUnit> &custom) {
    if (category == Category::Temperature) {
        const TemperatureScale *scale = temperature_scale(unit);
        if (!scale)
            return std::nullopt;
        return Step{scale->from_celsius(value), shown_name(category, QLatin1String(scale->name))};
    }
    const std::optional<UnitFactors> factors =
        lookup(category, target_side, Role::Target, unit, custom);
    if (!factors)
        return std::nullopt;
    return Step{value * factors->from_ref, factors->label};
}

std::optional<double> convert(Category category, Side source_side, const QString &source_unit,
                              const QString &target_unit, double value,
                              const std::vector<CustomUnit> &custom) {
    const std::optional<Step> source =
        from_source(category, source_side, source_unit, value, custom);
    if (!source)
        return std::nullopt;
    double v = source->value;
    if (cross_after_source(category, source_side))
        v *= cross_factor(category, source_side);
    const std::optional<Step> target =
        into_target(category, other(source_side), target_unit, v, custom);
    if (!target)
        return std::nullopt;
    return target->value;
}

namespace {

enum class PassEnd { next_pass, end_call };

// One call of a panel's conversion: the metric-to-English pass, then the English-to-metric pass.
class PanelCall {
  public:
    PanelCall(Category category, const PanelWidgets &panel, ConversionState &state,
              const ConversionSettings &settings)
        : category_(category), panel_(panel), state_(state), settings_(settings),
          distance_(category == Category::Distance),
          temperature_(category == Category::Temperature) {}

    void run() {
        if (!state_.is_refreshing && clear_stale_answer())
            return;
        if (pass(Side::Metric) == PassEnd::end_call)
            return;
        pass(Side::English);
    }

  private:
    // Whether a field's text is something this panel converts.
    bool is_input(const QString &text, const ValueReading &reading) const {
        if (!reading.value)
            return false;
        // Temperatures convert 0 too; elsewhere a first number of 0 is no input (but 0'6" is).
        if (temperature_)
            return starts_with_number(text);
        return *reading.value != 0 && (reading.feet_inches_read || leading_number(text) != 0);
    }

    // An answer whose input has gone (emptied, 0, letters, a zero denominator) goes with it, so
    // that nothing on screen claims to be the conversion of what is typed.
    bool clear_stale_answer() {
        std::optional<Side> &from = state_.last_written.answer_from[int(category_)];
        if (!from)
            return false;
        const QString text = panel_.value(*from)->text();
        if (is_input(text, read_value(text)))
            return false;
        const Side answer_side = other(*from);
        from.reset();
        // Back to the start values, so that the same answer is written again when the input
        // returns.
        state_.last_written.written(category_, answer_side) = LastWritten::start_value(category_);
        if (distance_)
            state_.last_written.feet_inches_text = LastWritten().feet_inches_text;
        panel_.value(answer_side)->clear();
        return true;
    }

    bool entered(Side source_side, const QString &text, const ValueReading &reading) const {
        // The feet-and-inches text the panel wrote is output, never input.
        if (distance_ && text == state_.last_written.feet_inches_text)
            return false;
        if (state_.is_refreshing)
            return true;
        // An unreadable value compares equal to anything, so it is never new input.
        if (!reading.value || *reading.value == state_.last_written.written(category_, source_side))
            return false;
        return is_input(text, reading);
    }

    void note_answer(Side source_side) {
        state_.last_written.answer_from[int(category_)] = source_side;
    }

    const std::vector<CustomUnit> &custom() const {
        static const std::vector<CustomUnit> none;
        return settings_.custom_units ? *settings_.custom_units : none;
    }

    // The untranslated name of the unit a box shows: the chosen or typed item's data, or the
    // typed text read back from a translated name.
    QString unit_in(const QComboBox *box) const {
        const QString text = box->currentText();
        int index = box->currentIndex();
        // Two items may read the same (a custom unit named like a translated one): the one chosen.
        if (index < 0 || box->itemText(index) != text)
            index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        const QVariant stored = index >= 0 ? box->itemData(index) : QVariant();
        return stored.isValid() ? stored.toString() : stored_name(category_, text);
    }

    PassEnd pass(Side source_side) {
        const Side target_side = other(source_side);
        QLineEdit *source = panel_.value(source_side);
        QLineEdit *target = panel_.value(target_side);
        const QString source_text = source->text();
        const ValueReading reading = read_value(source_text);
        if (!entered(source_side, source_text, reading) || !reading.value)
            return PassEnd::next_pass;

        double v = *reading.value;
        QString line = source_text;

        const bool in_inches = distance_ && reading.feet_inches_read;
        if (in_inches) {
            // Feet and inches are read in inches whatever the source box says. Into an empty
            // panel, a box that would claim another unit is cleared. A Feet or Inches box keeps
            // its unit: it is right, and the next plain number typed there still converts.
            QComboBox *source_box = panel_.box(source_side);
            const QString source_unit = unit_in(source_box);
            if (leading_number(target->text()) == 0 && leading_number(source_unit) == 0 &&
                source_unit != QLatin1String("Feet") && source_unit != QLatin1String("Inches"))
                source_box->clearEditText();
            line = source_text + QStringLiteral(" = ");
        } else {
            const std::optional<Step> source =
                from_source(category_, source_side, unit_in(panel_.box(source_side)), v, custom());
            if (!source)
                return PassEnd::end_call;
            v = source->value;
            line += source_label(source->label);
        }

        // Feet and inches go into an empty field, or replace the feet and inches written there.
        if (distance_ && settings_.feet_and_inches &&
            unit_in(panel_.box(target_side)) == QLatin1String("Feet") &&
            (leading_number(target->text()) == 0 ||
             target->text() == state_.last_written.feet_inches_text)) {
            // A refresh enters every pass; a length of nothing is no feet and inches.
            if (!std::isfinite(v) || !is_input(source_text, reading))
                return PassEnd::end_call;
            const QString text =
                feet_inches_text(v, settings_.precision, settings_.inch_denominator);
            line += text;
            // Unchanged (the call re-entered by the write, or the same length again): no line.
            if (text != state_.last_written.feet_inches_text ||
                target->text() != state_.last_written.feet_inches_text) {
                state_.last_written.feet_inches_text = text;
                note_answer(source_side);
                settings_.append_line(line);
                write(target, text);
            }
            return PassEnd::end_call;
        }
        if (cross_after_source(category_, source_side))
            v *= cross_factor(category_, source_side);

        if (const std::optional<Step> result = into_target(
                category_, target_side, unit_in(panel_.box(target_side)), v, custom())) {
            v = result->value;
            target_label_ = target_label(result->label);
        } else if (!(distance_ && state_.is_refreshing)) {
            return PassEnd::end_call;
        }

        // A result that is no finite number is never written.
        if (!std::isfinite(v))
            return PassEnd::end_call;
        if (v == 0 && !state_.is_refreshing && !temperature_)
            return PassEnd::end_call;
        double &target_written = state_.last_written.written(category_, target_side);
        const double rounded = rounded_value(v, settings_.precision);
        if (!state_.is_refreshing && rounded == target_written)
            return PassEnd::next_pass;
        // A refresh redoes only the conversion whose result was written last.
        if (state_.is_refreshing && target_written != state_.last_written.latest)
            return PassEnd::next_pass;

        // Stored before writing: the write re-enters this procedure, which must find it.
        target_written = rounded;
        state_.last_written.latest = rounded;
        const QString text = fixed_point_text(v, settings_.precision);
        note_answer(source_side);
        write(target, text);

        if (state_.is_refreshing) {
            state_.pending_line = line + text + target_label_;
            state_.pass_redone = true;
        } else {
            settings_.append_line(line + text + target_label_);
        }
        return PassEnd::next_pass;
    }

    // The write re-enters this procedure through the field's change signal. The field then
    // shows the start of the number, which matters more than its last digits.
    static void write(QLineEdit *field, const QString &text) {
        field->setText(text);
        field->setCursorPosition(0);
    }

    Category category_;
    const PanelWidgets &panel_;
    ConversionState &state_;
    const ConversionSettings &settings_;
    bool distance_;
    bool temperature_;
    QString target_label_;
};

} // namespace

void convert_panel(Category category, const PanelWidgets &panel, ConversionState &state,
                   const ConversionSettings &settings) {
    if (state.is_clearing)
        return;
    PanelCall(category, panel, state, settings).run();
}

} // namespace units
