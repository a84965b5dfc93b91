#include "value_entry.h"

#include "exact_sum.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace units {

namespace {

bool is_digit(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool is_group_space(char16_t c) {
    return is_group_blank(QChar(c));
}

bool is_minus(QChar c) {
    return is_minus_sign(c);
}

// ½ and its kin as the fraction they stand for, or nothing.
const char *vulgar_fraction_text(QChar c) {
    switch (c.unicode()) {
    case 0x00bc:
        return "1/4";
    case 0x00bd:
        return "1/2";
    case 0x00be:
        return "3/4";
    case 0x2153:
        return "1/3";
    case 0x2154:
        return "2/3";
    case 0x2155:
        return "1/5";
    case 0x2156:
        return "2/5";
    case 0x2157:
        return "3/5";
    case 0x2158:
        return "4/5";
    case 0x2159:
        return "1/6";
    case 0x215a:
        return "5/6";
    case 0x215b:
        return "1/8";
    case 0x215c:
        return "3/8";
    case 0x215d:
        return "5/8";
    case 0x215e:
        return "7/8";
    default:
        return nullptr;
    }
}

// ½ written out as 1/2, and 1½ or 1 ½ as the mixed number 1 1/2, so that the rest of the reader
// knows only plain fractions.
QString without_vulgar_fractions(QStringView text) {
    QString plain;
    plain.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char *fraction = vulgar_fraction_text(text[i]);
        if (!fraction) {
            plain += text[i];
            continue;
        }
        if (i > 0 && is_digit(text[i - 1]))
            plain += QLatin1Char(' ');
        plain += QLatin1String(fraction);
    }
    return plain;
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

// Only digits, without a leading zero (a lone 0 aside): how a mixed number's fraction is written.
bool plain_digits(QStringView text) {
    if (text.isEmpty() || (text.size() > 1 && text.front() == QLatin1Char('0')))
        return false;
    return std::all_of(text.begin(), text.end(), is_digit);
}

// The sign of an exponent belongs to its number: 1.5e-3.
bool is_exponent_sign(QStringView text, qsizetype i) {
    const QChar c = text[i];
    return (c == QLatin1Char('+') || is_minus(c)) && i >= 2 &&
           (text[i - 1] == QLatin1Char('e') || text[i - 1] == QLatin1Char('E')) &&
           (is_digit(text[i - 2]) || text[i - 2] == QLatin1Char('.'));
}

// One reading of one text: the language's marks, looked up once, and what went wrong.
class Reader {
  public:
    Reader() {
        const QLocale locale;
        decimal_mark_ = locale.decimalPoint();
        comma_decimal_ = decimal_mark_ == QLatin1String(",");
        comma_groups_ = locale.groupSeparator() == QLatin1String(",");
        point_groups_ = locale.groupSeparator() == QLatin1String(".");
    }

    bool plain_number(QStringView text, std::string &out);
    std::optional<Exact> plain_value(QStringView text);
    std::optional<Exact> rational_value(QStringView text);
    std::optional<Exact> feet_inches_value(QStringView text);
    std::optional<Exact> expression_value(QStringView text);

    // Set when a number could be read two ways: the reading then gives nothing.
    bool ambiguous = false;
    // Set when a number or a step is past what the program holds.
    Magnitude magnitude = Magnitude::within;
    QString as_grouped, as_decimal;

  private:
    bool ambiguous_point(QStringView mantissa);

    QString decimal_mark_;
    bool comma_decimal_ = false;
    bool comma_groups_ = false;
    bool point_groups_ = false;
};

// "2.500" where the comma is the decimal mark: a reader of the language means 2500, one used to
// points means 2.5. Only one point, one to three digits before it (no leading zero) and exactly
// three after; anything else has one reading.
bool Reader::ambiguous_point(QStringView mantissa) {
    if (!comma_decimal_)
        return false;
    const qsizetype point = mantissa.indexOf(QLatin1Char('.'));
    if (point < 1 || point > 3 || mantissa.size() - point - 1 != 3 ||
        mantissa.front() == QLatin1Char('0'))
        return false;
    for (qsizetype i = 0; i < mantissa.size(); ++i) {
        if (i != point && !is_digit(mantissa[i]))
            return false;
    }
    const QStringView whole = mantissa.left(point);
    QStringView decimals = mantissa.mid(point + 1);
    while (!decimals.isEmpty() && decimals.back() == QLatin1Char('0'))
        decimals.chop(1);
    ambiguous = true;
    as_grouped = whole.toString() + mantissa.mid(point + 1).toString();
    as_decimal = decimals.isEmpty() ? whole.toString()
                                    : whole.toString() + decimal_mark_ + decimals.toString();
    return true;
}

// A whole unsigned number: digits with at most one decimal mark, optional grouping and an
// optional exponent, written into `out` in the C locale's form. The point is a decimal mark
// unless a comma follows it or several points stand in a language that groups with them; a
// comma is the decimal mark where the language says so, or a group separator where it groups
// with commas, or where a point follows it.
bool Reader::plain_number(QStringView text, std::string &out) {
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
        if (commas == 1 && comma_decimal_)
            decimal = QLatin1Char(',');
        else if (!comma_groups_)
            return false;
    } else if (points > 1) {
        if (!point_groups_)
            return false;
        decimal = QChar(); // every point groups
    } else if (points == 1 && ambiguous_point(mantissa)) {
        return false;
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

std::optional<Exact> Reader::plain_value(QStringView text) {
    std::string digits;
    if (!plain_number(text.trimmed(), digits))
        return std::nullopt;
    return exact_decimal(digits, &magnitude);
}

// A number, a fraction (3/4) or a mixed number (1 1/2), unsigned. "1 000/4" is a fraction of a
// grouped number and "1 1/2" a mixed number; a text both could be ("1 500/600") is neither.
std::optional<Exact> Reader::rational_value(QStringView text) {
    text = text.trimmed();
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return plain_value(text);
    if (text.indexOf(QLatin1Char('/'), slash + 1) >= 0)
        return std::nullopt;
    const QStringView denominator_text = text.mid(slash + 1).trimmed();
    const QStringView left = text.left(slash).trimmed();
    const std::optional<Exact> denominator = plain_value(denominator_text);
    if (!denominator || *denominator == 0)
        return std::nullopt;

    std::optional<Exact> as_fraction;
    if (const std::optional<Exact> numerator = plain_value(left))
        as_fraction = Exact(*numerator / *denominator);

    std::optional<Exact> as_mixed;
    qsizetype blank = -1;
    for (qsizetype i = left.size() - 1; i >= 0; --i) {
        if (is_group_space(left[i].unicode())) {
            blank = i;
            break;
        }
    }
    if (blank >= 0) {
        const QStringView numerator_text = left.mid(blank + 1);
        if (plain_digits(numerator_text) && plain_digits(denominator_text)) {
            const std::optional<Exact> numerator = plain_value(numerator_text);
            if (numerator && *numerator < *denominator) {
                if (const std::optional<Exact> whole = plain_value(left.left(blank)))
                    as_mixed = Exact(*whole + *numerator / *denominator);
            }
        }
    }
    if (as_fraction && as_mixed && *as_fraction != *as_mixed)
        return std::nullopt;
    return as_fraction ? as_fraction : as_mixed;
}

// Feet and inches: 5'6", 5' 6 1/2", 5' or 6"; unsigned, in inches.
std::optional<Exact> Reader::feet_inches_value(QStringView text) {
    qsizetype foot = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (is_foot_mark(text[i])) {
            foot = i;
            break;
        }
    }
    Exact feet = 0;
    QStringView rest = text;
    if (foot >= 0) {
        const std::optional<Exact> whole_feet = plain_value(text.left(foot));
        if (!whole_feet)
            return std::nullopt;
        feet = *whole_feet;
        rest = text.mid(foot + 1).trimmed();
        if (rest.isEmpty())
            return Exact(feet * 12);
    }
    if (rest.isEmpty() || !is_inch_mark(rest.back()))
        return std::nullopt;
    const std::optional<Exact> inches = rational_value(rest.chopped(1));
    if (!inches)
        return std::nullopt;
    return Exact(feet * 12 + *inches);
}

// "2 1/2" as "(2+1/2)" wherever a whole number, blanks and a proper fraction written plainly
// stand between operators; a null text where one could also be a grouped number ("1 500/600").
QString with_mixed_numbers_bracketed(QStringView text) {
    static const QRegularExpression mixed(QStringLiteral(
        "(?<![\\d.,])(\\d+)[ \\x{a0}\\x{202f}\\x{2009}]+(\\d+)/(\\d+)(?![\\d.,eE])"));
    QString out;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator matches = mixed.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QStringView whole = match.capturedView(1);
        const QStringView numerator = match.capturedView(2);
        const QStringView denominator = match.capturedView(3);
        if (!plain_digits(numerator) || !plain_digits(denominator) ||
            numerator.size() > denominator.size() ||
            (numerator.size() == denominator.size() && numerator >= denominator))
            continue;
        if (whole.size() <= 3 && numerator.size() == 3)
            return QString();
        out += text.mid(copied, match.capturedStart() - copied);
        out += QLatin1Char('(');
        out += whole;
        out += QLatin1Char('+');
        out += numerator;
        out += QLatin1Char('/');
        out += denominator;
        out += QLatin1Char(')');
        copied = match.capturedEnd();
    }
    out += text.mid(copied);
    return out;
}

// Sums and products of numbers, evaluated exactly once every number in the text is in the C
// locale's form (so the language's marks and grouping never reach the arithmetic).
std::optional<Exact> Reader::expression_value(QStringView whole_text) {
    // A mixed number in a sum ("2 1/2 + 1/4") is one number: in parentheses, it stays one
    // whatever operators stand around it.
    const QString bracketed = with_mixed_numbers_bracketed(whole_text);
    if (bracketed.isNull())
        return std::nullopt;
    const QStringView text = bracketed;
    std::string expression;
    expression.reserve(std::size_t(text.size()));
    std::string number;
    qsizetype chunk_start = 0;
    auto flush = [&](qsizetype chunk_end) -> bool {
        const QStringView chunk = text.mid(chunk_start, chunk_end - chunk_start).trimmed();
        chunk_start = chunk_end + 1;
        if (chunk.isEmpty())
            return true;
        if (!plain_number(chunk, number))
            return false;
        expression += number;
        return true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!is_operator(c) || is_exponent_sign(text, i))
            continue;
        if (!flush(i))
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
    if (!flush(text.size()))
        return std::nullopt;
    return evaluate_exactly(expression, &magnitude);
}

// A fraction, mixed number or plain number: no operator but one slash (and exponent signs).
bool is_rational_form(QStringView text) {
    qsizetype slashes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('/'))
            ++slashes;
        else if (is_operator(text[i]) && !is_exponent_sign(text, i))
            return false;
    }
    return slashes <= 1;
}

} // namespace

