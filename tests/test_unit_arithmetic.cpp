// Every unit against its published definition, through the conversion arithmetic alone (no
// window): NIST SP 811 appendix B, NIST Handbook 44 appendix C, the international yard and pound
// of 1959 and the UK Weights and Measures Act 1985.

#include "answer_text.h"
#include "catalogue.h"
#include "conversion.h"
#include "custom_unit_records.h"
#include "exact.h"
#include "panel_model.h"
#include "value_entry.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <optional>

using units::Category;
using units::Side;

namespace {

// Each unit's definition as an exact fraction, written here from the published texts and not
// from the program's table, so that it can judge every digit the program writes.
using Exact = mpq_class;
// Checks the program's unit conversion against a second set of definitions held in GMP fractions.
// Expected answers come from the sizes in known(), or from the two kelvin functions for
// temperatures, while the actual ones come from read_value(), convert() and answer_text(). typed()
// and exactly_written() stand at the two ends of the expected path, turning input text into a
// fraction and a fraction back into rounded text. Apart from radians and a few temperature checks
// made in doubles, values are compared for equality, so no tolerance hides a wrong digit.
Exact fraction(const char *text) {
    // GMP does not reduce a fraction read from text, yet its comparisons and arithmetic expect
    // lowest terms. Without canonicalize(), 254/10000 would not compare equal to 127/5000.
    Exact value(text, 10);
    value.canonicalize();
    return value;
}
// These constants build on one another and are initialised from top to bottom, so one that uses
// another must stay below it.
const Exact inch = fraction("254/10000"), foot = fraction("3048/10000"),
            yard = fraction("9144/10000"), mile = fraction("1609344/1000");
const Exact gallon = 231 * inch * inch * inch, fluid_ounce = gallon / 128,
            imperial_gallon = fraction("454609/100000000");
// Both systems of ounces hang on the grain: a pound has 7000 and a troy ounce 480, which makes the
// troy ounce heavier than a sixteenth of a pound (437.5 grains).
const Exact pound = fraction("45359237/100000000"), grain = pound / 7000, troy_ounce = 480 * grain;
const Exact acre = 43560 * foot * foot, rod = Exact(11, 2) * yard;
const Exact standard_gravity = fraction("980665/100000"), pound_force = pound * standard_gravity;
// 13.5951 × 9.80665 gives about 133.322 pascals. The inch of mercury in known() is 25.4 times
// this.
const Exact millimetre_of_mercury = fraction("135951/10000") * standard_gravity;
const Exact btu = fraction("105505585262/100000000");
// 365.25 days of 86400 seconds, with the factor 100 moved across to stay in whole numbers: 36525 ×
// 864 = 31557600.
const Exact julian_year = Exact(36525) * 864;
const Exact pi = fraction("314159265358979323846264338327950288419716939937510582097494459/"
                          "100000000000000000000000000000000000000000000000000000000000000");

// One of each unit in SI units: m, m², kg, m/s, m³.
const QHash<QString, Exact> &known() {
    // Built on the first call and shared from then on. The keys have to match the program's unit
    // names letter for letter, apart from the two bracketed ounces that known_value() picks
    // between.
    static const QHash<QString, Exact> values = {
        // Distance
        {"Centimeters", fraction("1/100")},
        {"Decimeters", fraction("1/10")},
        {"Feet", foot},
        {"Furlongs", 660 * foot},
        {"Inches", inch},
        {"Kilometers", Exact(1000)},
        {"Meters", Exact(1)},
        {"Miles", mile},
        {"Millimeters", fraction("1/1000")},
        {"Yards", yard},
        // Area
        {"Acres", acre},
        {"Centimeters\u00b2", fraction("1/10000")},
        {"Feet\u00b2", foot * foot},
        {"Hectares", fraction("10000/1")},
        {"Inches\u00b2", inch * inch},
        {"Kilometers\u00b2", fraction("1000000/1")},
        {"Meters\u00b2", 1},
        {"Miles\u00b2", mile * mile},
        {"Millimeters\u00b2", fraction("1/1000000")},
        {"Perches\u00b2", rod * rod},
        {"Rods\u00b2", rod * rod},
        {"Roods", acre / 4},
        {"Sections", mile * mile},
        {"Townships (US)", 36 * mile * mile},
        {"Yards\u00b2", yard * yard},
        // Mass
        {"Carats", fraction("1/5000")},
        {"Grains", grain},
        {"Grams", fraction("1/1000")},
        {"Kilograms", 1},
        {"Milligrams", fraction("1/1000000")},
        {"Ounces [MASS]", pound / 16},
        {"Ounces(Troy)", troy_ounce},
        {"Pounds", pound},
        {"Pounds(Troy)", 12 * troy_ounce},
        {"Stones", 14 * pound},
        {"Tons", 2000 * pound},
        {"Tons(Metric)", 1000},
        {"Tons(UK)", 2240 * pound},
        // Speed
        {"C", 299792458},
        {"Centimeters/hour", fraction("1/100") / 3600},
        {"Centimeters/min", fraction("1/100") / 60},
        {"Centimeters/sec", fraction("1/100")},
        {"Feet/hour", foot / 3600},
        {"Feet/min", foot / 60},
        {"Feet/sec", foot},
        {"Kilometers/hour", fraction("1000/1") / 3600},
        {"Kilometers/min", fraction("1000/1") / 60},
        {"Kilometers/sec", 1000},
        {"Knots", fraction("1852/1") / 3600},
        {"Mach",
         fraction(
             "16573/50")}, // the speed of sound in dry air at 0 °C, as the program defines Mach 1
        {"Meters/hour", fraction("1/1") / 3600},
        {"Meters/min", fraction("1/1") / 60},
        {"Meters/sec", 1},
        {"Miles/hour", mile / 3600},
        {"Miles/min", mile / 60},
        {"Miles/sec", mile},
        // Volume
        {"Barrels", fraction("63/2") * gallon},
        {"Barrels(oil)", 42 * gallon},
        {"Barrels(UK)", 36 * imperial_gallon},
        {"Centimeters\u00b3", fraction("1/1000000")},
        {"Cups", 8 * fluid_ounce},
        {"Feet\u00b3", foot * foot * foot},
        {"Gallons", gallon},
        {"Gallons(UK)", imperial_gallon},
        {"Inches\u00b3", inch * inch * inch},
        {"Liters", fraction("1/1000")},
        {"Meter\u00b3", 1},
        {"Milliliters", fraction("1/1000000")},
        {"Centiliters", fraction("1/100000")},
        {"Deciliters", fraction("1/10000")},
        {"Ounces [VOLUME]", fluid_ounce},
        {"Ounces(UK)", imperial_gallon / 160},
        {"Pints", gallon / 8},
        {"Quarts", gallon / 4},
        {"Steres", 1},
        {"Tablespoons", fluid_ounce / 2},
        {"Teaspoons", fluid_ounce / 6},
        {"Yard\u00b3", yard * yard * yard},
        // Time, in seconds; the month a twelfth of the Julian year of 365.25 days
        {"Seconds", Exact(1)},
        {"Milliseconds", fraction("1/1000")},
        {"Minutes", Exact(60)},
        {"Hours", Exact(3600)},
        {"Days", Exact(86400)},
        {"Weeks", Exact(7 * 86400)},
        {"Months", julian_year / 12},
        {"Years", julian_year},
        // Pressure, in pascals (NIST SP 811: psi from the pound-force; conventional mmHg)
        {"Pascals", Exact(1)},
        {"Hectopascals", Exact(100)},
        {"Kilopascals", Exact(1000)},
        {"Megapascals", Exact(1000000)},
        {"Bars", Exact(100000)},
        {"Millibars", Exact(100)},
        {"Pounds/inch\u00b2", pound_force / (inch * inch)},
        {"Atmospheres", Exact(101325)},
        {"Millimeters of mercury", millimetre_of_mercury},
        {"Inches of mercury", millimetre_of_mercury * fraction("254/10")},
        {"Torr", fraction("101325/760")},
        // Energy, in joules (thermochemical calorie; International Table BTU)
        {"Joules", Exact(1)},
        {"Kilojoules", Exact(1000)},
        {"Megajoules", Exact(1000000)},
        {"Calories", fraction("4184/1000")},
        {"Kilocalories", Exact(4184)},
        {"Watt-hours", Exact(3600)},
        {"Kilowatt-hours", Exact(3600000)},
        {"BTU", btu},
        // Power, in watts
        {"Watts", Exact(1)},
        {"Kilowatts", Exact(1000)},
        {"Megawatts", Exact(1000000)},
        {"Horsepower", 550 * foot * pound_force},
        {"Metric horsepower", 75 * standard_gravity},
        {"BTU/hour", btu / 3600},
        // Fuel economy, in metres per cubic metre; litres per 100 km in cubic metres per metre
        {"Liters/100 km", fraction("1/1000") / 100000},
        {"Kilometers/liter", Exact(1000) / fraction("1/1000")},
        {"Miles/gallon", mile / gallon},
        {"Miles/gallon (UK)", mile / imperial_gallon},
        // Data, in bits
        {"Bits", Exact(1)},
        {"Bytes", Exact(8)},
        {"Kilobytes", Exact(8000)},
        {"Megabytes", Exact(8) * 1000000},
        {"Gigabytes", Exact(8) * 1000000000},
        {"Terabytes", Exact(8) * 1000000000 * 1000},
        {"Petabytes", Exact(8) * 1000000000 * 1000000},
        {"Kibibytes", Exact(8) * 1024},
        {"Mebibytes", Exact(8) * 1024 * 1024},
        {"Gibibytes", Exact(8) * 1024 * 1024 * 1024},
        {"Tebibytes", Exact(8) * 1024 * 1024 * 1024 * 1024},
        {"Pebibytes", Exact(8) * 1024 * 1024 * 1024 * 1024 * 1024},
        {"Kilobits", Exact(1000)},
        {"Megabits", Exact(1000000)},
        {"Gigabits", Exact(1000000000)},
        // Angle, in turns; π to 60 digits
        {"Degrees", Exact(1, 360)},
        {"Radians", 1 / (2 * pi)},
        {"Gradians", Exact(1, 400)},
        {"Turns", Exact(1)},
        {"Arcminutes", Exact(1, 360 * 60)},
        {"Arcseconds", Exact(1, 360 * 3600)},
        // Frequency, in hertz
        {"Hertz", Exact(1)},
        {"Kilohertz", Exact(1000)},
        {"Megahertz", Exact(1000000)},
        {"Gigahertz", Exact(1000000000)},
        {"Revolutions/minute", Exact(1, 60)},
    };
    return values;
}

// π is irrational: the program holds it to some thirty digits, which must never show in an
// answer of fifteen.
bool is_approximated(const QString &name) {
    // A name listed here is excused from exact equality and has to come within a tiny relative
    // error instead. Its rounded texts are still checked digit by digit.
    return name == QLatin1String("Radians");
}

// The units that measure the reciprocal quantity.
bool is_inverse(const QString &name) {
    // Its size is volume per distance, while the other fuel units are distance per volume, so
    // going between the two takes a reciprocal: 5 L/100 km is 5e-8 m³/m, which is 2e7 m/m³, or 20
    // km/L.
    return name == QLatin1String("Liters/100 km");
}

// Temperatures by their definitions, through kelvins: every scale is a linear function of it.
const Exact kelvin_of_celsius_zero = fraction("27315/100");
// A name matching no branch is treated as Réaumur, so a new scale needs its own branch here and in
// from_kelvin(). Worked through: 32 °F is 491.67 × 5/9 = 273.15, and 80 Réaumur is 100 + 273.15.
Exact to_kelvin(const QString &scale, const Exact &v) {
    if (scale == QLatin1String("Celsius"))
        return v + kelvin_of_celsius_zero;
    if (scale == QLatin1String("Fahrenheit"))
        return (v + fraction("45967/100")) * 5 / 9;
    if (scale == QLatin1String("Kelvin"))
        return v;
    if (scale == QLatin1String("Rankine"))
        return v * 5 / 9;
    return v * 5 / 4 + kelvin_of_celsius_zero; // Réaumur
}
Exact from_kelvin(const QString &scale, const Exact &k) {
    if (scale == QLatin1String("Celsius"))
        return k - kelvin_of_celsius_zero;
    if (scale == QLatin1String("Fahrenheit"))
        return k * 9 / 5 - fraction("45967/100");
    if (scale == QLatin1String("Kelvin"))
        return k;
    if (scale == QLatin1String("Rankine"))
        return k * 9 / 5;
    return (k - kelvin_of_celsius_zero) * 4 / 5;
}

// The name returned must be a key of known(), because the caller dereferences its value without a
// check. Its size need not be 1, as fuel economy shows, so callers divide by it.
QString reference_unit(Category category) {
    switch (category) {
    case Category::Distance:
        return QStringLiteral("Meters");
    case Category::Area:
        return QStringLiteral("Meters\u00b2");
    case Category::Mass:
        return QStringLiteral("Kilograms");
    case Category::Speed:
        return QStringLiteral("Meters/sec");
    case Category::Volume:
        return QStringLiteral("Meter\u00b3");
    case Category::Time:
        return QStringLiteral("Seconds");
    case Category::Pressure:
        return QStringLiteral("Pascals");
    case Category::Energy:
        return QStringLiteral("Joules");
    case Category::Power:
        return QStringLiteral("Watts");
    case Category::FuelEconomy:
        return QStringLiteral("Kilometers/liter"); // 1000000 m/m³: compared below
    case Category::Data:
        return QStringLiteral("Bits");
    case Category::Angle:
        return QStringLiteral("Turns");
    case Category::Frequency:
        return QStringLiteral("Hertz");
    // Temperature scales have shifted zeros and therefore no single size to compare. The test that
    // asks for a reference unit leaves them out.
    case Category::Temperature:
        break;
    }
    return QString();
}

// "Ounces" is two units; the table tells them apart by category.
std::optional<Exact> known_value(Category category, const QString &name) {
    // Any category but mass takes the fluid ounce, which suits the one other place the name is
    // used, volume.
    const QString key = name != QLatin1String("Ounces") ? name
                        : category == Category::Mass    ? QStringLiteral("Ounces [MASS]")
                                                        : QStringLiteral("Ounces [VOLUME]");
    // QHash::value() would answer a missing key with zero, which would then be used as a divisor.
    // An empty result lets the tests name the unit that lacks a definition.
    if (!known().contains(key))
        return std::nullopt;
    return known().value(key);
}

// A decimal as typed, as the exact fraction it means ("123456.789", "1e-20").
Exact typed(const QString &decimal) {
    // Reads the digits as one whole number and then shifts the point: "12.5" is 125 with one
    // decimal, so 125/10, and "1e-20" is 1 with power -20. It goes through no double, which leaves
    // it independent of the parser under test.
    const QString mantissa = decimal.section(QLatin1Char('e'), 0, 0);
    const int power = decimal.contains(QLatin1Char('e')) ? decimal.section('e', 1).toInt() : 0;
    const qsizetype point = mantissa.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(mantissa.size() - point - 1);
    Exact value(mpz_class(QString(mantissa).remove(QLatin1Char('.')).toStdString(), 10));
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(power - decimals)));
    // The power of ten is computed from an absolute value because GMP takes an unsigned exponent,
    // so the sign decides here between multiplying and dividing.
    if (power - decimals >= 0)
        value *= ten;
    else
        value /= ten;
    return value;
}

