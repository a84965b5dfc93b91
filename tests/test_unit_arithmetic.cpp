// Every unit against its published definition, through the conversion arithmetic alone (no
// window): NIST SP 811 appendix B, NIST Handbook 44 appendix C, the international yard and pound
// of 1959 and the UK Weights and Measures Act 1985.

#include "catalogue.h"
#include "conversion.h"
#include "panel_model.h"
#include "value_entry.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <optional>

using units::Category;
using units::Side;

namespace {

// Each unit's definition, in long double so that it can judge the program's doubles.
using Exact = long double;
const Exact inch = 0.0254L, foot = 0.3048L, yard = 0.9144L, mile = 1609.344L;
const Exact gallon = 231 * inch * inch * inch, fluid_ounce = gallon / 128,
            imperial_gallon = 4.54609e-3L;
const Exact pound = 0.45359237L, grain = pound / 7000, troy_ounce = 480 * grain;
const Exact acre = 43560 * foot * foot, rod = 5.5L * yard;

// One of each unit in SI units: m, m², kg, m/s, m³.
const QHash<QString, Exact> &known() {
    static const QHash<QString, Exact> values = {
        // Distance
        {"Centimeters", 0.01L},
        {"Decimeters", 0.1L},
        {"Feet", foot},
        {"Furlongs", 660 * foot},
        {"Inches", inch},
        {"Kilometers", 1000},
        {"Meters", 1},
        {"Miles", mile},
        {"Millimeters", 0.001L},
        {"Yards", yard},
        // Area
        {"Acres", acre},
        {"Centimeters\u00b2", 1e-4L},
        {"Feet\u00b2", foot * foot},
        {"Hectares", 1e4L},
        {"Inches\u00b2", inch * inch},
        {"Kilometers\u00b2", 1e6L},
        {"Meters\u00b2", 1},
        {"Miles\u00b2", mile * mile},
        {"Millimeters\u00b2", 1e-6L},
        {"Perches\u00b2", rod * rod},
        {"Rods\u00b2", rod * rod},
        {"Roods", acre / 4},
        {"Sections", mile * mile},
        {"Townships (US)", 36 * mile * mile},
        {"Yards\u00b2", yard * yard},
        // Mass
        {"Carats", 2e-4L},
        {"Grains", grain},
        {"Grams", 1e-3L},
        {"Kilograms", 1},
        {"Milligrams", 1e-6L},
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
        {"Centimeters/hour", 0.01L / 3600},
        {"Centimeters/min", 0.01L / 60},
        {"Centimeters/sec", 0.01L},
        {"Feet/hour", foot / 3600},
        {"Feet/min", foot / 60},
        {"Feet/sec", foot},
        {"Kilometers/hour", 1000.0L / 3600},
        {"Kilometers/min", 1000.0L / 60},
        {"Kilometers/sec", 1000},
        {"Knots", 1852.0L / 3600},
        {"Mach", 331.46L}, // the speed of sound in dry air at 0 °C, as the program defines Mach 1
        {"Meters/hour", 1.0L / 3600},
        {"Meters/min", 1.0L / 60},
        {"Meters/sec", 1},
        {"Miles/hour", mile / 3600},
        {"Miles/min", mile / 60},
        {"Miles/sec", mile},
        // Volume
        {"Barrels", 31.5L * gallon},
        {"Barrels(oil)", 42 * gallon},
        {"Barrels(UK)", 36 * imperial_gallon},
        {"Centimeters\u00b3", 1e-6L},
        {"Cups", 8 * fluid_ounce},
        {"Feet\u00b3", foot * foot * foot},
        {"Gallons", gallon},
        {"Gallons(UK)", imperial_gallon},
        {"Inches\u00b3", inch * inch * inch},
        {"Liters", 1e-3L},
        {"Meter\u00b3", 1},
        {"Milliliters", 1e-6L},
        {"Ounces [VOLUME]", fluid_ounce},
        {"Ounces(UK)", imperial_gallon / 160},
        {"Pints", gallon / 8},
        {"Quarts", gallon / 4},
        {"Steres", 1},
        {"Tablespoons", fluid_ounce / 2},
        {"Teaspoons", fluid_ounce / 6},
        {"Yard\u00b3", yard * yard * yard},
    };
    return values;
}

// Temperatures by their definitions, through kelvins.
Exact to_kelvin(const QString &scale, Exact v) {
    if (scale == QLatin1String("Celsius"))
        return v + 273.15L;
    if (scale == QLatin1String("Fahrenheit"))
        return (v + 459.67L) * 5 / 9;
    if (scale == QLatin1String("Kelvin"))
        return v;
    if (scale == QLatin1String("Rankine"))
        return v * 5 / 9;
    return v * 5 / 4 + 273.15L; // Réaumur
}
Exact from_kelvin(const QString &scale, Exact k) {
    if (scale == QLatin1String("Celsius"))
        return k - 273.15L;
    if (scale == QLatin1String("Fahrenheit"))
        return k * 9 / 5 - 459.67L;
    if (scale == QLatin1String("Kelvin"))
        return k;
    if (scale == QLatin1String("Rankine"))
        return k * 9 / 5;
    return (k - 273.15L) * 4 / 5;
}

// Through Celsius, so that tiny values keep their digits, except between the two scales that
// start at absolute zero; a scale into itself is the value.
Exact exact_temperature(const QString &from, const QString &to, Exact v) {
    if (from == to)
        return v;
    const bool absolute_from = from == QLatin1String("Kelvin") || from == QLatin1String("Rankine");
    const bool absolute_to = to == QLatin1String("Kelvin") || to == QLatin1String("Rankine");
    if (absolute_from && absolute_to)
        return from_kelvin(to, to_kelvin(from, v));
    Exact celsius = 0;
    if (from == QLatin1String("Celsius"))
        celsius = v;
    else if (from == QLatin1String("Fahrenheit"))
        celsius = (v - 32) * 5 / 9;
    else if (from == QLatin1String("Kelvin"))
        celsius = v - 273.15L;
    else if (from == QLatin1String("Rankine"))
        celsius = (v - 491.67L) * 5 / 9;
    else
        celsius = v * 5 / 4;
    if (to == QLatin1String("Celsius"))
        return celsius;
    if (to == QLatin1String("Fahrenheit"))
        return celsius * 9 / 5 + 32;
    if (to == QLatin1String("Kelvin"))
        return celsius + 273.15L;
    if (to == QLatin1String("Rankine"))
        return celsius * 9 / 5 + 491.67L;
    return celsius * 4 / 5;
}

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
    case Category::Temperature:
        break;
    }
    return QString();
}

