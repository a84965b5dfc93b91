#include "units/value_entry.h"

#include <QLocale>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <numeric>

namespace units {

namespace {

bool is_space(QChar c) {
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r';
}

bool is_digit(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

enum class Prefix { none, number, unreadable };

// How the user's locale uses a comma between digits; asked only when a text has one.
struct CommaUse {
    bool decimal;
    bool grouping;
};

CommaUse comma_use() {
    const QLocale locale;
    return {locale.decimalPoint() == QLatin1String(","),
            locale.groupSeparator() == QLatin1String(",")};
}

// Copies the longest prefix of the form [ws][sign]digits[.digits][(e|E)[sign]digits] as ASCII.
// "." is always the decimal point. A comma followed by a digit is read as the locale reads it:
// a decimal comma, or a separator between groups of three digits; any other such comma makes
// the text unreadable rather than ending the number early.
Prefix number_prefix(QStringView text, char *buffer, std::size_t capacity) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    std::size_t length = 0;
    auto put = [&](char c) {
        if (length + 1 < capacity)
            buffer[length] = c;
        ++length;
    };
    auto digit_at = [&](qsizetype k) { return k < n && is_digit(text[k]); };
    auto comma_before_digit = [&](qsizetype k) {
        return k < n && text[k] == QLatin1Char(',') && digit_at(k + 1);
    };
    std::optional<CommaUse> commas;
    auto use = [&] {
        if (!commas)
            commas = comma_use();
        return *commas;
    };

    while (i < n && is_space(text[i]))
        ++i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        put(char(text[i++].unicode()));
    qsizetype digits = 0;
    qsizetype group = 0; // digits since the start or the last group separator
    bool grouped = false;
    while (true) {
        if (digit_at(i)) {
            put(char(text[i++].unicode()));
            ++digits;
            ++group;
            continue;
        }
        if (!comma_before_digit(i))
            break;
        if (use().decimal && !grouped)
            break; // read below as the decimal point
        // A group separator: after one to three digits first, then exactly three each time.
        const bool three_follow =
            digit_at(i + 1) && digit_at(i + 2) && digit_at(i + 3) && !digit_at(i + 4);
        if (!use().grouping || group == 0 || group > 3 || (grouped && group != 3) || !three_follow)
            return Prefix::unreadable;
        grouped = true;
        group = 0;
        ++i;
    }
    if (grouped && group != 3)
        return Prefix::unreadable;
    const bool decimal_comma = comma_before_digit(i) && !grouped;
    if (i < n && (text[i] == QLatin1Char('.') || decimal_comma)) {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (digit_at(j)) {
            ++j;
            ++fraction;
        }
        if (digits + fraction > 0) {
            put('.');
            for (qsizetype k = i + 1; k < j; ++k)
                put(char(text[k].unicode()));
            i = j;
            digits += fraction;
            // "1.5,3", "1,5,3": a comma the reader cannot place.
            if (comma_before_digit(i))
                return Prefix::unreadable;
        }
    }
    if (digits == 0)
        return Prefix::none;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        if (digit_at(j)) {
            put(char(text[i].unicode()));
            for (qsizetype k = i + 1; k < j; ++k)
                put(char(text[k].unicode()));
            while (digit_at(j))
                put(char(text[j++].unicode()));
        }
    }
    if (length >= capacity)
        return Prefix::none;
    buffer[length] = '\0';
    return Prefix::number;
}

// strtod in the C locale: exact rounding, and overflow gives infinity.
double parse_c_number(const char *digits) {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(digits, nullptr, c_locale);
}

qsizetype find_from(QStringView text, QChar c, qsizetype from) {
    return from > text.size() ? -1 : text.indexOf(c, from);
}

// The text between the first occurrence of `mark` and the next one, or the end.
QStringView between(QStringView text, qsizetype first) {
    const qsizetype second = find_from(text, text[first], first + 1);
    return second < 0 ? text.mid(first + 1) : text.mid(first + 1, second - first - 1);
}

struct Reading {
    double value = 0;
    bool feet_inches = false;
};

Reading read_unsigned(QStringView text);

// A number, a fraction (6/2) or a mixed number (6 1/2), as the inches of feet and inches are
// written. White space around it is ignored.
double read_inches(QStringView text) {
    text = text.trimmed();
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return leading_number(text);
    const qsizetype blank = text.left(slash).lastIndexOf(QLatin1Char(' '));
    const double whole = blank < 0 ? 0 : leading_number(text.left(blank));
    const QStringView numerator =
        blank < 0 ? text.left(slash) : text.mid(blank + 1, slash - blank - 1);
    return whole + leading_number(numerator) / leading_number(text.mid(slash + 1));
}

Reading read_parts(QStringView text) {
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    const qsizetype inch = text.indexOf(inch_mark);
    const qsizetype foot = text.indexOf(foot_mark);
    const qsizetype blank = text.indexOf(QLatin1Char(' '));

    // Both marks: feet before the foot mark, inches up to the inch mark that follows it.
    if (foot >= 0 && inch >= 0) {
        const qsizetype end = text.indexOf(inch_mark, foot + 1);
        const QStringView inches =
            end < 0 ? text.mid(foot + 1) : text.mid(foot + 1, end - foot - 1);
        return {leading_number(text.left(foot)) * 12 + read_inches(inches), true};
    }
    if (slash >= 0 && blank < 0) {
        const QStringView denominator = between(text, slash);
        // An empty denominator means the user is still typing the fraction: no value yet (0
        // would be a temperature).
        if (denominator.isEmpty())
            return {std::numeric_limits<double>::quiet_NaN(), false};
        return {leading_number(text.left(slash)) / leading_number(denominator), false};
    }
    // One mark without the other: still being typed.
    if (inch >= 0 || foot >= 0)
        return {};
    if (slash >= 0) {
        const QStringView whole = text.left(blank);
        const qsizetype second_blank = find_from(text, QLatin1Char(' '), blank + 1);
        const QStringView rest =
            second_blank < 0 ? text.mid(blank + 1) : text.mid(blank + 1, second_blank - blank - 1);
        const Reading inner = read_unsigned(rest);
        return {leading_number(whole) + inner.value, inner.feet_inches};
    }
    return {leading_number(text), false};
}

// A leading minus applies to the whole entry: read the rest and negate it.
Reading read_unsigned(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && is_space(text[i]))
        ++i;
    if (i + 1 < text.size() && text[i] == QLatin1Char('-') &&
        (is_digit(text[i + 1]) || text[i + 1] == QLatin1Char('.'))) {
        Reading rest = read_parts(text.mid(i + 1));
        rest.value = -rest.value;
        return rest;
    }
    return read_parts(text);
}

} // namespace

