#pragma once

// Writing answers: an exact value rounded to the digits shown, halves away from zero (0.125 at
// two decimals is 0.13, −0.125 is −0.13), in fixed-point, scientific or feet-and-inches form. The
// third step of a number's path, after reading it (value_entry.h) and converting it
// (conversion.h). Pure functions, no widgets.

#include "exact.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace units {

inline constexpr QChar foot_mark = QLatin1Char('\'');
inline constexpr QChar inch_mark = QLatin1Char('"');

// Answers show no more than fifteen significant digits, as many as the program has always shown.
inline constexpr int significant_digits = 15;
// Non-zero answers below 1e-6 are written in scientific form.
inline constexpr int smallest_fixed_power = -6;

// Exactly `decimals` decimals.
QString fixed_point_text(const Exact &value, int decimals);
// Scientific form with `decimals` decimals in the mantissa, as the reader takes it back:
// 3.94e24, 6.21e-304 (no plus sign, no leading zeros in the exponent).
QString scientific_text(const Exact &value, int decimals);
// The power of ten of the leading digit of the value rounded to `digits` significant digits
// (0.000999 at three digits: -4; at two: -3, since it rounds to 0.0010).
int decimal_exponent(const Exact &value, int digits);

// Significant digits of an answer a precision from 2 on would show as zero (0.0000311).
inline constexpr int tiny_answer_digits = 3;

// The text of a converted value: fixed-point at the precision, but never more than fifteen
// significant digits; a value the precision would show as zero shows its first significant
// digits, tiny_answer_digits from precision 2 on (0.0000311), one at precision 0 and two at 1, and
// a higher precision keeps at least those (0.00168 km at precision 2, 3 and 4, never 0.002); below
// 1e-6 or from 1e15 on, scientific form (6.21e-7, 3.94e24); zero is never negative.
QString answer_text(const Exact &value, int precision);

// 66.5 inches at precision 2: 5'6.50"; with an inch denominator (2 to 64), the inches to the
// nearest such fraction, reduced: 5'6 1/2". A rest that rounds to 12 inches carries into the feet;
// a negative length has its sign in front. A length shown as all zeros gets the inches' first
// significant digits instead (0'0.000394"), and one past 1e15 inches only its feet in scientific
// form (3.28e23').
QString feet_inches_text(const Exact &inches, int precision, int inch_denominator = 0);

// The same for a double, read as the decimal it was written as (exact_of_double); a value that
// is no finite number is written as C writes it (feet and inches: nothing).
QString fixed_point_text(double value, int precision);
QString scientific_text(double value, int decimals);
int decimal_exponent(double value, int digits);
QString answer_text(double value, int precision);
QString feet_inches_text(double inches, int precision, int inch_denominator = 0);
// The number the fixed-point text of the value reads back as.
double rounded_value(double value, int precision);

// Whole feet in a number of inches, truncated toward zero.
std::int32_t whole_feet(std::int32_t inches);

// A number written with a point (as answer_text writes it) with the language's decimal mark.
QString with_decimal_mark(QString text, QChar mark);

// A typed text as a message may quote it: control characters as their visible signs (␀, ␍, ␛)
// and other invisible marks that move or reorder what is shown as <U+202E>, so that a quoted
// text can neither hide nor rewrite the line it is told on.
QString with_visible_controls(QStringView text);

} // namespace units