// "Ounces" is two units; the table tells them apart by category.
Exact known_value(Category category, const QString &name) {
    if (name == QLatin1String("Ounces"))
        return known().value(category == Category::Mass ? "Ounces [MASS]" : "Ounces [VOLUME]");
    return known().value(name, std::nanl(""));
}

// The exact answer written with `decimals` decimals, or nothing when the exact value lies within
// 1e-9 (relative) of a rounding tie, where the double arithmetic may fairly go either way.
std::optional<QString> exactly_rounded(Exact exact, int decimals) {
    const Exact scaled = exact * std::pow(10.0L, decimals);
    const Exact tie = std::floor(scaled) + 0.5L;
    if (std::fabs(scaled - tie) <= 1e-9L * std::fabs(scaled))
        return std::nullopt;
    char text[400];
    std::snprintf(text, sizeof text, "%.*Lf", decimals, exact);
    return QString::fromLatin1(text);
}

int decimals_of(const QString &text) {
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const qsizetype end =
        text.contains(QLatin1Char('e')) ? text.indexOf(QLatin1Char('e')) : text.size();
    return point < 0 ? 0 : int(end - point - 1);
}

// The exact answer written in the same form as `shown` (fixed-point or scientific, with as many
// decimals), or nothing near a rounding tie.
std::optional<QString> exactly_written(Exact exact, const QString &shown) {
    const int decimals = decimals_of(shown);
    if (!shown.contains(QLatin1Char('e')))
        return exactly_rounded(exact, decimals);
    char text[64];
    std::snprintf(text, sizeof text, "%.*Le", decimals, exact);
    QString written = QString::fromLatin1(text);
    const qsizetype e = written.indexOf(QLatin1Char('e'));
    // The mantissa's last digit must not stand near a tie either.
    const Exact mantissa = exact / std::pow(10.0L, written.mid(e + 1).toInt());
    if (!exactly_rounded(mantissa, decimals))
        return std::nullopt;
    const int power = written.mid(e + 1).toInt();
    return written.left(e + 1) + QString::number(power);
}

// Digits that carry meaning: from the first non-zero digit to the end of the mantissa.
int significant_digits_of(const QString &text) {
    QString mantissa = text.section(QLatin1Char('e'), 0, 0);
    mantissa.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    while (mantissa.startsWith(QLatin1Char('0')) && mantissa.size() > 1)
        mantissa.remove(0, 1);
    return int(mantissa.size());
}

} // namespace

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
};