// The exact value rounded to `decimals` decimals, halves away from zero, as digits with a point.
QString rounded_half_away(const Exact &value, int decimals) {
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(decimals));
    // Adding a half and cutting off the rest rounds halves up, and working on the absolute value
    // makes that away from zero on both sides. 0.125 at two decimals is 12.5 + 0.5 = 13.
    const Exact scaled = abs(value) * ten + Exact(1, 2);
    const mpz_class whole = scaled.get_num() / scaled.get_den();
    std::string digits = whole.get_str();
    // Pads with zeros so that a digit stands before the point: 13 at two decimals becomes 013,
    // then 0.13.
    if (digits.size() <= std::size_t(decimals))
        digits.insert(0, std::size_t(decimals) + 1 - digits.size(), '0');
    if (decimals > 0)
        digits.insert(digits.size() - std::size_t(decimals), 1, '.');
    // The sign is written only if something is left after rounding: -0.001 at two decimals is
    // 0.00, without a minus.
    if (value < 0 && whole != 0)
        digits.insert(0, 1, '-');
    return QString::fromStdString(digits);
}

// Counts the digits between the point and the exponent or the end: 2 for "1.41e5", 0 for a text
// without a point.
int decimals_of(const QString &text) {
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const qsizetype end =
        text.contains(QLatin1Char('e')) ? text.indexOf(QLatin1Char('e')) : text.size();
    return point < 0 ? 0 : int(end - point - 1);
}

