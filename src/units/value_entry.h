#pragma once

// Reading typed values and writing results: plain numbers, fractions, mixed numbers and feet and
// inches in; fixed-point and feet-and-inches text out. Pure functions, no widgets.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace units {

inline constexpr QChar foot_mark = QLatin1Char('\'');
inline constexpr QChar inch_mark = QLatin1Char('"');

struct ValueReading {
    // Empty when the text is no value, or gives no finite number.
    std::optional<double> value;
    // The text was read as feet and inches; the value is then in inches.
    bool feet_inches_read = false;
};

// Reads a value field's whole text, or nothing: white space at either end aside, the text must be
// a number (with the language's decimal mark and, optionally, its digit grouping: "1,000.5",
// "1.000,5", "1 000,5"), a fraction (3/4), a mixed number (1 1/2), feet and inches (5'6",
// 5' 6 1/2", 5' or 6"; also with the primes ′ and ″), or a sum or product of numbers with
// + − × ÷ * / ^ and parentheses ("2+3", "(1+1)/2"). A leading minus applies to the whole entry:
// "-1 1/2" is -1.5 and -5'6" is -66 inches.
ValueReading read_value(QStringView text);

// Whole feet in a number of inches, truncated toward zero.
std::int32_t whole_feet(std::int32_t inches);

// Exactly `precision` decimals, rounded to nearest from the exact value of the double.
QString fixed_point_text(double value, int precision);

// The number the fixed-point text of the value reads back as.
double rounded_value(double value, int precision);

// 66.5 inches at precision 2: 5'6.50"; with an inch denominator (2 to 64), the inches to the
// nearest such fraction, reduced: 5'6 1/2". A rest that rounds to 12 inches carries into the feet;
// a negative length has its sign in front. Empty for a length that is no finite number.
QString feet_inches_text(double inches, int precision, int inch_denominator = 0);

} // namespace units
