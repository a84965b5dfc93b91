#include "value_entry.h"

#include <QLocale>

#include <muParser.h>

#include <algorithm>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <numeric>
#include <string>
#include <vector>

namespace units {

namespace {

bool is_digit(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// strtod in the C locale: exact rounding, and overflow gives infinity.
double parse_c_number(const char *digits) {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(digits, nullptr, c_locale);
}

bool is_group_space(char16_t c) {
    // A space, a no-break space, a narrow no-break space or a thin space between digit groups.
    return c == ' ' || c == 0x00a0 || c == 0x202f || c == 0x2009;
}

bool is_minus(QChar c) {
    return c == QLatin1Char('-') || c.unicode() == 0x2212;
}

bool is_foot_mark(QChar c) {
    return c == foot_mark || c.unicode() == 0x2032;
}

bool is_inch_mark(QChar c) {
    return c == inch_mark || c.unicode() == 0x2033;
}

bool is_operator(QChar c) {
    switch (c.unicode()) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '^':
    case '(':
    case ')':
    case 0x00d7: // ×
    case 0x00f7: // ÷
    case 0x2212: // −
        return true;
    default:
        return false;
    }
}

// Digit groups: the first of one to three digits, each further one of exactly three.
bool valid_groups(const std::vector<int> &groups) {
    if (groups.size() < 2)
        return true;
    if (groups.front() < 1 || groups.front() > 3)
        return false;
    return std::all_of(groups.begin() + 1, groups.end(), [](int size) { return size == 3; });
}

// A whole unsigned number: digits with at most one decimal mark, optional grouping and an
// optional exponent, written into `out` in the C locale's form. The point is a decimal mark
// unless a comma follows it or several points stand in a language that groups with them; a
// comma is the decimal mark where the language says so, or a group separator where it groups
// with commas, or where a point follows it.
bool plain_number(QStringView text, std::string &out) {
    out.clear();
    if (text.isEmpty())
        return false;
    qsizetype end = text.size();
    qsizetype exponent = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E')) {
            exponent = i;
            end = i;
            break;
        }
    }
    const QStringView mantissa = text.left(end);
    const qsizetype points = mantissa.count(QLatin1Char('.'));
    const qsizetype commas = mantissa.count(QLatin1Char(','));
    QChar decimal = QLatin1Char('.');
    if (points > 0 && commas > 0) {
        decimal = mantissa.lastIndexOf(QLatin1Char('.')) > mantissa.lastIndexOf(QLatin1Char(','))
                      ? QLatin1Char('.')
                      : QLatin1Char(',');
    } else if (commas > 0) {
        const QLocale locale;
        if (commas == 1 && locale.decimalPoint() == QLatin1String(","))
            decimal = QLatin1Char(',');
        else if (locale.groupSeparator() != QLatin1String(","))
            return false;
    } else if (points > 1) {
        if (QLocale().groupSeparator() != QLatin1String("."))
            return false;
        decimal = QChar(); // every point groups
    }
    if (!decimal.isNull() && mantissa.count(decimal) > 1)
        return false;

    std::vector<int> groups{0};
    bool in_fraction = false;
    bool any_digit = false;
    for (const QChar c : mantissa) {
        if (is_digit(c)) {
            out += char(c.unicode());
            any_digit = true;
            if (!in_fraction)
                ++groups.back();
        } else if (c == decimal) {
            in_fraction = true;
            out += '.';
        } else if (!in_fraction && (c == QLatin1Char('.') || c == QLatin1Char(',') ||
                                    is_group_space(c.unicode()))) {
            if (groups.back() == 0)
                return false; // two separators in a row, or one at the start
            groups.push_back(0);
        } else {
            return false;
        }
    }
    if (!any_digit || !valid_groups(groups))
        return false;
    if (exponent >= 0) {
        const QStringView power = text.mid(exponent + 1);
        qsizetype i = 0;
        if (i < power.size() && (power[i] == QLatin1Char('+') || is_minus(power[i])))
            ++i;
        if (i == power.size())
            return false;
        out += 'e';
        if (i == 1)
            out += power[0] == QLatin1Char('+') ? '+' : '-';
        for (; i < power.size(); ++i) {
            if (!is_digit(power[i]))
                return false;
            out += char(power[i].unicode());
        }
    }
    return true;
}

std::optional<double> plain_value(QStringView text) {
    std::string digits;
    if (!plain_number(text.trimmed(), digits))
        return std::nullopt;
    return parse_c_number(digits.c_str());
}