bool is_group_blank(QChar c) {
    // A space, a no-break space, a narrow no-break space or a thin space between digit groups.
    const char16_t u = c.unicode();
    return u == ' ' || u == 0x00a0 || u == 0x202f || u == 0x2009;
}

bool is_minus_sign(QChar c) {
    return c == QLatin1Char('-') || c.unicode() == 0x2212;
}

bool is_vulgar_fraction(QChar c) {
    return vulgar_fraction_text(c) != nullptr;
}

bool may_be_in_value(QChar c) {
    const char16_t u = c.unicode();
    return is_digit(c) || is_operator(c) || is_group_space(u) || is_foot_mark(c) ||
           is_inch_mark(c) || is_vulgar_fraction(c) || u == '.' || u == ',' || u == 'e' || u == 'E';
}

ValueReading read_value(QStringView typed, FeetInches feet_inches) {
    ValueReading result;
    typed = typed.trimmed();
    if (typed.size() > longest_value_text) {
        result.problem = ReadProblem::too_long;
        return result;
    }
    const QString plain = without_vulgar_fractions(typed);
    const QStringView text = plain;
    if (text.isEmpty())
        return result;
    // Only digits, marks, spaces and arithmetic: anything else is no value.
    if (!std::all_of(text.begin(), text.end(), may_be_in_value))
        return result;
    // A leading minus applies to the whole entry: -1 1/2 is -1.5, -5'6" is -66 inches.
    const bool negative = is_minus(text.front());
    const QStringView unsigned_text = negative ? text.mid(1).trimmed() : text;

    Reader reader;
    std::optional<Exact> value;
    const bool has_marks = std::any_of(unsigned_text.begin(), unsigned_text.end(),
                                       [](QChar c) { return is_foot_mark(c) || is_inch_mark(c); });
    // Anything but feet and inches or a number, fraction or mixed number is an expression, whose
    // sign is its own.
    const bool expression = !has_marks && !is_rational_form(unsigned_text);
    if (has_marks) {
        if (feet_inches == FeetInches::refused)
            return result;
        value = reader.feet_inches_value(unsigned_text);
        result.feet_inches_read = value.has_value();
    } else if (!expression) {
        value = reader.rational_value(unsigned_text);
    } else {
        // Evaluated whole, so that "-2+3" is 1.
        value = reader.expression_value(text);
    }
    if (value && negative && !expression)
        value = Exact(-*value);
    if (value) {
        const double nearest = to_double(*value);
        if (std::isfinite(nearest)) {
            result.exact = std::move(value);
            result.value = nearest == 0 ? 0.0 : nearest;
            return result;
        }
        reader.magnitude = Magnitude::too_large;
    }
    result.feet_inches_read = false;
    if (reader.ambiguous) {
        result.problem = ReadProblem::ambiguous_point;
        result.as_grouped = reader.as_grouped;
        result.as_decimal = reader.as_decimal;
    } else if (reader.magnitude != Magnitude::within) {
        result.problem = reader.magnitude == Magnitude::too_large ? ReadProblem::too_large
                                                                  : ReadProblem::too_small;
    }
    return result;
}