// The exact value written in the form `shown` has (fixed-point or scientific, with as many
// decimals), rounded half away from zero.
QString exactly_written(const Exact &value, const QString &shown) {
    // Only the form is taken from the shown text, meaning its notation and number of decimals. The
    // digits all come from the exact value, so a wrong digit cannot confirm itself.
    const int decimals = decimals_of(shown);
    if (!shown.contains(QLatin1Char('e')))
        return rounded_half_away(value, decimals);
    // The power of the leading digit once rounded: 9.996e3 at two decimals is 1.00e4.
    int power = 0;
    // The two loops search up and down for the power that puts the value between 1 and 10. They
    // need a value other than zero, since zero stays below every power of ten.
    const Exact size = abs(value);
    while (size >= Exact(typed(QStringLiteral("1e%1").arg(power + 1))))
        ++power;
    while (size < Exact(typed(QStringLiteral("1e%1").arg(power))))
        --power;
    QString mantissa =
        rounded_half_away(value / typed(QStringLiteral("1e%1").arg(power)), decimals);
    // Before rounding the mantissa is below 10, so a leading "10" means rounding carried over:
    // 9996 at two decimals is 10.00e3, which becomes 1.00e4. The remove() here also strips the
    // minus from the mantissa itself.
    if (mantissa.remove(QLatin1Char('-')).startsWith(QLatin1String("10"))) {
        ++power;
        mantissa = rounded_half_away(value / typed(QStringLiteral("1e%1").arg(power)), decimals);
    } else {
        // Looks like a repetition but brings back the sign that the test above has just removed.
        mantissa = rounded_half_away(value / typed(QStringLiteral("1e%1").arg(power)), decimals);
    }
    // The power is written bare, without a plus sign or leading zeros, and the shown text has to
    // match that exactly.
    return mantissa + QLatin1Char('e') + QString::number(power);
}

