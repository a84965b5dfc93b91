#include "answer_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace units {

QString fixed_point_text(const Exact &value, int decimals) {
    decimals = std::max(decimals, 0);
    const mpz_class scaled = rounded_whole(value * power_of_ten(decimals));
    std::string digits = mpz_class(abs(scaled)).get_str();
    if (digits.size() < std::size_t(decimals) + 1)
        digits.insert(0, std::size_t(decimals) + 1 - digits.size(), '0');
    if (decimals > 0)
        digits.insert(digits.size() - std::size_t(decimals), 1, '.');
    // Zero is zero, never "-0.00".
    if (sgn(scaled) < 0)
        digits.insert(0, 1, '-');
    return QString::fromLatin1(digits.data(), qsizetype(digits.size()));
}

int decimal_exponent(const Exact &value, int digits) {
    if (value == 0)
        return 0;
    const Exact size = abs(value);
    // An estimate from the digits of numerator and denominator, then made exact: 10^e ≤ size.
    long power = long(mpz_sizeinbase(size.get_num_mpz_t(), 10)) -
                 long(mpz_sizeinbase(size.get_den_mpz_t(), 10));
    while (power_of_ten(power) > size)
        --power;
    while (power_of_ten(power + 1) <= size)
        ++power;
    // Rounded to its digits, 9.995 at three digits is 10.0.
    digits = std::max(digits, 1);
    const mpz_class shown = rounded_whole(size / power_of_ten(power - digits + 1));
    mpz_class limit;
    mpz_ui_pow_ui(limit.get_mpz_t(), 10, static_cast<unsigned long>(digits));
    return int(shown >= limit ? power + 1 : power);
}

QString scientific_text(const Exact &value, int decimals) {
    decimals = std::max(decimals, 0);
    const int power = decimal_exponent(value, decimals + 1);
    return fixed_point_text(value / power_of_ten(power), decimals) + QLatin1Char('e') +
           QString::number(power);
}

namespace {

// The significant digits a fixed-point text shows: "0.0017" two, "0.00400" three.
int significant_digits_in(const QString &text) {
    int count = 0;
    for (const QChar c : text) {
        if (c.isDigit() && (count > 0 || c != QLatin1Char('0')))
            ++count;
    }
    return count;
}

} // namespace

QString answer_text(const Exact &value, int precision) {
    if (value == 0)
        return fixed_point_text(Exact(0), precision);
    // Tiny: scientific form, with the three significant digits small answers get.
    const int power = decimal_exponent(value, tiny_answer_digits);
    if (power < smallest_fixed_power)
        return scientific_text(value, std::max(precision, 2));
    // Huge: scientific form at the precision.
    const int whole_power = decimal_exponent(value, significant_digits);
    if (whole_power >= significant_digits)
        return scientific_text(value, precision);
    // A value a precision would show as zero shows its first significant digits instead: one
    // at precision 0 and 1, three from 2 on. A higher precision never shows fewer: once a lower
    // one showed the value so, as many digits stay.
    // No digit past the fifteen significant ones.
    const QString plain =
        fixed_point_text(value, std::min(precision, significant_digits - 1 - whole_power));
    for (int shown_zero = precision; shown_zero >= 0; --shown_zero) {
        if (rounded_whole(value * power_of_ten(shown_zero)) != 0)
            continue;
        const int digits = shown_zero < 2 ? 1 : tiny_answer_digits;
        if (shown_zero < precision && significant_digits_in(plain) >= digits)
            break;
        return fixed_point_text(value,
                                std::max(precision, digits - 1 - decimal_exponent(value, digits)));
    }
    return plain;
}

namespace {

// A length below what the precision shows, in inches: never all zeros (0'0.000394").
QString small_inches_text(const Exact &inches, int precision) {
    const int power = decimal_exponent(inches, 3);
    const QString text = power < smallest_fixed_power
                             ? scientific_text(inches, std::max(precision, 2))
                             : fixed_point_text(inches, std::max(precision, 2 - power));
    return QStringLiteral("0") + foot_mark + text + inch_mark;
}

} // namespace