namespace {

// The most characters a number in running text is looked at: a longer run of digits and marks is
// a code or a table, not an amount, and reading it again at every length would cost its square.
constexpr qsizetype longest_running_number = 64;

bool is_digit_or_fraction(QChar c) {
    return is_digit(c) || is_vulgar_fraction(c);
}

// Where the characters that may belong to a number starting at `start` end.
qsizetype number_run_end(QStringView text, qsizetype start, FeetInches feet_inches,
                         NumberContext context) {
    const qsizetype size = text.size();
    const auto digit_at = [&](qsizetype at) { return at < size && is_digit_or_fraction(text[at]); };
    qsizetype at = start;
    if (at < size && is_minus(text[at]))
        ++at;
    if (context == NumberContext::phrase) {
        while (at < size && may_be_in_value(text[at]))
            ++at;
        return at;
    }
    while (at < size) {
        const QChar c = text[at];
        if (is_digit_or_fraction(c)) {
            ++at;
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('/') ||
                    is_group_blank(c)) &&
                   digit_at(at + 1) && at > start && !is_minus(text[at - 1])) {
            ++at;
        } else if (feet_inches == FeetInches::read && is_foot_mark(c) && at > start) {
            ++at;
            qsizetype inches = at;
            while (inches < size && is_group_blank(text[inches]))
                ++inches;
            if (digit_at(inches))
                at = inches;
            else
                break;
        } else if (feet_inches == FeetInches::read && is_inch_mark(c) && at > start) {
            ++at;
            break;
        } else {
            break;
        }
    }
    return at;
}

} // namespace

