// Every unit against a published value, through the conversion arithmetic alone (no window):
// NIST SP 811 appendix B and the international yard and pound of 1959.

#include "units/catalogue.h"
#include "units/conversion.h"

#include <QHash>
#include <QTest>

#include <cmath>

using units::Category;
using units::Side;

namespace {

// The catalogue's worst factor (Centimeters/hour, 2.778e-6 m/s) is 1.3e-4 off; 1 % is far out.
constexpr double tolerance = 2e-4;

const double inch = 0.0254, foot = 0.3048, yard = 0.9144, mile = 1609.344;
const double gallon = 3.785411784e-3, fluid_ounce = gallon / 128, imperial_gallon = 4.54609e-3;
const double pound = 0.45359237, grain = pound / 7000, troy_ounce = 480 * grain;
const double acre = 4046.8564224, rod = 5.0292;

// One of each unit in SI units: m, m², kg, m/s, m³.
const QHash<QString, double> &known() {
    static const QHash<QString, double> values = {
        // Distance
        {"Centimeters", 0.01},
        {"Decimeters", 0.1},
        {"Feet", foot},
        {"Furlongs", 660 * foot},
        {"Inches", inch},
        {"Kilometers", 1000},
        {"Meters", 1},
        {"Miles", mile},
        {"Millimeters", 0.001},
        {"Yards", yard},
        // Area
        {"Acres", acre},
        {"Centimeters\u00b2", 1e-4},
        {"Feet\u00b2", foot * foot},
        {"Hectares", 1e4},
        {"Inches\u00b2", inch * inch},
        {"Kilometers\u00b2", 1e6},
        {"Meters\u00b2", 1},
        {"Miles\u00b2", mile * mile},
        {"Millimeters\u00b2", 1e-6},
        {"Perches\u00b2", rod * rod},
        {"Rods\u00b2", rod * rod},
        {"Roods", acre / 4},
        {"Sections", mile * mile},
        {"Townships (US)", 36 * mile * mile},
        {"Yards\u00b2", yard * yard},
        // Mass
        {"Carats", 2e-4},
        {"Grains", grain},
        {"Grams", 1e-3},
        {"Kilograms", 1},
        {"Milligrams", 1e-6},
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
        {"Centimeters/hour", 0.01 / 3600},
        {"Centimeters/min", 0.01 / 60},
        {"Centimeters/sec", 0.01},
        {"Feet/hour", foot / 3600},
        {"Feet/min", foot / 60},
        {"Feet/sec", foot},
        {"Kilometers/hour", 1000.0 / 3600},
        {"Kilometers/min", 1000.0 / 60},
        {"Kilometers/sec", 1000},
        {"Knots", 1852.0 / 3600},
        {"Mach", 331.46}, // the speed of sound in dry air at 0 °C, as the program defines Mach 1
        {"Meters/hour", 1.0 / 3600},
        {"Meters/min", 1.0 / 60},
        {"Meters/sec", 1},
        {"Miles/hour", mile / 3600},
        {"Miles/min", mile / 60},
        {"Miles/sec", mile},
        // Volume
        {"Barrels", 31.5 * gallon},
        {"Barrels(oil)", 42 * gallon},
        {"Barrels(UK)", 36 * imperial_gallon},
        {"Centimeters\u00b3", 1e-6},
        {"Cups", 8 * fluid_ounce},
        {"Feet\u00b3", foot * foot * foot},
        {"Gallons", gallon},
        {"Gallons(UK)", imperial_gallon},
        {"Inches\u00b3", inch * inch * inch},
        {"Liters", 1e-3},
        {"Meter\u00b3", 1},
        {"Milliliters", 1e-6},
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
double known_value(const units::UnitRow &row) {
    const QString name = units::unit_name(row);
    if (name == QLatin1String("Ounces"))
        return known().value(row.category == Category::Mass ? "Ounces [MASS]" : "Ounces [VOLUME]");
    return known().value(name, std::nan(""));
}

} // namespace

class TestUnitArithmetic : public QObject {
    Q_OBJECT

  private slots:
    void every_unit_has_its_published_value_data();
    void every_unit_has_its_published_value();
    void temperatures_data();
    void temperatures();
    void angstroms_and_unknown_units();
};

void TestUnitArithmetic::every_unit_has_its_published_value_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("si");
    for (const units::UnitRow &row : units::unit_table()) {
        if (row.category == Category::Temperature)
            continue;
        QTest::addRow("%s %s", row.name, units::category_row(row.category).tag)
            << int(row.category) << units::unit_name(row) << known_value(row);
    }
}

void TestUnitArithmetic::every_unit_has_its_published_value() {
    QFETCH(int, category);
    QFETCH(QString, unit);
    QFETCH(double, si);
    QVERIFY2(std::isfinite(si), "no published value in the table");
    const Category cat = Category(category);
    const QString reference = reference_unit(cat);
    // In either box (each has its own factors), to the SI unit in the other box and back.
    for (Side side : {Side::English, Side::Metric}) {
        const Side other = side == Side::English ? Side::Metric : Side::English;
        const std::optional<double> to_si = units::convert(cat, side, unit, reference, 1.0);
        QVERIFY(to_si);
        QVERIFY2(
            std::fabs(*to_si / si - 1) < tolerance,
            qPrintable(QStringLiteral("%1 → %2, expected %3").arg(*to_si).arg(reference).arg(si)));
        const std::optional<double> from_si = units::convert(cat, other, reference, unit, 1.0);
        QVERIFY(from_si);
        QVERIFY2(std::fabs(*from_si * si - 1) < tolerance,
                 qPrintable(QStringLiteral("1 %1 → %2").arg(reference).arg(*from_si)));
        const std::optional<double> itself = units::convert(cat, side, unit, unit, 1.0);
        QVERIFY(itself);
        QVERIFY2(std::fabs(*itself - 1) < tolerance, qPrintable(QString::number(*itself)));
    }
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
    QVERIFY(std::fabs(*angstroms / 1e10 - 1) < tolerance);
    for (const char *unknown : {"", "meters", "Meters ", "Knots"})
        QVERIFY2(!units::convert(Category::Distance, Side::Metric, unknown, "Feet", 1), unknown);
    QVERIFY(!units::convert(Category::Temperature, Side::Metric, "Celsius", "Kelvins", 1));
}

QTEST_APPLESS_MAIN(TestUnitArithmetic)
#include "test_unit_arithmetic.moc"
