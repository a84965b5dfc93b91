#pragma once

// The one conversion procedure shared by the six panels. Temperature swaps the factors for its
// formulas; Distance adds the feet-and-inches steps. The procedure works on the panel's real
// widgets because writing a field re-enters it through the field's change signal, and that
// re-entry is part of how it decides what to write and log.

#include "units/catalogue.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;

namespace units {

// Values last written into each field, as they read back; the start values mean "nothing
// written yet", so a field reading its start value is never taken as a source.
// The arithmetic of a conversion, without widgets: the source unit's factor (or temperature
// formula) to the category's reference, the cross factor to the other side, and the target
// unit's factor. The panels convert through these steps, one multiplication at a time in this
// order. The target is always on the other side of the panel.
struct Step {
    double value;
    QString label; // the unit's display-line label
};

// Into the reference: temperatures to Celsius; linear units times their factor and the cross
// factor, except that an English distance stays in inches (the panel may write feet and inches
// from there; cross_after_source() then completes the step).
std::optional<Step> from_source(Category category, Side source_side, const QString &unit,
                                double value, const std::vector<CustomUnit> &custom = {});
// Whether the cross factor is still to apply after from_source(), and the factor.
bool cross_after_source(Category category, Side source_side);
double cross_factor(Category category, Side source_side);
// Out of the reference into the target unit.
std::optional<Step> into_target(Category category, Side target_side, const QString &unit,
                                double value, const std::vector<CustomUnit> &custom = {});

// The whole conversion of `value` from a unit in one box into a unit in the other; nothing when
// either text is no unit of the category.
std::optional<double> convert(Category category, Side source_side, const QString &source_unit,
                              const QString &target_unit, double value,
                              const std::vector<CustomUnit> &custom = {});

struct LastWritten {
    // Where nothing has been written yet: -1, and for temperatures (where -1 is a reading)
    // -9900. A field reading its start value is never taken as a source.
    static constexpr double start_value(Category category) {
        return category == Category::Temperature ? -9900 : -1;
    }

    // Per category and side, the value last written into the field, as it reads back.
    std::array<std::array<double, 2>, category_count> values = all_start_values();
    double latest = -2; // the value most recently written by any panel
    QString feet_inches_text = QStringLiteral("-1");
    // Per category, the side whose field the answer now on screen was converted from.
    std::array<std::optional<Side>, category_count> answer_from{};

    double &written(Category category, Side side) {
        return values[std::size_t(category)][side == Side::English ? 0 : 1];
    }
    // Back to the start values; `latest` keeps its value.
    void reset_fields();

  private:
    static constexpr std::array<std::array<double, 2>, category_count> all_start_values() {
        std::array<std::array<double, 2>, category_count> start{};
        for (std::size_t i = 0; i < start.size(); ++i)
            start[i] = {start_value(Category(i)), start_value(Category(i))};
        return start;
    }
};

struct ConversionState {
    LastWritten last_written;
    bool is_clearing = false;
    bool is_refreshing = false;
    QString pending_line;
    bool pass_redone = false; // a pass was redone during the current refresh
};

struct PanelWidgets {
    QLineEdit *english_value;
    QComboBox *english_box;
    QLineEdit *metric_value;
    QComboBox *metric_box;

    QLineEdit *value(Side side) const {
        return side == Side::English ? english_value : metric_value;
    }
    QComboBox *box(Side side) const { return side == Side::English ? english_box : metric_box; }
};

struct ConversionSettings {
    int precision = 2;
    bool feet_and_inches = false; // Distance results in Feet as feet and inches
    int inch_denominator = 0;     // inches of those as fractions (2 to 64); 0: decimals
    const std::vector<CustomUnit> *custom_units = nullptr;
    std::function<void(const QString &)> append_line;
};

void convert_panel(Category category, const PanelWidgets &panel, ConversionState &state,
                   const ConversionSettings &settings);

} // namespace units