// A number, a fraction (3/4) or a mixed number (1 1/2), unsigned.
std::optional<double> rational_value(QStringView text) {
    text = text.trimmed();
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return plain_value(text);
    if (text.indexOf(QLatin1Char('/'), slash + 1) >= 0)
        return std::nullopt;
    const std::optional<double> denominator = plain_value(text.mid(slash + 1));
    QStringView left = text.left(slash).trimmed();
    double whole = 0;
    qsizetype blank = -1;
    for (qsizetype i = left.size() - 1; i >= 0; --i) {
        if (is_group_space(left[i].unicode())) {
            blank = i;
            break;
        }
    }
    if (blank >= 0) {
        const std::optional<double> whole_part = plain_value(left.left(blank));
        if (!whole_part)
            return std::nullopt;
        whole = *whole_part;
        left = left.mid(blank + 1);
    }
    const std::optional<double> numerator = plain_value(left);
    if (!numerator || !denominator)
        return std::nullopt;
    return whole + *numerator / *denominator;
}

// Feet and inches: 5'6", 5' 6 1/2", 5' or 6"; unsigned, in inches.
std::optional<double> feet_inches_value(QStringView text) {
    qsizetype foot = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (is_foot_mark(text[i])) {
            foot = i;
            break;
        }
    }
    double feet = 0;
    QStringView rest = text;
    if (foot >= 0) {
        const std::optional<double> whole_feet = plain_value(text.left(foot));
        if (!whole_feet)
            return std::nullopt;
        feet = *whole_feet;
        rest = text.mid(foot + 1).trimmed();
        if (rest.isEmpty())
            return feet * 12;
    }
    if (rest.isEmpty() || !is_inch_mark(rest.back()))
        return std::nullopt;
    const std::optional<double> inches = rational_value(rest.chopped(1));
    if (!inches)
        return std::nullopt;
    return feet * 12 + *inches;
}

// Sums and products of numbers, evaluated by muparser once every number in the text is in the
// C locale's form (so the language's marks and grouping never reach it).
std::optional<double> expression_value(QStringView text) {
    std::string expression;
    std::string number;
    QString pending;
    auto flush = [&]() -> bool {
        const QStringView chunk = QStringView(pending).trimmed();
        if (!chunk.isEmpty()) {
            if (!plain_number(chunk, number))
                return false;
            expression += number;
        }
        pending.clear();
        return true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // The sign of an exponent belongs to its number: 1.5e-3.
        const bool exponent_sign =
            (c == QLatin1Char('+') || is_minus(c)) && i >= 2 &&
            (text[i - 1] == QLatin1Char('e') || text[i - 1] == QLatin1Char('E')) &&
            (is_digit(text[i - 2]) || text[i - 2] == QLatin1Char('.'));
        if (!is_operator(c) || exponent_sign) {
            pending += c;
            continue;
        }
        if (!flush())
            return std::nullopt;
        switch (c.unicode()) {
        case 0x00d7:
            expression += '*';
            break;
        case 0x00f7:
            expression += '/';
            break;
        case 0x2212:
            expression += '-';
            break;
        default:
            expression += char(c.unicode());
        }
    }
    if (!flush())
        return std::nullopt;
    try {
        thread_local mu::Parser parser = [] {
            mu::Parser p;
            // Numbers and + - * / ^ ( ) only: no functions, constants or comparisons get this far.
            p.ClearFun();
            p.ClearConst();
            p.SetDecSep('.');
            p.SetArgSep(';');
            return p;
        }();
        parser.SetExpr(expression);
        return parser.Eval();
    } catch (const mu::Parser::exception_type &) {
        return std::nullopt;
    }
}

} // namespace

ValueReading read_value(QStringView text) {
    ValueReading result;
    text = text.trimmed();
    if (text.isEmpty())
        return result;
    // Only digits, marks, spaces and arithmetic: anything else is no value.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!(is_digit(c) || is_operator(c) || is_group_space(u) || is_foot_mark(c) ||
              is_inch_mark(c) || u == '.' || u == ',' || u == 'e' || u == 'E'))
            return result;
    }
    // A leading minus applies to the whole entry: -1 1/2 is -1.5, -5'6" is -66 inches.
    const bool negative = is_minus(text.front());
    const QStringView unsigned_text = negative ? text.mid(1).trimmed() : text;
    const auto signed_value = [negative](double value) { return negative ? -value : value; };

    std::optional<double> value;
    const bool has_marks = std::any_of(unsigned_text.begin(), unsigned_text.end(),
                                       [](QChar c) { return is_foot_mark(c) || is_inch_mark(c); });
    if (has_marks) {
        value = feet_inches_value(unsigned_text);
        result.feet_inches_read = value.has_value();
    } else {
        value = rational_value(unsigned_text);
        if (!value)
            value = expression_value(text);
        else
            value = signed_value(*value);
    }
    if (has_marks && value)
        value = signed_value(*value);
    if (value && std::isfinite(*value))
        result.value = *value;
    else
        result.feet_inches_read = false;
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
    return parse_c_number(fixed_point_text(value, precision).toLatin1().constData());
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
        if (parse_c_number(inches_text.toLatin1().constData()) >= 12) {
            feet += 1;
            inches_text = fixed_point_text(0, precision);
        }
    }
    return sign + fixed_point_text(feet, 0) + foot_mark + inches_text + inch_mark;
}

} // namespace units