// Digits that carry meaning: from the first non-zero digit to the end of the mantissa.
int significant_digits_of(const QString &text) {
    // Trailing zeros count and leading ones do not: "0.0130" becomes 00130 and then 130, three
    // digits. At least one digit is kept, so "0.00" counts as one.
    QString mantissa = text.section(QLatin1Char('e'), 0, 0);
    mantissa.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    while (mantissa.startsWith(QLatin1Char('0')) && mantissa.size() > 1)
        mantissa.remove(0, 1);
    return int(mantissa.size());
}

} // namespace

// Holds no data between slots: each builds its expectations from the helpers above, so a slot can
// be run alone or in another order.
class TestUnitArithmetic : public QObject {
    Q_OBJECT

  private slots:
    void every_unit_has_its_published_value_data();
    void every_unit_has_its_published_value();
    void every_pair_shows_exact_digits_data();
    void every_pair_shows_exact_digits();
    void temperatures_data();
    void temperatures();
    void angstroms_and_unknown_units();
    void halves_round_away_from_zero_data();
    void halves_round_away_from_zero();
    void sums_and_factors_are_exact();
    void decimals_read_exactly_data();
    void decimals_read_exactly();
};

// The rows come from the program's own table, so a unit added there is tested at once and fails
// until known() defines it.
void TestUnitArithmetic::every_unit_has_its_published_value_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("unit");
    for (const units::UnitRow &row : units::unit_table()) {
        if (row.category == Category::Temperature)
            continue;
        // The category's tag is part of the row name because "Ounces" appears in two categories
        // and would otherwise give two rows of the same name.
        QTest::addRow("%s %s", row.name, units::category_row(row.category).tag)
            << int(row.category) << units::unit_name(row);
    }
}