void TestUnitArithmetic::every_unit_has_its_published_value_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("unit");
    for (const units::UnitRow &row : units::unit_table()) {
        if (row.category == Category::Temperature)
            continue;
        QTest::addRow("%s %s", row.name, units::category_row(row.category).tag)
            << int(row.category) << units::unit_name(row);
    }
}

void TestUnitArithmetic::every_unit_has_its_published_value() {
    QFETCH(int, category);
    QFETCH(QString, unit);
    const Category cat = Category(category);
    const Exact si = known_value(cat, unit);
    QVERIFY2(std::isfinite(si), "no published value in the table");
    const std::optional<units::UnitFactors> found =
        units::lookup(cat, Side::Metric, units::Role::Source, unit);
    QVERIFY(found);
    QVERIFY2(std::fabs(found->size / si - 1) < 1e-12L,
             qPrintable(QStringLiteral("%1, published %2").arg(found->size).arg(double(si))));
    // Into the reference unit, in either box.
    const QString reference = reference_unit(cat);
    for (Side side : {Side::English, Side::Metric}) {
        const std::optional<double> to_si = units::convert(cat, side, unit, reference, 1.0);
        QVERIFY(to_si);
        QVERIFY(std::fabs(*to_si / si - 1) < 1e-12L);
    }
}

void TestUnitArithmetic::every_pair_shows_exact_digits_data() {
    QTest::addColumn<int>("category");
    for (const units::CategoryRow &row : units::category_table())
        QTest::newRow(row.tag) << int(row.category);
}

// Every pair of units of a category, in both boxes, at inputs from tiny to huge and every
// precision: each digit shown is the digit of the exactly rounded answer, no text shows more than
// the fifteen significant digits a double holds, and every text reads back within its digits.
void TestUnitArithmetic::every_pair_shows_exact_digits() {
    QFETCH(int, category);
    const Category cat = Category(category);
    const QStringList names = units::unit_names(cat);
    int checked = 0;
    for (const QString &from : names) {
        for (const QString &to : names) {
            for (Side side : {Side::English, Side::Metric}) {
                for (double value : {1.0, 7.0, 12.5, 1000.0, 123456.789, 0.001, 1e20, 1e-20}) {
                    const std::optional<double> got = units::convert(cat, side, from, to, value);
                    QVERIFY(got);
                    const Exact exact = cat == Category::Temperature
                                            ? exact_temperature(from, to, value)
                                            : value * known_value(cat, from) / known_value(cat, to);
                    for (int precision = 0; precision <= 8; ++precision) {
                        const QString shown = units::answer_text(*got, precision);
                        const auto where = [&] {
                            return QStringLiteral("%1 %2 in %3 at %4: %5")
                                .arg(value)
                                .arg(from, to)
                                .arg(precision)
                                .arg(shown);
                        };
                        QVERIFY2(significant_digits_of(shown) <= 15, qPrintable(where()));
                        QVERIFY2(!shown.startsWith(QLatin1String("-0")) ||
                                     shown.contains(QRegularExpression("[1-9]")),
                                 qPrintable(where()));
                        if (shown.contains(QLatin1Char('e'))) {
                            const std::optional<double> back = units::read_value(shown).value;
                            QVERIFY2(back, qPrintable(where()));
                            const int power = shown.section(QLatin1Char('e'), 1).toInt();
                            const double step = std::pow(10.0, power - decimals_of(shown));
                            QVERIFY2(std::fabs(*back - *got) <= step / 2 + std::fabs(*got) * 1e-15,
                                     qPrintable(where()));
                        }
                        const std::optional<QString> right = exactly_written(exact, shown);
                        if (!right)
                            continue;
                        ++checked;
                        QVERIFY2(shown == *right,
                                 qPrintable(QStringLiteral("%1, exactly %2").arg(where(), *right)));
                    }
                }
            }
        }
    }
    QVERIFY(checked > 0);
}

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
    for (Side side : {Side::English, Side::Metric}) {
        const Side other = side == Side::English ? Side::Metric : Side::English;
        QCOMPARE(units::convert(Category::Temperature, side, "Celsius", unit, 100).value_or(-1e9),
                 boiling);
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
    QCOMPARE(units::answer_text(*angstroms, 2), QStringLiteral("10000000000.00"));
    for (const char *unknown : {"", "meters", "Meters ", "Knots"})
        QVERIFY2(!units::convert(Category::Distance, Side::Metric, unknown, "Feet", 1), unknown);
    QVERIFY(!units::convert(Category::Temperature, Side::Metric, "Celsius", "Kelvins", 1));
}

QTEST_APPLESS_MAIN(TestUnitArithmetic)
#include "test_unit_arithmetic.moc"