std::optional<ScannedValue> scan_value(QStringView text, qsizetype start, FeetInches feet_inches,
                                       NumberContext context) {
    if (start < 0 || start >= text.size())
        return std::nullopt;
    const qsizetype run_end = number_run_end(text, start, feet_inches, context);
    if (run_end == start)
        return std::nullopt;
    if (context == NumberContext::running_text && run_end - start > longest_running_number)
        return std::nullopt;
    // The longest reading wins: "1 500" is fifteen hundred, "1 1/2" one and a half.
    for (qsizetype end = run_end; end > start; --end) {
        const QChar last = text[end - 1];
        if (!is_digit_or_fraction(last) && !is_inch_mark(last) && !is_foot_mark(last) &&
            last != QLatin1Char(')'))
            continue;
        const QStringView candidate = text.mid(start, end - start);
        // One fraction at most: "1/2/2024" is a date, not a quotient.
        if (context == NumberContext::running_text && candidate.count(QLatin1Char('/')) > 1)
            continue;
        ValueReading reading = read_value(candidate, feet_inches);
        if (!reading.value && context == NumberContext::running_text &&
            reading.problem == ReadProblem::ambiguous_point) {
            // In running text the language decides: "2.500 m" in a German text is 2500 m.
            reading = read_value(reading.as_grouped, FeetInches::refused);
        }
        if (!reading.value)
            continue;
        if (context == NumberContext::running_text && end < text.size() && !is_inch_mark(last)) {
            // Part of something longer: a date, a version, a decimal comma English has not.
            const QChar next = text[end];
            const bool more_digits = is_digit_or_fraction(next) ||
                                     ((next == QLatin1Char('.') || next == QLatin1Char(',') ||
                                       next == QLatin1Char('/')) &&
                                      end + 1 < text.size() && is_digit(text[end + 1]));
            if (more_digits)
                return std::nullopt;
        }
        return ScannedValue{end, std::move(reading)};
    }
    return std::nullopt;
}

} // namespace units