// Checks a unit twice: first the size held in the table, then the result of convert() into the
// reference unit, which also covers the reciprocal case.
void TestUnitArithmetic::every_unit_has_its_published_value() {
    QFETCH(int, category);
    QFETCH(QString, unit);
    const Category cat = Category(category);
    const std::optional<Exact> si = known_value(cat, unit);
    QVERIFY2(si, qPrintable(QStringLiteral("%1 has no published value: add it to known() in "
                                           "this test, from the definition its row cites")
                                .arg(unit)));
    const std::optional<units::UnitFactors> found =
        units::lookup(cat, Side::Metric, units::Role::Source, unit);
    QVERIFY(found);
    if (is_approximated(unit)) {
        // The error is relative, so the bound means the same whatever the unit's size.
        const Exact error = abs(found->size / *si - 1);
        QVERIFY2(error < fraction("1/1000000000000000000000000000"),
                 qPrintable(QString::fromStdString(error.get_str())));
        // An approximated size cannot pass the equality tests below. Its conversions are covered
        // by every_pair_shows_exact_digits().
        return;
    }
    QVERIFY2(found->size == *si, qPrintable(QStringLiteral("%1, published %2")
                                                .arg(QString::fromStdString(found->size.get_str()),
                                                     QString::fromStdString(si->get_str()))));
    // Into the reference unit, in either box.
    const QString reference = reference_unit(cat);
    const Exact reference_size = *known_value(cat, reference);
    for (Side side : {Side::English, Side::Metric}) {
        const std::optional<Exact> to_si = units::convert(cat, side, unit, reference, Exact(1));
        // For L/100 km the sizes multiply before the reciprocal: 1 / (1e-8 × 1e6) is 100 km/L. For
        // other units the reference size divides, which matters for fuel economy, where it is
        // 1000000.
        const Exact expected =
            is_inverse(unit) ? Exact(1 / (*si * reference_size)) : Exact(*si / reference_size);
        QVERIFY(to_si && *to_si == expected);
    }
}

