#include "text_conversion.h"

#include "answer_text.h"
#include "conversion.h"
#include "ingredients.h"
#include "value_entry.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace units {

namespace {

const char context[] = "text conversion";

// How a converted amount is written: a unit's name and the symbol it gets in brackets. Kitchen
// measures are written in the text's language ("2 Tassen"), with a singular after one.
struct Written {
    const char *name;
    const char *symbol;
    const char *singular = nullptr;
};

// Kitchen measures as texts write them; translated, so that a German text gets "EL" and "Tassen".
const char *const kitchen_words[] = {
    QT_TRANSLATE_NOOP("text conversion", "tsp"),
    QT_TRANSLATE_NOOP("text conversion", "tbsp"),
    QT_TRANSLATE_NOOP("text conversion", "cups"),
    QT_TRANSLATE_NOOP("text conversion", "cup"),
};

const Written teaspoons{"Teaspoons", kitchen_words[0]};
const Written tablespoons{"Tablespoons", kitchen_words[1]};
const Written fluid_ounces{"Ounces", "fl oz"};
const Written cups{"Cups", kitchen_words[2], kitchen_words[3]};

// The units an amount is written in on the other side, per source unit (or every unit of a
// category from one side, where `source` is empty), smallest first: the largest in which the
// amount is at least 1 is chosen, else the smallest. The first row that fits is taken.
struct EverydayTargets {
    Category category;
    Home from;
    std::vector<const char *> sources; // empty: every unit of the category from that side
    std::vector<Written> targets;
};

const std::vector<EverydayTargets> &everyday_targets() {
    static const std::vector<EverydayTargets> table = {
        // Sizes in centimetres are written in inches, and heights from a metre on in feet and
        // inches (below).
        {Category::Distance, Home::Metric, {"Millimeters", "Centimeters"}, {{"Inches", "in"}}},
        {Category::Distance, Home::Metric, {"Meters"}, {{"Inches", "in"}, {"Feet", "ft"}}},
        {Category::Distance, Home::Metric, {"Kilometers"}, {{"Miles", "mi"}}},
        {Category::Distance, Home::Metric, {}, {{"Inches", "in"}, {"Feet", "ft"}, {"Miles", "mi"}}},
        {Category::Distance,
         Home::English,
         {},
         {{"Centimeters", "cm"}, {"Meters", "m"}, {"Kilometers", "km"}}},
        {Category::Area,
         Home::Metric,
         {},
         {{"Inches\u00b2", "in\u00b2"},
          {"Feet\u00b2", "ft\u00b2"},
          {"Acres", "acres"},
          {"Miles\u00b2", "mi\u00b2"}}},
        // Square inches in square centimetres; larger areas from the square metre on.
        {Category::Area, Home::English, {"Inches\u00b2"}, {{"Centimeters\u00b2", "cm\u00b2"}}},
        {Category::Area,
         Home::English,
         {},
         {{"Meters\u00b2", "m\u00b2"}, {"Hectares", "ha"}, {"Kilometers\u00b2", "km\u00b2"}}},
        {Category::Mass, Home::Metric, {}, {{"Ounces", "oz"}, {"Pounds", "lb"}}},
        {Category::Mass, Home::English, {}, {{"Grams", "g"}, {"Kilograms", "kg"}}},
        {Category::Temperature, Home::Metric, {}, {{"Fahrenheit", "\u00b0F"}}},
        {Category::Temperature, Home::English, {}, {{"Celsius", "\u00b0C"}}},
        {Category::Speed, Home::Metric, {}, {{"Miles/hour", "mph"}}},
        {Category::Speed, Home::English, {}, {{"Kilometers/hour", "km/h"}}},
        // Cubic metres in cubic feet; other metric volumes in kitchen measures, or gallons
        // once there is one.
        {Category::Volume, Home::Metric, {"Meter\u00b3", "Steres"}, {{"Feet\u00b3", "ft\u00b3"}}},
        {Category::Volume,
         Home::Metric,
         {},
         {teaspoons, tablespoons, fluid_ounces, cups, {"Gallons", "gal"}}},
        // Cubic feet and yards, gallons and barrels in litres or cubic metres; kitchen
        // measures in millilitres and litres.
        {Category::Volume,
         Home::English,
         {"Feet\u00b3", "Yard\u00b3", "Barrels", "Barrels(oil)", "Barrels(UK)"},
         {{"Liters", "L"}, {"Meter\u00b3", "m\u00b3"}}},
        {Category::Volume, Home::English, {}, {{"Milliliters", "ml"}, {"Liters", "L"}}},
        // Tyre pressures, consumption and engines; time, data, angles and frequencies are the
        // same everywhere and stay as written.
        {Category::Pressure, Home::Metric, {}, {{"Pounds/inch\u00b2", "psi"}}},
        {Category::Pressure, Home::English, {}, {{"Bars", "bar"}}},
        {Category::FuelEconomy, Home::Metric, {}, {{"Miles/gallon", "mpg"}}},
        {Category::FuelEconomy, Home::English, {}, {{"Liters/100 km", "L/100 km"}}},
        {Category::Power, Home::Metric, {}, {{"Horsepower", "hp"}}},
        {Category::Power, Home::English, {}, {{"Kilowatts", "kW"}}},
    };
    return table;
}

const UnitRow *row_of(const UnitRef &unit) {
    // Looked up for every quantity: the rows by category and name, decoded once.
    static const QHash<QString, const UnitRow *> rows = [] {
        QHash<QString, const UnitRow *> all;
        for (const UnitRow &row : unit_table())
            all.insert(QString::number(int(row.category)) + unit_name(row), &row);
        return all;
    }();
    return rows.value(QString::number(int(unit.category)) + unit.name);
}

// The side a unit belongs to in running text: kitchen measures are English measures, whatever
// box keeps them; a custom unit is on its base's side.
Home side_of(const UnitRef &unit) {
    if (unit.category == Category::Volume &&
        (unit.name == QLatin1String("Cups") || unit.name == QLatin1String("Tablespoons") ||
         unit.name == QLatin1String("Teaspoons")))
        return Home::English;
    const UnitRow *row = row_of(unit);
    if (!row)
        return Home::Metric;
    // Outside the panels, a unit of both systems (a watt, a second) stays as written.
    if (row->home == Home::Both && !has_panel(unit.category))
        return Home::Both;
    return row->home == Home::English ? Home::English : Home::Metric;
}

const EverydayTargets *targets_for(const UnitRef &unit) {
    const Home from = side_of(unit);
    for (const EverydayTargets &row : everyday_targets()) {
        if (row.category != unit.category || row.from != from)
            continue;
        if (row.sources.empty() ||
            std::any_of(row.sources.begin(), row.sources.end(),
                        [&](const char *name) { return unit.name == QString::fromUtf8(name); }))
            return &row;
    }
    return nullptr;
}

// Words and symbols that stand after numbers in running text without being units: "1st", the
// speed of light's "c", "Mach".
bool is_running_text(const UnitRef &unit, const QString &spelling, bool attached) {
    if (unit.category == Category::Speed &&
        (unit.name == QLatin1String("C") || unit.name == QLatin1String("Mach")))
        return true;
    // "2 bars of chocolate": a pressure only as its symbol.
    if (unit.name == QLatin1String("Bars") && spelling != QLatin1String("bar"))
        return true;
    return attached && (spelling == QLatin1String("st") || spelling == QLatin1String("K"));
}

bool is_digit(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool is_blank(QChar c) {
    return is_group_blank(c) || c == QLatin1Char('\t');
}

bool is_foot_or_inch_mark(QChar c) {
    return c == QLatin1Char('\'') || c == QLatin1Char('"') || c.unicode() == 0x2032 ||
           c.unicode() == 0x2033;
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

// Words between the two ends of a range, in every language read: "45 to 60 °F", "2 bis 3
// Tassen", "de 180 à 200 °C", "2 o 3 tazas".
const QStringList &range_words() {
    static const QStringList words{QStringLiteral("to"),     QStringLiteral("or"),
                                   QStringLiteral("bis"),    QStringLiteral("oder"),
                                   QStringLiteral("\u00e0"), QStringLiteral("ou"),
                                   QStringLiteral("a"),      QStringLiteral("o")};
    return words;
}

// Words that make a lone letter after a number a temperature ("oven at 180 C"); without one,
// "seat 14C", "gate 22F" and "flat 5C" are labels, whatever number they hold.
const QRegularExpression &temperature_context() {
    static const QRegularExpression words(
        QStringLiteral("\\b(temp\\w*|oven|bake[sd]?|baking|heat\\w*|preheat\\w*|roast\\w*|"
                       "degrees?|weather|warm\\w*|cool\\w*|cold|hot|fever|thermo\\w*|Ofen|"
                       "back\\w*|vorheiz\\w*|Grad|Hitze|four|cuire|cuisson|pr\u00e9chauff\\w*|"
                       "degr\u00e9s?|chaleur|horno|hornea\\w*|calienta\\w*|grados?|fiebre)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return words;
}

// Whether the words on the line around a quantity, up to some way off on either side (the
// quantity itself aside), speak of temperature.
bool speaks_of_temperature(QStringView text, qsizetype start, qsizetype end) {
    constexpr qsizetype reach = 60;
    qsizetype from = std::max<qsizetype>(0, start - reach);
    qsizetype to = std::min(text.size(), end + reach);
    for (qsizetype i = start; i > from; --i) {
        if (text[i - 1] == QLatin1Char('\n') || text[i - 1] == QLatin1Char('\r')) {
            from = i;
            break;
        }
    }
    for (qsizetype i = end; i < to; ++i) {
        if (text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r')) {
            to = i;
            break;
        }
    }
    return temperature_context().match(text.mid(from, start - from)).hasMatch() ||
           temperature_context().match(text.mid(end, to - end)).hasMatch();
}

bool is_english_degree_word(QStringView word) {
    return word.compare(QLatin1String("degree"), Qt::CaseInsensitive) == 0 ||
           word.compare(QLatin1String("degrees"), Qt::CaseInsensitive) == 0 ||
           word.compare(QLatin1String("deg"), Qt::CaseInsensitive) == 0;
}

// A temperature written with words or a spaced degree sign: "425 degrees F", "425 ° F",
// "180 Grad", "180 degrés Celsius", "180 grados". Group 1 is the degree word, group 2 the scale.
const QRegularExpression &temperature_words() {
    static const QRegularExpression words(
        QStringLiteral(
            "(?:\u00b0|\\b(degrees?|deg|Grad|degr[e\u00e9]s?|grados?)\\b)[ \\x{a0}\\x{202f}]*"
            "(?:(Fahrenheit|Celsius|Kelvin|cent[i\u00ed]grados?|centigrade|[FCK])(?!\\w))?"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return words;
}

// "(2 Tassen)": the numbers and the unit's symbol, kitchen measures in the text's language with a
// singular after one.
QString written_amount(const QString &numbers, const Written &target) {
    const bool one = numbers == QLatin1String("1");
    const char *symbol = one && target.singular ? target.singular : target.symbol;
    const bool kitchen = std::any_of(std::begin(kitchen_words), std::end(kitchen_words),
                                     [symbol](const char *word) { return word == symbol; });
    const QString written =
        kitchen ? QCoreApplication::translate(context, symbol) : QString::fromUtf8(symbol);
    return QStringLiteral("(") + numbers + QLatin1Char(' ') + written + QLatin1Char(')');
}

} // namespace

QString everyday_number(const Exact &value, QChar decimal_mark) {
    if (value == 0)
        return QStringLiteral("0");
    const Exact size = value < 0 ? Exact(-value) : value;
    QString text;
    if (size >= 100) {
        text = fixed_point_text(value, 0);
    } else if (size < Exact(1, 1000000)) {
        text = scientific_text(value, 2);
    } else {
        // The leading digit's power from the nearest double; the check below mends a value that
        // rounds up across a power of ten.
        int decimals = 2 - int(std::floor(std::log10(std::fabs(to_double(value)))));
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

QString everyday_number(double value, QChar decimal_mark) {
    if (!std::isfinite(value))
        return QStringLiteral("0");
    return everyday_number(exact_of_double(value), decimal_mark);
}

struct TextConverter::Quantity {
    qsizetype end = 0; // after the unit
    std::vector<Exact> values;
    QStringList separators; // between the values, as written: "-", "x", " to "
    UnitRef unit;
    // A kitchen ingredient after the amount ("2 cups flour"): weighed, or measured out.
    const IngredientRow *ingredient = nullptr;
};

TextConverter::TextConverter() {
    const QLocale locale;
    const QString decimal_point = locale.decimalPoint();
    decimal_mark_ = decimal_point.size() == 1 ? decimal_point.front() : QLatin1Char('.');
    // "180 Grad" is Celsius to a German reader; "180 degrees" is not a temperature to an English
    // one until a scale follows.
    celsius_by_degree_word_ = locale.language() != QLocale::English;
}

bool TextConverter::read_unit(QStringView text, qsizetype start, qsizetype number_end,
                              bool compound_part, Quantity &quantity) const {
    const qsizetype size = text.size();
    // Between the number and its unit: blanks, one hyphen (9-inch), or nothing (5km, 350°F).
    qsizetype unit_start = number_end;
    while (unit_start < size && is_blank(text[unit_start]))
        ++unit_start;
    if (unit_start == number_end && unit_start < size && text[unit_start] == QLatin1Char('-'))
        ++unit_start;
    const bool attached = unit_start == number_end;
    if (unit_start >= size || unit_start - number_end > 3 || !is_unit_character(text[unit_start]))
        return false;

    // Temperatures in words, or with a degree sign apart from its scale.
    // Matched in a short slice: the expression library checks its whole subject at each match.
    const QStringView after_number =
        text.mid(unit_start, std::min<qsizetype>(40, size - unit_start));
    const QRegularExpressionMatch degrees =
        temperature_words().match(after_number, 0, QRegularExpression::NormalMatch,
                                  QRegularExpression::AnchorAtOffsetMatchOption);
    // Without a scale, "180 Grad" is Celsius to a German reader where the words around speak of
    // temperature ("90 Grad Winkel" is an angle); "180 degrees" tells an English one nothing.
    const bool degree_word_alone =
        degrees.hasMatch() && degrees.captured(2).isEmpty() && !degrees.captured(1).isEmpty() &&
        celsius_by_degree_word_ && !is_english_degree_word(degrees.capturedView(1)) &&
        speaks_of_temperature(text, start, unit_start + degrees.capturedEnd());
    if (degrees.hasMatch() && (!degrees.captured(2).isEmpty() || degree_word_alone)) {
        const QString scale = degrees.captured(2).toUpper();
        QString name = QStringLiteral("Celsius");
        if (scale.startsWith(QLatin1Char('F')))
            name = QStringLiteral("Fahrenheit");
        else if (scale.startsWith(QLatin1Char('K')))
            name = QStringLiteral("Kelvin");
        qsizetype end = unit_start + degrees.capturedEnd();
        while (end > unit_start && is_blank(text[end - 1]))
            --end;
        quantity.end = end;
        quantity.unit = {Category::Temperature, name};
        return true;
    }

    // Up to three words ("UK fl oz", "c. à soupe"), the longest that names a unit; a word may
    // end in a point ("sq. ft."), which is tried with and without it.
    std::vector<qsizetype> ends;
    qsizetype at = unit_start;
    for (int words = 0; words < 3 && at < size && is_unit_character(text[at]); ++words) {
        // Digits after letters or a slash belong to the unit: "m2", "L/100".
        while (at < size && (is_unit_character(text[at]) ||
                             (is_digit(text[at]) &&
                              (text[at - 1].isLetter() || text[at - 1] == QLatin1Char('/') ||
                               is_digit(text[at - 1])))))
            ++at;
        if (at < size && text[at] == QLatin1Char('.')) {
            ends.push_back(at);
            ++at;
        }
        ends.push_back(at);
        if (at + 1 < size && text[at] == QLatin1Char(' ') && is_unit_character(text[at + 1]))
            ++at;
        else
            break;
    }
    for (auto end = ends.rbegin(); end != ends.rend(); ++end) {
        const QString spelling = text.mid(unit_start, *end - unit_start).toString();
        // "in" is a word before other words ("2 in 1", "Room 5 in Block C"), but the inch after
        // feet: "5 ft 11 in tall".
        if (spelling.compare(QLatin1String("in"), Qt::CaseInsensitive) == 0 && !compound_part &&
            !ends_phrase(text, *end))
            continue;
        // Short spellings only as written: "5 k" is five thousand, not five kelvins.
        const QList<UnitRef> units =
            spelling.size() <= 2 ? spellings_.named_exactly(spelling) : spellings_.named(spelling);
        for (const UnitRef &unit : units) {
            if (is_running_text(unit, spelling, attached))
                continue;
            // A lone scale letter is a label ("seat 14C", "gate 22F") unless the words around
            // it speak of temperature.
            if (unit.category == Category::Temperature && spelling.size() == 1 &&
                !speaks_of_temperature(text, start, *end))
                continue;
            // A letter glued to more letters or digits is a code: "5C2", "3Fa".
            if (*end < size && (text[*end].isLetterOrNumber()))
                continue;
            quantity.end = *end;
            quantity.unit = unit;
            return true;
        }
    }
    return false;
}

bool TextConverter::read_quantity(QStringView text, qsizetype start, bool feet_inches_only,
                                  Quantity &quantity) const {
    const qsizetype size = text.size();
    const std::optional<ScannedValue> first =
        scan_value(text, start, FeetInches::read, NumberContext::running_text);
    if (!first)
        return false;

    // Feet and inches: 5'11", 5', 12"; not the 90's.
    if (first->reading.feet_inches_read) {
        if (first->end < size && text[first->end].isLetterOrNumber())
            return false;
        const bool with_feet =
            std::any_of(text.begin() + start, text.begin() + first->end,
                        [](QChar c) { return c == QLatin1Char('\'') || c.unicode() == 0x2032; });
        if (feet_inches_only && !with_feet)
            return false;
        quantity.end = first->end;
        quantity.values = {*first->reading.exact};
        quantity.separators.clear();
        quantity.unit = {Category::Distance, QStringLiteral("Inches")};
        return true;
    }
    if (feet_inches_only)
        return false;
    // A number glued to a foot mark it did not take ("5'x") is no amount.
    if (first->end < size && is_foot_or_inch_mark(text[first->end]))
        return false;

    quantity.values = {*first->reading.exact};
    quantity.separators.clear();
    qsizetype number_end = first->end;
    // Ranges and sizes: 2-3 cups, 9x13 inch, 350–375 °F, 45 to 60 °F, 2 bis 3 Tassen.
    while (quantity.values.size() < 3) {
        qsizetype at = number_end;
        while (at < size && is_blank(text[at]))
            ++at;
        qsizetype separator_end = at;
        bool word = false;
        if (at < size && QStringView(u"-\u2013x\u00d7").contains(text[at])) {
            separator_end = at + 1;
        } else if (at > number_end) {
            for (const QString &range_word : range_words()) {
                if (text.mid(at).startsWith(range_word) && at + range_word.size() < size &&
                    is_blank(text[at + range_word.size()])) {
                    separator_end = at + range_word.size();
                    word = true;
                    break;
                }
            }
        }
        if (separator_end == at)
            break;
        qsizetype next_start = separator_end;
        while (next_start < size && is_blank(text[next_start]))
            ++next_start;
        // A word needs blanks on both sides: "2 to 3", not "2 to3".
        if (word && next_start == separator_end)
            break;
        if (next_start >= size || !is_digit(text[next_start]))
            break;
        const std::optional<ScannedValue> next =
            scan_value(text, next_start, FeetInches::refused, NumberContext::running_text);
        if (!next)
            break;
        quantity.values.push_back(*next->reading.exact);
        quantity.separators << text.mid(number_end, next_start - number_end).toString();
        number_end = next->end;
    }
    if (!read_unit(text, start, number_end, false, quantity))
        return false;
    if (quantity.values.size() == 1)
        read_compound(text, quantity);
    read_ingredient(text, quantity);
    return true;
}

// "2 1/4 cups all-purpose flour", "250 g Mehl", "1 cup of sugar": an English volume or a metric
// weight of a known ingredient that is no liquid; the conversion then follows its name.
void TextConverter::read_ingredient(QStringView text, Quantity &quantity) const {
    const Home side = side_of(quantity.unit);
    const bool english_volume = quantity.unit.category == Category::Volume && side == Home::English;
    const bool metric_mass = quantity.unit.category == Category::Mass && side == Home::Metric;
    if (!english_volume && !metric_mass)
        return;
    qsizetype at = quantity.end;
    while (at < text.size() && is_blank(text[at]))
        ++at;
    if (at == quantity.end)
        return;
    at += ingredient_joining_length(text.mid(at));
    const std::optional<IngredientMatch> match = ingredient_at(text.mid(at));
    if (!match || match->row->liquid)
        return;
    quantity.ingredient = match->row;
    quantity.end = at + match->written.size();
}

// An ingredient's amount on the other side of the kitchen: cups of it in grams, grams of it in
// cups and spoons.
QString TextConverter::weighed(const Quantity &quantity) const {
    const std::optional<UnitFactors> source =
        lookup(quantity.unit.category, Side::Metric, Role::Source, quantity.unit.name);
    if (!source)
        return QString();
    const bool to_weight = quantity.unit.category == Category::Volume;
    const Category target_category = to_weight ? Category::Mass : Category::Volume;
    const std::vector<Written> targets =
        to_weight ? std::vector<Written>{{"Grams", "g"}, {"Kilograms", "kg"}}
                  : std::vector<Written>{teaspoons, tablespoons, cups};
    const Exact density = ingredient_density(*quantity.ingredient);
    const Written *target = &targets.front();
    std::vector<Exact> chosen;
    for (const Written &each : targets) {
        const std::optional<UnitFactors> factors =
            lookup(target_category, Side::English, Role::Target, QString::fromUtf8(each.name));
        if (!factors)
            return QString();
        std::vector<Exact> values;
        for (const Exact &value : quantity.values) {
            const Exact amount = value * source->size;
            values.push_back(to_weight ? Exact(amount * density / factors->size)
                                       : Exact(amount / density / factors->size));
        }
        if (&each == &targets.front() || values.front() >= 1) {
            target = &each;
            chosen = values;
        }
    }
    QString numbers;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (i > 0)
            numbers += quantity.separators[qsizetype(i - 1)];
        numbers += everyday_number(chosen[i], decimal_mark_);
    }
    return written_amount(numbers, *target);
}

// "7 lb 6 oz", "5 ft 11 in", "2 kg 300 g": a smaller unit of the same category and side right
// after, in which the rest is less than one of the larger, joins the amount.
void TextConverter::read_compound(QStringView text, Quantity &quantity) const {
    const qsizetype size = text.size();
    qsizetype at = quantity.end;
    while (at < size && is_blank(text[at]))
        ++at;
    if (at == quantity.end || at >= size || !is_digit(text[at]))
        return;
    const std::optional<ScannedValue> rest =
        scan_value(text, at, FeetInches::refused, NumberContext::running_text);
    if (!rest || *rest->reading.exact < 0)
        return;
    Quantity part;
    if (!read_unit(text, at, rest->end, true, part) || part.unit.category != quantity.unit.category)
        return;
    const UnitRow *larger = row_of(quantity.unit);
    const UnitRow *smaller = row_of(part.unit);
    if (!larger || !smaller || !category_row(larger->category).linear ||
        side_of(quantity.unit) != side_of(part.unit))
        return;
    const Exact ratio = exact(smaller->size) / exact(larger->size);
    const Exact in_larger = *rest->reading.exact * ratio;
    if (ratio >= 1 || in_larger >= 1)
        return;
    quantity.values.front() += quantity.values.front() < 0 ? Exact(-in_larger) : in_larger;
    quantity.end = part.end;
}

QString TextConverter::conversion(const Quantity &quantity) const {
    if (quantity.ingredient)
        return weighed(quantity);
    const EverydayTargets *row = targets_for(quantity.unit);
    if (!row)
        return QString();
    // Each unit looked up once, not once per amount and target.
    const std::optional<UnitFactors> source =
        lookup(quantity.unit.category, Side::Metric, Role::Source, quantity.unit.name);
    if (!source)
        return QString();
    std::vector<std::optional<UnitFactors>> factors;
    for (const Written &target : row->targets)
        factors.push_back(lookup(quantity.unit.category, Side::English, Role::Target,
                                 QString::fromUtf8(target.name)));
    const auto converted = [&](const Written &target, const Exact &value) -> std::optional<Exact> {
        const std::optional<UnitFactors> &to = factors[std::size_t(&target - &row->targets[0])];
        if (!to)
            return std::nullopt;
        return units::convert(quantity.unit.category, quantity.unit.name, *source,
                              QString::fromUtf8(target.name), *to, value);
    };
    // Heights and lengths from a metre on in feet and inches: 180 cm (5'11").
    if (quantity.unit.category == Category::Distance &&
        quantity.unit.name == QLatin1String("Centimeters") && quantity.values.size() == 1 &&
        quantity.values.front() >= 100) {
        const std::optional<Exact> inches =
            units::convert(Category::Distance, Side::Metric, quantity.unit.name,
                           QStringLiteral("Inches"), quantity.values.front());
        if (inches)
            return QStringLiteral("(") + feet_inches_text(*inches, 0) + QLatin1Char(')');
    }
    // The largest unit in which the first amount is at least 1, else the smallest.
    const Written *target = &row->targets.front();
    for (const Written &each : row->targets) {
        const std::optional<Exact> value = converted(each, quantity.values.front());
        if (value && (*value >= 1 || *value <= -1))
            target = &each;
    }
    QString numbers;
    for (std::size_t i = 0; i < quantity.values.size(); ++i) {
        const std::optional<Exact> value = converted(*target, quantity.values[i]);
        if (!value)
            return QString();
        if (i > 0)
            numbers += quantity.separators[qsizetype(i - 1)];
        numbers += everyday_number(*value, decimal_mark_);
    }
    return written_amount(numbers, *target);
}

ConvertedText TextConverter::convert(QStringView text) const {
    ConvertedText result;
    result.text.reserve(text.size() + text.size() / 8);
    qsizetype copied = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        const bool starts_number =
            is_digit(c) || is_vulgar_fraction(c) ||
            (is_minus_sign(c) && i + 1 < text.size() && is_digit(text[i + 1]));
        if (!starts_number) {
            ++i;
            continue;
        }
        // Not inside a word or another number: "A4", "v1.2", "2-3" read from its start. Feet
        // and inches may follow a letter, a size's x, a slash or a comma: "2x4x8'6"",
        // "6'1"/5'11"".
        const QChar before = i > 0 ? text[i - 1] : QChar();
        // A term of a sum ("2 1/2 + 1/4 cups") is not the amount.
        qsizetype previous = i;
        while (previous > 0 && is_blank(text[previous - 1]))
            --previous;
        const bool in_sum = previous > 0 && text[previous - 1] == QLatin1Char('+');
        const bool inside_number = is_digit(before) || before == QLatin1Char('.') ||
                                   is_foot_or_inch_mark(before) || is_vulgar_fraction(before) ||
                                   in_sum;
        const bool feet_inches_only =
            !inside_number &&
            (before.isLetterOrNumber() || before == QLatin1Char(',') || before == QLatin1Char('/'));
        Quantity quantity;
        QString added;
        if (!inside_number && read_quantity(text, i, feet_inches_only, quantity))
            added = conversion(quantity);
        if (added.isEmpty()) {
            // Past the whole number, so that its later digits are not read as another.
            ++i;
            while (i < text.size() && (is_digit(text[i]) || text[i] == QLatin1Char('.') ||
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
