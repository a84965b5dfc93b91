#include "units/conversion.h"

#include "units/value_entry.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>

namespace units {

double &LastWritten::written(Category category, Side side) {
    const bool english = side == Side::English;
    switch (category) {
    case Category::Distance:
        return english ? e_distance : m_distance;
    case Category::Area:
        return english ? e_area : m_area;
    case Category::Mass:
        return english ? e_mass : m_mass;
    case Category::Temperature:
        return english ? e_temperature : m_temperature;
    case Category::Speed:
        return english ? e_speed : m_speed;
    case Category::Volume:
        break;
    }
    return english ? e_volume : m_volume;
}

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
        if (pass(Side::Metric) == PassEnd::end_call)
            return;
        pass(Side::English);
    }

  private:
    bool entered(Side source_side, const QString &text, const ValueReading &reading) const {
        if (state_.is_refreshing)
            return true;
        // An unreadable value compares equal to anything, so it is never new input.
        if (!reading.value || *reading.value == state_.last_written.written(category_, source_side))
            return false;
        // Temperatures convert 0 too; elsewhere a first number of 0 is no input.
        if (temperature_ ? !starts_with_number(text) : leading_number(text) == 0)
            return false;
        // While a distance field shows the feet-and-inches text written last, the panel waits.
        if (distance_) {
            const QString &written = state_.last_written.feet_inches_text;
            if (panel_.english_value->text() == written || panel_.metric_value->text() == written)
                return false;
        }
        return true;
    }

    std::optional<UnitFactors> find(Side side, Role role) const {
        static const std::vector<CustomUnit> none;
        return lookup(category_, side, role, panel_.box(side)->currentText(),
                      settings_.custom_units ? *settings_.custom_units : none);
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
        const CategoryRow &row = category_row(category_);
        const double cross =
            source_side == Side::Metric ? row.metric_to_english : row.english_to_metric;

        const bool in_inches = distance_ && reading.feet_inches_read;
        if (in_inches) {
            // Feet and inches are read in inches whatever the source box says. Into an empty
            // panel, the source box is cleared so that it does not claim another unit.
            QComboBox *source_box = panel_.box(source_side);
            if (leading_number(target->text()) == 0 &&
                leading_number(source_box->currentText()) == 0) {
                source_box->clearEditText();
                line = source_text + QStringLiteral("= ");
            }
        } else if (temperature_) {
            const TemperatureScale *scale =
                temperature_scale(panel_.box(source_side)->currentText());
            if (!scale)
                return PassEnd::end_call;
            v = scale->to_celsius(v);
            line += source_label(QString::fromLatin1(scale->name));
        } else {
            const std::optional<UnitFactors> unit = find(source_side, Role::Source);
            if (!unit)
                return PassEnd::end_call;
            v *= unit->to_ref;
            line += source_label(unit->label);
            // Distance works in inches from here on; the English side is in inches already.
            if (!distance_ || source_side == Side::Metric)
                v *= cross;
        }

        if (distance_ && settings_.feet_and_inches &&
            panel_.box(target_side)->currentText() == QLatin1String("Feet") &&
            leading_number(target->text()) == 0) {
            if (!std::isfinite(v))
                return PassEnd::end_call;
            const QString text = feet_inches_text(v, settings_.precision);
            line += text;
            if (text != state_.last_written.feet_inches_text) {
                state_.last_written.feet_inches_text = text;
                settings_.append_line(line);
                target->setText(text);
            }
            return PassEnd::end_call;
        }
        if (distance_ && source_side == Side::English)
            v *= cross;

        if (temperature_) {
            const TemperatureScale *scale =
                temperature_scale(panel_.box(target_side)->currentText());
            if (!scale)
                return PassEnd::end_call;
            v = scale->from_celsius(v);
            target_label_ = target_label(QString::fromLatin1(scale->name));
        } else if (const std::optional<UnitFactors> unit = find(target_side, Role::Target)) {
            v *= unit->from_ref;
            target_label_ = target_label(unit->label);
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
        target->setText(text);

        if (state_.is_refreshing) {
            if (distance_ && !line.contains(QLatin1Char('=')))
                line += QStringLiteral(" = ");
            state_.pending_line = line + text + target_label_;
            state_.pass_redone = true;
        } else {
            line += text + target_label_;
            // A distance line begun from feet and inches into a filled panel has no "=".
            if (!distance_ || line.contains(QLatin1Char('=')))
                settings_.append_line(line);
        }
        return PassEnd::next_pass;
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