void TestUnitArithmetic::every_pair_shows_exact_digits_data() {
    QTest::addColumn<int>("category");
    for (const units::CategoryRow &row : units::category_table())
        QTest::newRow(row.tag) << int(row.category);
}

// Every ordered pair of units of a category, at inputs from tiny to huge typed as a person types
// them and every precision: each text shown is the exact answer rounded half away from zero in
// the form shown, no text shows more than fifteen significant digits, and none is "-0".
void TestUnitArithmetic::every_pair_shows_exact_digits() {
    QFETCH(int, category);
    const Category cat = Category(category);
    const QStringList names = units::unit_names(cat);
    // Zero must stay out of this list: the reciprocal taken for L/100 km would divide by it.
    const QStringList inputs = {"1", "7", "12.5", "1000", "123456.789", "0.001", "1e20", "1e-20"};
    int checked = 0;
    for (const QString &from : names) {
        // A unit is also paired with itself, which for L/100 km means taking the reciprocal twice
        // and arriving back at the input.
        for (const QString &to : names) {
            for (const QString &input : inputs) {
                const units::ValueReading reading = units::read_value(input);
                // Settles that the program and this test start from the same fraction, so a later
                // mismatch points to the conversion or the rounding and not to the reading.
                QVERIFY(reading.exact && *reading.exact == typed(input));
                const std::optional<Exact> got =
                    units::convert(cat, Side::Metric, from, to, *reading.exact);
                QVERIFY(got);
                Exact exact;
                if (cat == Category::Temperature) {
                    exact = from_kelvin(to, to_kelvin(from, typed(input)));
                } else {
                    const std::optional<Exact> from_size = known_value(cat, from);
                    const std::optional<Exact> to_size = known_value(cat, to);
                    QVERIFY2(from_size && to_size,
                             qPrintable(QStringLiteral("%1 or %2 has no published value: add it "
                                                       "to known() in this test")
                                            .arg(from, to)));
                    // The way leads through the reference quantity, turned over on entry, on exit
                    // or both: 12.5 L/100 km is 1.25e-7, turned over 8e6, and divided by 1e6 gives
                    // 8 km/L.
                    Exact reference = typed(input) * *from_size;
                    if (is_inverse(from))
                        reference = 1 / reference;
                    exact = is_inverse(to) ? Exact(1 / (reference * *to_size))
                                           : Exact(reference / *to_size);
                }
                // Radians are let off here, as the program's π ends after some thirty digits, but
                // the texts below must still come out right.
                if (!is_approximated(from) && !is_approximated(to))
                    QVERIFY(*got == exact);
                for (int precision = 0; precision <= 8; ++precision) {
                    const QString shown = units::answer_text(*got, precision);
                    const auto where = [&] {
                        return QStringLiteral("%1 %2 in %3 at %4: %5")
                            .arg(input, from, to)
                            .arg(precision)
                            .arg(shown);
                    };
                    QVERIFY2(significant_digits_of(shown) <= 15, qPrintable(where()));
                    // A minus before a zero is fine when another digit follows, as in -0.13. What
                    // must not appear is -0 or -0.00.
                    QVERIFY2(!shown.startsWith(QLatin1String("-0")) ||
                                 shown.contains(QRegularExpression("[1-9]")),
                             qPrintable(where()));
                    // Rounded from the independent value and not from the program's answer, so an
                    // error in the conversion shows up even where the rounding is right.
                    const QString right = exactly_written(exact, shown);
                    QVERIFY2(shown == right,
                             qPrintable(QStringLiteral("%1, exactly %2").arg(where(), right)));
                    ++checked;
                }
            }
        }
    }
    // Each ordered pair adds 72 texts, from 8 inputs at 9 precisions, so a sudden drop in this
    // number means units have gone from the table.
    qInfo("%d answer texts checked", checked);
}

// Two fixed points determine a linear scale completely: Fahrenheit's 212 and 32 give both its
// slope, 180 degrees per 100, and its offset.
void TestUnitArithmetic::temperatures_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("boiling"); // water at 100 °C
    QTest::addColumn<double>("freezing");
    QTest::newRow("Celsius") << "Celsius" << 100.0 << 0.0;
    QTest::newRow("Fahrenheit") << "Fahrenheit" << 212.0 << 32.0;
    QTest::newRow("Kelvin") << "Kelvin" << 373.15 << 273.15;
    QTest::newRow("Rankine") << "Rankine" << 671.67 << 491.67;
    QTest::newRow("Reaumur") << "Reaumur" << 80.0 << 0.0;
}