double leading_number(QStringView text) {
    char buffer[512];
    switch (number_prefix(text, buffer, sizeof buffer)) {
    case Prefix::none:
        return 0;
    case Prefix::unreadable:
        return std::numeric_limits<double>::quiet_NaN();
    case Prefix::number:
        break;
    }
    return parse_c_number(buffer);
}

bool starts_with_number(QStringView text) {
    char buffer[512];
    return number_prefix(text, buffer, sizeof buffer) != Prefix::none;
}

ValueReading read_value(QStringView text) {
    const Reading reading = read_unsigned(text);
    ValueReading result;
    result.feet_inches_read = reading.feet_inches;
    if (std::isfinite(reading.value))
        result.value = reading.value;
    return result;
}

std::int32_t whole_feet(std::int32_t inches) {
    return inches / 12;
}

QString fixed_point_text(double value, int precision) {
    // Room for the largest double in fixed notation plus the decimals.
    char buffer[std::numeric_limits<double>::max_exponent10 + 32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

double rounded_value(double value, int precision) {
    return leading_number(fixed_point_text(value, precision));
}

QString feet_inches_text(double inches, int precision, int inch_denominator) {
    if (!std::isfinite(inches))
        return QString();
    // The sign goes in front once, so that the text reads back (a leading minus negates it all).
    const QString sign = inches < 0 ? QStringLiteral("-") : QString();
    const double length = std::fabs(inches);
    // Exact: the remainder of a division by 12 needs no rounding, nor does the rest of it.
    const double rest = std::fmod(length, 12.0);
    double feet = (length - rest) / 12;

    QString inches_text;
    if (inch_denominator > 0) {
        long long parts = std::llround(rest * inch_denominator);
        if (parts >= 12LL * inch_denominator) {
            feet += 1;
            parts = 0;
        }
        const long long whole = parts / inch_denominator;
        long long numerator = parts % inch_denominator;
        long long denominator = inch_denominator;
        const long long common = std::gcd(numerator, denominator);
        numerator /= common;
        denominator /= common;
        if (numerator == 0)
            inches_text = QString::number(whole);
        else if (whole == 0)
            inches_text = QStringLiteral("%1/%2").arg(numerator).arg(denominator);
        else
            inches_text = QStringLiteral("%1 %2/%3").arg(whole).arg(numerator).arg(denominator);
    } else {
        inches_text = fixed_point_text(rest, precision);
        // A rest that rounds up to a whole foot carries.
        if (leading_number(inches_text) >= 12) {
            feet += 1;
            inches_text = fixed_point_text(0, precision);
        }
    }
    return sign + fixed_point_text(feet, 0) + foot_mark + inches_text + inch_mark;
}

} // namespace units
