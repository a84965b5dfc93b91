#include "text_conversion.h"

#include "conversion.h"
#include "panel_model.h"
#include "value_entry.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace units {

namespace {

// The units a converted amount is written in, per category and system, smallest first: the
// largest in which the amount is at least 1 is chosen.
struct Everyday {
    const char *name;
    const char *symbol;
};
struct EverydayUnits {
    Category category;
    std::vector<Everyday> metric;
    std::vector<Everyday> english;
};
const EverydayUnits everyday_units[] = {
    {Category::Distance,
     {{"Centimeters", "cm"}, {"Meters", "m"}, {"Kilometers", "km"}},
     {{"Inches", "in"}, {"Feet", "ft"}, {"Miles", "mi"}}},
    {Category::Area,
     {{"Centimeters\u00b2", "cm\u00b2"},
      {"Meters\u00b2", "m\u00b2"},
      {"Hectares", "ha"},
      {"Kilometers\u00b2", "km\u00b2"}},
     {{"Inches\u00b2", "in\u00b2"},
      {"Feet\u00b2", "ft\u00b2"},
      {"Acres", "ac"},
      {"Miles\u00b2", "mi\u00b2"}}},
    {Category::Mass, {{"Grams", "g"}, {"Kilograms", "kg"}}, {{"Ounces", "oz"}, {"Pounds", "lb"}}},
    {Category::Temperature, {{"Celsius", "\u00b0C"}}, {{"Fahrenheit", "\u00b0F"}}},
    {Category::Speed, {{"Kilometers/hour", "km/h"}}, {{"Miles/hour", "mph"}}},
    {Category::Volume,
     {{"Milliliters", "ml"}, {"Liters", "L"}},
     {{"Teaspoons", "tsp"}, {"Tablespoons", "tbsp"}, {"Ounces", "fl oz"}, {"Cups", "cups"}}},
};

// Kitchen measures are English measures, whatever box keeps them.
bool is_english(const UnitRef &unit) {
    if (unit.category == Category::Volume &&
        (unit.name == QLatin1String("Cups") || unit.name == QLatin1String("Tablespoons") ||
         unit.name == QLatin1String("Teaspoons")))
        return true;
    for (const UnitRow *row : units_of(unit.category)) {
        if (unit.name == QLatin1String(row->name))
            return row->home == Home::English;
    }
    return false;
}

// Words and symbols that stand after numbers in running text without being units: "1st", the
// speed of light's "c", "Mach".
bool is_running_text(const UnitRef &unit, const QString &spelling, bool attached) {
    if (unit.category == Category::Speed &&
        (unit.name == QLatin1String("C") || unit.name == QLatin1String("Mach")))
        return true;
    return attached && (spelling == QLatin1String("st") || spelling == QLatin1String("K"));
}

bool is_digit(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool is_blank(QChar c) {
    return c == QLatin1Char(' ') || c.unicode() == 0x00a0 || c.unicode() == 0x202f ||
           c == QLatin1Char('\t');
}

// ½ and its kin, as the value reader reads them.
QString vulgar_fraction(QChar c) {
    switch (c.unicode()) {
    case 0x00bc:
        return QStringLiteral("1/4");
    case 0x00bd:
        return QStringLiteral("1/2");
    case 0x00be:
        return QStringLiteral("3/4");
    case 0x2153:
        return QStringLiteral("1/3");
    case 0x2154:
        return QStringLiteral("2/3");
    case 0x215b:
        return QStringLiteral("1/8");
    case 0x215c:
        return QStringLiteral("3/8");
    case 0x215d:
        return QStringLiteral("5/8");
    case 0x215e:
        return QStringLiteral("7/8");
    default:
        return QString();
    }
}

bool is_unit_character(QChar c) {
    return c.isLetter() || c.isMark() || c.unicode() == 0x00b0 || c.unicode() == 0x00b2 ||
           c.unicode() == 0x00b3 || c == QLatin1Char('/');
}

// After a unit: the end of a sentence or of the text, where "in" is the inch.
bool ends_phrase(QStringView text, qsizetype at) {
    if (at >= text.size())
        return true;
    const QChar c = text[at];
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || QStringView(u".,;:!?)]").contains(c);
}

} // namespace

QString everyday_number(double value, QChar decimal_mark) {
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    const double size = std::fabs(value);
    QString text;
    if (size >= 100) {
        text = fixed_point_text(value, 0);
    } else if (size < 1e-6) {
        text = scientific_text(value, 2);
    } else {
        int decimals = 2 - int(std::floor(std::log10(size)));
        text = fixed_point_text(value, decimals);
        // 9.996 rounds to 10.00: three digits are 10.0.
        if (decimal_exponent(value, 3) > 2 - decimals)
            text = fixed_point_text(value, --decimals);
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        if (point >= 0 && std::all_of(text.begin() + point + 1, text.end(),
                                      [](QChar c) { return c == QLatin1Char('0'); }))
            text.truncate(point);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return with_decimal_mark(text, decimal_mark);
}

struct TextConverter::Quantity {
    qsizetype end = 0; // after the unit
    std::vector<double> values;
    QStringList separators; // between the values: "-", "x"
    UnitRef unit;
};

TextConverter::TextConverter() {
    const QString decimal_point = QLocale().decimalPoint();
    decimal_mark_ = decimal_point.size() == 1 ? decimal_point.front() : QLatin1Char('.');
}

bool TextConverter::read_quantity(QStringView text, qsizetype start, Quantity &quantity) const {
    const qsizetype size = text.size();
    qsizetype i = start;

    // One number: digits with marks between them, a fraction or a mixed number, ½.
    const auto number = [&](qsizetype &at, QString &value_text) {
        const qsizetype begin = at;
        value_text.clear();
        if (at < size && (text[at] == QLatin1Char('-') || text[at].unicode() == 0x2212)) {
            value_text += QLatin1Char('-');
            ++at;
        }
        const qsizetype digits_begin = at;
        while (at < size && (is_digit(text[at]) ||
                             ((text[at] == QLatin1Char('.') || text[at] == QLatin1Char(',')) &&
                              at + 1 < size && is_digit(text[at + 1]) && at > digits_begin)))
            ++at;
        value_text += text.mid(digits_begin, at - digits_begin);
        const bool whole = at > digits_begin;
        // 3/4, and 1 1/2 (a blank, then a proper fraction).
        qsizetype fraction = at;
        if (whole && fraction < size && is_blank(text[fraction]))
            ++fraction;
        qsizetype numerator_end = fraction;
        while (numerator_end < size && is_digit(text[numerator_end]))
            ++numerator_end;
        if (numerator_end > fraction && numerator_end + 1 < size &&
            text[numerator_end] == QLatin1Char('/') && is_digit(text[numerator_end + 1])) {
            qsizetype denominator_end = numerator_end + 1;
            while (denominator_end < size && is_digit(text[denominator_end]))
                ++denominator_end;
            value_text += text.mid(at, denominator_end - at);
            at = denominator_end;
            return true;
        }
        if (whole && at < size && text[at] == QLatin1Char('/') && at + 1 < size &&
            is_digit(text[at + 1])) {
            qsizetype denominator_end = at + 1;
            while (denominator_end < size && is_digit(text[denominator_end]))
                ++denominator_end;
            value_text += text.mid(at, denominator_end - at);
            at = denominator_end;
            return true;
        }
        // 1½ and 1 ½.
        qsizetype vulgar = at;
        if (whole && vulgar < size && is_blank(text[vulgar]))
            ++vulgar;
        if (vulgar < size && !vulgar_fraction(text[vulgar]).isEmpty()) {
            value_text += (whole ? QStringLiteral(" ") : QString()) + vulgar_fraction(text[vulgar]);
            at = vulgar + 1;
            return true;
        }
        if (!whole)
            at = begin;
        return whole;
    };
    const auto value_of = [](const QString &value_text, FeetInches marks) {
        return read_value(value_text, marks).value;
    };

    QString value_text;
    if (!number(i, value_text))
        return false;

    // Feet and inches: 5'11", 5', 12".
    const auto is_foot = [](QChar c) { return c == QLatin1Char('\'') || c.unicode() == 0x2032; };
    const auto is_inch = [](QChar c) { return c == QLatin1Char('"') || c.unicode() == 0x2033; };
    if (i < size && (is_foot(text[i]) || is_inch(text[i])) &&
        (i + 1 >= size || !text[i + 1].isLetter())) {
        qsizetype end = i + 1;
        QString marks = value_text + text[i];
        if (is_foot(text[i])) {
            qsizetype inches = end;
            while (inches < size && is_blank(text[inches]))
                ++inches;
            QString inches_text;
            if (number(inches, inches_text) && inches < size && is_inch(text[inches])) {
                marks += inches_text + text[inches];
                end = inches + 1;
            }
        }
        const std::optional<double> inches = value_of(marks, FeetInches::read);
        if (!inches)
            return false;
        quantity = {end, {*inches}, {}, {Category::Distance, QStringLiteral("Inches")}};
        return true;
    }

    std::optional<double> first = value_of(value_text, FeetInches::refused);
    if (!first)
        return false;
    quantity.values = {*first};
    quantity.separators.clear();
    // Ranges and sizes: 2-3 cups, 9x13 inch, 350–375 °F.
    while (quantity.values.size() < 3) {
        qsizetype at = i;
        while (at < size && is_blank(text[at]))
            ++at;
        if (at >= size || !QStringView(u"-\u2013x\u00d7").contains(text[at]))
            break;
        const QChar separator = text[at++];
        while (at < size && is_blank(text[at]))
            ++at;
        QString next_text;
        if (at >= size || !is_digit(text[at]) || !number(at, next_text))
            break;
        const std::optional<double> next = value_of(next_text, FeetInches::refused);
        if (!next)
            break;
        quantity.values.push_back(*next);
        quantity.separators << QString(separator);
        i = at;
    }

    // Between the number and its unit: blanks, one hyphen (9-inch), or nothing (5km, 350°F).
    qsizetype unit_start = i;
    while (unit_start < size && is_blank(text[unit_start]))
        ++unit_start;
    if (unit_start == i && unit_start < size && text[unit_start] == QLatin1Char('-'))
        ++unit_start;
    const bool attached = unit_start == i;
    if (unit_start >= size || unit_start - i > 3 || !is_unit_character(text[unit_start]))
        return false;

    // Up to three words ("UK fl oz"), the longest that names a unit.
    std::vector<qsizetype> word_ends;
    qsizetype at = unit_start;
    while (word_ends.size() < 3 && at < size && is_unit_character(text[at])) {
        while (at < size &&
               (is_unit_character(text[at]) || (is_digit(text[at]) && text[at - 1].isLetter())))
            ++at;
        word_ends.push_back(at);
        if (at + 1 < size && text[at] == QLatin1Char(' ') && is_unit_character(text[at + 1]))
            ++at;
        else
            break;
    }
    for (auto end = word_ends.rbegin(); end != word_ends.rend(); ++end) {
        const QString spelling = text.mid(unit_start, *end - unit_start).toString();
        // "in" is a word before other words: "2 in 1", "Room 5 in Block C".
        if (spelling.compare(QLatin1String("in"), Qt::CaseInsensitive) == 0 &&
            !ends_phrase(text, *end))
            continue;
        // Short spellings only as written: "5 k" is five thousand, not five kelvins.
        const QList<UnitRef> units =
            spelling.size() <= 2 ? spellings_.named_exactly(spelling) : spellings_.named(spelling);
        for (const UnitRef &unit : units) {
            if (is_running_text(unit, spelling, attached))
                continue;
            quantity.end = *end;
            quantity.unit = unit;
            return true;
        }
    }
    return false;
}

QString TextConverter::conversion(const Quantity &quantity) const {
    const EverydayUnits *units = nullptr;
    for (const EverydayUnits &each : everyday_units) {
        if (each.category == quantity.unit.category)
            units = &each;
    }
    if (!units)
        return QString();
    const std::vector<Everyday> &targets =
        is_english(quantity.unit) ? units->metric : units->english;
    const auto converted = [&](const Everyday &target, double value) {
        return units::convert(quantity.unit.category, Side::Metric, quantity.unit.name,
                              QString::fromUtf8(target.name), value);
    };
    // The largest unit in which the first amount is at least 1, else the smallest.
    const Everyday *target = &targets.front();
    for (const Everyday &each : targets) {
        const std::optional<double> value = converted(each, quantity.values.front());
        if (value && std::fabs(*value) >= 1)
            target = &each;
    }
    QString numbers;
    for (std::size_t i = 0; i < quantity.values.size(); ++i) {
        const std::optional<double> value = converted(*target, quantity.values[i]);
        if (!value || !std::isfinite(*value))
            return QString();
        if (i > 0)
            numbers += quantity.separators[qsizetype(i - 1)];
        numbers += everyday_number(*value, decimal_mark_);
    }
    QString symbol = QString::fromUtf8(target->symbol);
    if (symbol == QLatin1String("cups") && numbers == QLatin1String("1"))
        symbol = QStringLiteral("cup");
    return QStringLiteral("(") + numbers + QLatin1Char(' ') + symbol + QLatin1Char(')');
}

ConvertedText TextConverter::convert(QStringView text) const {
    ConvertedText result;
    result.text.reserve(text.size() + text.size() / 8);
    qsizetype copied = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        const bool starts_number = is_digit(c) || !vulgar_fraction(c).isEmpty() ||
                                   ((c == QLatin1Char('-') || c.unicode() == 0x2212) &&
                                    i + 1 < text.size() && is_digit(text[i + 1]));
        // Not inside a word or another number: "A4", "v1.2", "2-3" read from its start.
        const bool inside =
            i > 0 && (text[i - 1].isLetterOrNumber() || text[i - 1] == QLatin1Char('.') ||
                      text[i - 1] == QLatin1Char(',') || text[i - 1] == QLatin1Char('/'));
        if (!starts_number || inside) {
            ++i;
            continue;
        }
        Quantity quantity;
        const QString added = read_quantity(text, i, quantity) ? conversion(quantity) : QString();
        if (added.isEmpty()) {
            // Past the whole number, so that its later digits are not read as another.
            ++i;
            while (i < text.size() && (text[i].isLetterOrNumber() || text[i] == QLatin1Char('.') ||
                                       text[i] == QLatin1Char(',')))
                ++i;
            continue;
        }
        result.text += text.mid(copied, quantity.end - copied);
        result.text += QLatin1Char(' ');
        result.added.push_back({result.text.size(), added.size()});
        result.text += added;
        copied = i = quantity.end;
    }
    result.text += text.mid(copied);
    return result;
}

} // namespace units