void TestUnitArithmetic::temperatures() {
    QFETCH(QString, unit);
    QFETCH(double, boiling);
    QFETCH(double, freezing);
    // The way out is tried from one side and the way back from the other, and the loop then swaps
    // them.
    for (Side side : {Side::English, Side::Metric}) {
        const Side other = side == Side::English ? Side::Metric : Side::English;
        // A refused conversion becomes -1e9, which matches no row, so it fails as a wrong number
        // instead of an access to an empty result.
        QCOMPARE(units::convert(Category::Temperature, side, "Celsius", unit, 100).value_or(-1e9),
                 boiling);
        // Freezing is 0 on two of the scales, where the relative tolerance QCOMPARE uses for
        // doubles shrinks to nothing. An absolute bound works for all the rows.
        QVERIFY(std::fabs(
                    units::convert(Category::Temperature, side, "Celsius", unit, 0).value_or(-1e9) -
                    freezing) < 1e-9);
        QVERIFY(std::fabs(units::convert(Category::Temperature, other, unit, "Celsius", boiling)
                              .value_or(-1e9) -
                          100) < 1e-9);
    }
}

void TestUnitArithmetic::angstroms_and_unknown_units() {
    const std::optional<double> angstroms =
        units::convert(Category::Distance, Side::Metric, "Meters", "Angstroms", 1);
    QVERIFY(angstroms);
    // Angstroms has no entry in known(), so its factor is checked here: one metre is 10^10 of
    // them, and with two decimals that makes 13 digits, within the limit of fifteen.
    QCOMPARE(units::answer_text(*angstroms, 2), QStringLiteral("10000000000.00"));
    // Names must match in full: a lower-case initial or a trailing blank is refused, and so is
    // Knots, a real unit but of another category.
    for (const char *unknown : {"", "meters", "Meters ", "Knots"})
        QVERIFY2(!units::convert(Category::Distance, Side::Metric, unknown, "Feet", 1), unknown);
    QVERIFY(!units::convert(Category::Temperature, Side::Metric, "Celsius", "Kelvins", 1));
}

void TestUnitArithmetic::halves_round_away_from_zero_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("shown");
    const int distance = int(Category::Distance);
    // 12.5 cm is exactly 0.125 m, a true half at two decimals. Rounding halves to even would give
    // 0.12.
    QTest::newRow("0.125 up") << distance << "12.5"
                              << "Centimeters"
                              << "Meters" << 2 << "0.13";
    QTest::newRow("-0.125 away") << distance << "-12.5"
                                 << "Centimeters"
                                 << "Meters" << 2 << "-0.13";
    QTest::newRow("7/8 mile") << distance << "7"
                              << "Furlongs"
                              << "Miles" << 2 << "0.88";
    QTest::newRow("1/8 mile") << distance << "1"
                              << "Furlongs"
                              << "Miles" << 2 << "0.13";
    // 12.5 × 2.54 cm is 3.175 dm. No double holds 3.175 exactly, so rounding by way of one could
    // slip to 3.17.
    QTest::newRow("3.175") << distance << "12.5"
                           << "Inches"
                           << "Decimeters" << 2 << "3.18";
    // Eight digits before the point and seven after make the full fifteen, so the last digit must
    // come from the exact quotient.
    QTest::newRow("a double's last digit") << int(Category::Area) << "7"
                                           << "Kilometers\u00b2"
                                           << "Feet\u00b2" << 7 << "75347372.9169681";
    QTest::newRow("tons past a double's digits") << int(Category::Mass) << "1e20"
                                                 << "Grams"
                                                 << "Tons(UK)" << 1 << "98420652761106.1";
    // 273.155 - 273.15 leaves exactly 0.005. In doubles that difference would be slightly off and
    // might fall on either side of the half.
    QTest::newRow("temperature half") << int(Category::Temperature) << "273.155"
                                      << "Kelvin"
                                      << "Celsius" << 2 << "0.01";
    // The input is negative but the half is positive: -17.5 × 9/5 + 32 = 0.5, which rounds up to
    // 1.
    QTest::newRow("negative temperature half") << int(Category::Temperature) << "-17.5"
                                               << "Celsius"
                                               << "Fahrenheit" << 0 << "1";
    // A double at 273.15 cannot register an added 1e-20. The exact sum lies just above the half
    // and rounds up.
    QTest::newRow("tiny above absolute zero") << int(Category::Temperature) << "1e-20"
                                              << "Celsius"
                                              << "Kelvin" << 1 << "273.2";
}