QString feet_inches_text(const Exact &inches, int precision, int inch_denominator) {
    // The sign goes in front once, so that the text reads back (a leading minus negates it all).
    const QString sign = sgn(inches) < 0 ? QStringLiteral("-") : QString();
    const Exact length = abs(inches);
    // Past 1e15 inches: the feet alone, in scientific form.
    if (decimal_exponent(length, significant_digits) >= significant_digits)
        return sign + scientific_text(length / 12, precision) + foot_mark;
    mpz_class feet = length.get_num() / (12 * length.get_den());
    const Exact rest = length - Exact(12 * feet);

    QString inches_text;
    if (inch_denominator > 0) {
        mpz_class parts = rounded_whole(rest * inch_denominator);
        if (parts >= 12 * inch_denominator) {
            feet += 1;
            parts = 0;
        }
        const long long all = parts.get_si();
        const long long whole = all / inch_denominator;
        long long numerator = all % inch_denominator;
        long long denominator = inch_denominator;
        const long long common = std::gcd(numerator, denominator);
        numerator /= common;
        denominator /= common;
        if (all == 0 && feet == 0 && length > 0)
            return sign + small_inches_text(length, precision);
        if (numerator == 0)
            inches_text = QString::number(whole);
        else if (whole == 0)
            inches_text = QStringLiteral("%1/%2").arg(numerator).arg(denominator);
        else
            inches_text = QStringLiteral("%1 %2/%3").arg(whole).arg(numerator).arg(denominator);
    } else {
        // No more decimals than the length's fifteen significant digits.
        const int whole_digits = std::max(decimal_exponent(length, significant_digits) + 1, 1);
        const int decimals = std::min(precision, significant_digits - whole_digits);
        const mpz_class shown = rounded_whole(rest * power_of_ten(decimals));
        // A rest that rounds up to a whole foot carries.
        if (shown >= 12 * mpz_class(power_of_ten(decimals))) {
            feet += 1;
            inches_text = fixed_point_text(Exact(0), decimals);
        } else if (feet == 0 && length > 0 && shown == 0) {
            return sign + small_inches_text(length, precision);
        } else {
            inches_text = fixed_point_text(rest, decimals);
        }
    }
    return sign + QString::fromStdString(feet.get_str()) + foot_mark + inches_text + inch_mark;
}

namespace {

// What C writes for a double that is no finite number.
QString non_finite_text(double value) {
    return std::isnan(value) ? QStringLiteral("nan")
                             : QString::fromLatin1(value < 0 ? "-inf" : "inf");
}

} // namespace

QString fixed_point_text(double value, int precision) {
    return std::isfinite(value) ? fixed_point_text(exact_of_double(value), precision)
                                : non_finite_text(value);
}

QString scientific_text(double value, int decimals) {
    return std::isfinite(value) ? scientific_text(exact_of_double(value), decimals)
                                : non_finite_text(value);
}

int decimal_exponent(double value, int digits) {
    return std::isfinite(value) ? decimal_exponent(exact_of_double(value), digits) : 0;
}

QString answer_text(double value, int precision) {
    return std::isfinite(value) ? answer_text(exact_of_double(value), precision)
                                : non_finite_text(value);
}

QString feet_inches_text(double inches, int precision, int inch_denominator) {
    return std::isfinite(inches)
               ? feet_inches_text(exact_of_double(inches), precision, inch_denominator)
               : QString();
}

double rounded_value(double value, int precision) {
    if (!std::isfinite(value))
        return value;
    return to_double(Exact(rounded_whole(exact_of_double(value) * power_of_ten(precision))) /
                     power_of_ten(precision));
}

std::int32_t whole_feet(std::int32_t inches) {
    return inches / 12;
}

QString with_decimal_mark(QString text, QChar mark) {
    if (mark != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), mark);
    return text;
}

QString with_visible_controls(QStringView text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20)
            shown += QChar(char16_t(0x2400 + u)); // the Control Pictures block: ␀ … ␟
        else if (u == 0x7f)
            shown += QChar(char16_t(0x2421)); // ␡
        else if ((u >= 0x80 && u <= 0x9f) || u == 0x061c || (u >= 0x200b && u <= 0x200f) ||
                 (u >= 0x2028 && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069) || u == 0xfeff)
            shown += QStringLiteral("<U+%1>").arg(int(u), 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += c;
    }
    return shown;
}

} // namespace units
