#pragma once

// Reading typed values and writing results: plain numbers, fractions, mixed numbers and feet and
// inches in; fixed-point, scientific and feet-and-inches text out. Pure functions, no widgets.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace units {

inline constexpr QChar foot_mark = QLatin1Char('\'');
inline constexpr QChar inch_mark = QLatin1Char('"');

// The longest text the reader takes; a longer one is refused as too long, never cut.
inline constexpr qsizetype longest_value_text = 10000;

// Why a text that looks like a value gives none, where the person can be told more than "no".
enum class ReadProblem {
    none,
    // "2.500" where the comma is the decimal mark: 2500 or 2,5? Neither is guessed.
    ambiguous_point,
    // Longer than longest_value_text.
    too_long,
};

struct ValueReading {
    // Empty when the text is no value, or gives no finite number.
    std::optional<double> value;
    // The text was read as feet and inches; the value is then in inches.
    bool feet_inches_read = false;
    ReadProblem problem = ReadProblem::none;
    // For an ambiguous point: the number as a whole number and as a decimal one, written the
    // unambiguous way ("2500" and "2,5").
    QString as_grouped, as_decimal;
};

// A double holds fifteen significant decimal digits; answers show no more.
inline constexpr int significant_digits = 15;
// Non-zero answers below 1e-6 are written in scientific form.
inline constexpr int smallest_fixed_power = -6;

// Whether feet and inch marks are read (only lengths are written that way).
enum class FeetInches { read, refused };

// Reads a value field's whole text, or nothing: white space at either end aside, the text must be
// a number (with the language's decimal mark and, optionally, its digit grouping: "1,000.5",
// "1.000,5", "1 000,5"), a fraction (3/4), a mixed number (1 1/2: a whole number, a space and a
// proper fraction written plainly), feet and inches (5'6", 5' 6 1/2", 5' or 6"; also with the
// primes ′ and ″) unless refused, or a sum or product of numbers with + − × ÷ * / ^ and
// parentheses ("2+3", "(1+1)/2"). A leading minus applies to the whole entry: "-1 1/2" is -1.5
// and -5'6" is -66 inches. A text that can be read two ways ("1 500/600": 2.5 or 1 5/6; "2.500"
// where the comma is decimal) gives nothing.
ValueReading read_value(QStringView text, FeetInches feet_inches = FeetInches::read);

// Whole feet in a number of inches, truncated toward zero.
std::int32_t whole_feet(std::int32_t inches);

// Exactly `precision` decimals, rounded to nearest from the exact value of the double.
QString fixed_point_text(double value, int precision);

// Scientific form with `decimals` decimals in the mantissa, as the reader takes it back:
// 3.94e24, 6.21e-304 (no plus sign, no leading zeros in the exponent).
QString scientific_text(double value, int decimals);

// The power of ten of the leading digit of the value rounded to `digits` significant digits
// (0.000999 at three digits: -4; at two: -3, since it rounds to 0.0010).
int decimal_exponent(double value, int digits);

// The number the fixed-point text of the value reads back as.
double rounded_value(double value, int precision);

// 66.5 inches at precision 2: 5'6.50"; with an inch denominator (2 to 64), the inches to the
// nearest such fraction, reduced: 5'6 1/2". A rest that rounds to 12 inches carries into the feet;
// a negative length has its sign in front. A length shown as all zeros gets the inches' first
// significant digits instead (0'0.000394"), and one past 1e15 inches only its feet in scientific
// form (3.28e23'). Empty for a length that is no finite number.
QString feet_inches_text(double inches, int precision, int inch_denominator = 0);

} // namespace units