void TestUnitArithmetic::halves_round_away_from_zero() {
    QFETCH(int, category);
    // Hides the helper function of the same name, so inside this slot the word means the row's
    // input text.
    QFETCH(QString, typed);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, precision);
    QFETCH(QString, shown);
    const units::ValueReading reading = units::read_value(typed);
    QVERIFY(reading.exact);
    const std::optional<Exact> answer =
        units::convert(Category(category), Side::Metric, from, to, *reading.exact);
    QVERIFY(answer);
    QCOMPARE(units::answer_text(*answer, precision), shown);
}

void TestUnitArithmetic::sums_and_factors_are_exact() {
    // An unreadable text yields -999, which none of the comparisons expects, so a failed reading
    // fails the check.
    const auto exactly = [](const char *text) {
        return units::read_value(QString::fromLatin1(text)).exact.value_or(Exact(-999));
    };
    // In doubles this sum is not equal to 0.3. The fraction is.
    QVERIFY(exactly("0.1+0.2") == Exact(3, 10));
    QVERIFY(exactly("1/3+1/3+1/3") == 1);
    QVERIFY(exactly("2^10") == 1024);
    QVERIFY(exactly("2^-2") == Exact(1, 4));
    // Operators of equal rank go from left to right, and 2/3 is kept as a fraction, so multiplying
    // by 3 brings back exactly 2.
    QVERIFY(exactly("(1+1)/3*3") == 2);
    // A power that is not whole is the one step taken in doubles.
    QCOMPARE(units::answer_text(exactly("2^0.5"), 8), QStringLiteral("1.41421356"));
    // The result would run to some thirty million digits. It is refused, leaving the value empty,
    // as is the division by zero on the next line.
    QVERIFY(!units::read_value(u"2^99999999").value);
    QVERIFY(!units::read_value(u"1/(1-1)").value);
    // A custom unit's factor typed as a decimal is read exactly: 3 tenths of a foot.
    const std::vector<units::CustomUnit> custom =
        units::read_custom_units(QStringLiteral("distanceTenth90.19Feet"));
    // Has to come before front(), which needs a non-empty list: QCOMPARE leaves the slot if the
    // record was not read.
    QCOMPARE(custom.size(), std::size_t(1));
    QVERIFY(custom.front().factor == Exact(1, 10));
    // Custom units are passed along with the call, and "Tenth" is found through that last
    // argument. 3 × 1/10 gives 3/10 with no rounding.
    const std::optional<Exact> feet =
        units::convert(Category::Distance, Side::Metric, "Tenth", "Feet", Exact(3), custom);
    QVERIFY(feet && *feet == Exact(3, 10));
}

// Decimal texts as the fraction they write, on both sides of the machine-word shortcut.
void TestUnitArithmetic::decimals_read_exactly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fraction");
    QTest::newRow("whole") << "2"
                           << "2";
    QTest::newRow("point") << "0.3048"
                           << "381/1250";
    QTest::newRow("leading zeros") << "000.500"
                                   << "1/2";
    // 18 digits fit a signed 64-bit word whatever they are, 19 digits may or may not, and the
    // twenty nines below exceed even an unsigned one.
    QTest::newRow("18 digits") << "123456789012345678"
                               << "123456789012345678";
    QTest::newRow("19 digits") << "1234567890123456789"
                               << "1234567890123456789";
    QTest::newRow("20 digits") << "99999999999999999999"
                               << "99999999999999999999";
    // The denominator is what grows here: 10^19 is past a signed 64-bit word but within an
    // unsigned one, and the 10^20 of the next row is past both.
    QTest::newRow("19 decimals") << "0.0000000000000000001"
                                 << "1/10000000000000000000";
    QTest::newRow("20 decimals") << "0.00000000000000000001"
                                 << "1/100000000000000000000";
    QTest::newRow("exponent") << "1.5e-3"
                              << "3/2000";
    QTest::newRow("positive exponent") << "2e3"
                                       << "2000";
    QTest::newRow("zero") << "0.000"
                          << "0";
}

void TestUnitArithmetic::decimals_read_exactly() {
    QFETCH(QString, text);
    QFETCH(QString, fraction);
    const std::optional<Exact> read = units::exact_decimal(text.toStdString());
    QVERIFY(read);
    // Compares the written form, so the fraction must also be in lowest terms: 0.3048 has to
    // arrive as 381/1250, not 3048/10000. Whole numbers print without a denominator.
    QCOMPARE(QString::fromStdString(read->get_str()), fraction);
}

// Runs without an application object, as no slot here installs a translator or waits for events.
QTEST_APPLESS_MAIN(TestUnitArithmetic)
#include "test_unit_arithmetic.moc"
