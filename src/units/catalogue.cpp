#include "units/catalogue.h"

#include <algorithm>
#include <iterator>

namespace units {

namespace {

using C = Category;
constexpr Home E = Home::English;
constexpr Home M = Home::Metric;
constexpr Home B = Home::Both;

// A US barrel is 4032 US fluid ounces; its metric-box factor is that count in cubic centimetres.
const double barrel_in_fluid_ounces = 4032.0000004761;
const double fluid_ounce_in_cm3 = 29.57352956;

// clang-format off
const std::vector<UnitRow> units_table = {
    // Distance: millimetre / inch
    {C::Distance, "Centimeters", "Centimeters", "centimeters_check", M, true, 79, 10, 0.1, 0.39370078740157, 2.540000000000031, "Centimeters [DISTANCE]"},
    {C::Distance, "Decimeters", "Decimeters", "decimeters_check", M, true, 79, 100, 0.01, 3.9370078740157, 0.2540000000000031, "Decimeters [DISTANCE]"},
    {C::Distance, "Feet", "Feet", "feet_check", E, true, 79, 304.8, 0.0032808398950131233, 12, 0.08333333333333333, "Feet [DISTANCE]"},
    {C::Distance, "Furlongs", "Furlongs", "furlongs_check", E, false, 79, 201168, 4.970969537898672e-06, 7920, 0.00012626262626262626, "Furlongs [DISTANCE]"},
    {C::Distance, "Inches", "Inches", "inches_check", E, true, 79, 25.4, 0.03937007874015748, 1, 1, "Inches [DISTANCE]"},
    {C::Distance, "Kilometers", "Kilometers", "kilometers_check", M, true, 79, 1000000, 1e-06, 39370.078740157, 2.5400000000000312e-05, "Kilometers [DISTANCE]"},
    {C::Distance, "Meters", "Meters", "meters_check", M, true, 79, 1000, 0.001, 39.370078740157, 0.02540000000000031, "Meters [DISTANCE]"},
    {C::Distance, "Miles", "Miles", "miles_check", E, true, 79, 1609344, 6.21371192237334e-07, 63360, 1.5782828282828283e-05, "Miles [DISTANCE]"},
    {C::Distance, "Millimeters", "Millimeters", "millimeters_check", M, true, 79, 1, 1, 0.039370078740157, 25.400000000000308, "Millimeters [DISTANCE]"},
    {C::Distance, "Yards", "Yards", "yards_check", E, true, 79, 914.4, 0.0010936132983377078, 36, 0.027777777777777776, "Yards [DISTANCE]"},

    // Area: square millimetre / square inch
    {C::Area, "Acres", "Acres", "acres_check", E, true, 79, 4046872610.6379, 2.471043929999991e-10, 6272665.091342, 1.5942187020000072e-07, "Acres [AREA]"},
    {C::Area, "Centimeters\u00b2", "Centimeters\u00b2", "centimeters_two_check", M, true, 90, 100, 0.01, 0.15500030998884, 6.45160000049032, "Centimeters\u00b2 [AREA]"},
    {C::Area, "Feet\u00b2", "Feet\u00b2", "feet_two_check", E, true, 79, 92903.038757389, 1.0763910560680831e-05, 143.999998063, 0.0069444445378568686, "Feet\u00b2 [AREA]"},
    {C::Area, "Hectares", "Hectares", "hectares_check", M, true, 79, 10000000120, 9.999999880000002e-11, 15500030.810704, 6.451600078816751e-08, "Hectares [AREA]"},
    {C::Area, "Inches\u00b2", "Inches\u00b2", "inches_two_check", E, true, 79, 645.16000004905, 0.0015500030998883568, 1, 1, "Inches\u00b2 [AREA]"},
    {C::Area, "Kilometers\u00b2", "Kilometers\u00b2", "kilometers_two_check", M, true, 90, 1000000000000, 1e-12, 1550003099.8884, 6.45160000049032e-10, "Kilometers\u00b2 [AREA]"},
    {C::Area, "Meters\u00b2", "Meters\u00b2", "meters_two_check", M, true, 79, 1000000, 1e-06, 1550.0030998884, 0.0006451600000490322, "Meters\u00b2 [AREA]"},
    {C::Area, "Miles\u00b2", "Miles\u00b2", "miles_two_check", E, true, 79, 2589988110814.4, 3.8610215847112845e-13, 4014489600.4363, 2.4909766857817213e-10, "Miles\u00b2 [AREA]"},
    {C::Area, "Millimeters\u00b2", "Millimeters\u00b2", "millimeters_two_check", M, true, 90, 1, 1, 0.0015500030998884, 645.1600000490321, "Millimeters\u00b2 [AREA]"},
    {C::Area, "Perches\u00b2", "Perches\u00b2", "perches_two_check", E, false, 79, 25292852.64, 3.9536861034746453e-08, 39204, 2.5507601265177022e-05, "Perches\u00b2 [AREA]"},
    {C::Area, "Rods\u00b2", "Rods\u00b2", "rods_two_check", E, false, 79, 25292953.99999997, 3.9536702593141203e-08, 39204, 2.5507601265177022e-05, "Rods\u00b2 [AREA]"},
    {C::Area, "Roods", "Roods", "roods_check", E, false, 79, 1011718152.6595, 9.88417571999972e-10, 1568166.2728355, 6.376874808000029e-07, "Roods [AREA]"},
    {C::Area, "Sections", "Sections", "sections_check", E, false, 79, 2589998470808.2, 3.861006140625069e-13, 4014505658.4589, 2.490966721874999e-10, "Sections [AREA]"},
    {C::Area, "Townships (US)", "Townships (US)", "townships_us_check", E, false, 100, 93239944949097, 1.0725017057291653e-14, 144522203704.52, 6.9193520052083495e-12, "Townships (US) [AREA]"},
    {C::Area, "Yards\u00b2", "Yards\u00b2", "yards_two_check", E, true, 100, 836127.36014774, 1.1959900460897541e-06, 1296.0000001305, 0.0007716049381939086, "Yards\u00b2 [AREA]"},

    // Mass: carat / grain
    {C::Mass, "Carats", "Carats", "carats_check", M, false, 79, 1, 1, 3.0864716705883, 0.32399454999999855, "Carats [MASS]"},
    {C::Mass, "Grains", "Grains", "grains_check", E, false, 79, 0.32399455, 3.086471670588286, 1, 1, "Grains [MASS]"},
    {C::Mass, "Grams", "Grams", "grams_check", M, true, 79, 5, 0.2, 15.432358352941, 0.0647989100000018, "Grams [MASS]"},
    {C::Mass, "Kilograms", "Kilograms", "kilograms_check", M, true, 79, 5000, 0.0002, 15432.358352941, 6.479891000000181e-05, "Kilograms [MASS]"},
    {C::Mass, "Milligrams", "Milligrams", "milligrams_check", M, true, 79, 0.005, 200, 0.015432358352941, 64.79891000000181, "Milligrams [MASS]"},
    {C::Mass, "Ounces", "Ounces", "ounces_check", E, true, 79, 141.7476156, 0.007054792391160336, 437.49999992284, 0.0022857142861174074, "Ounces [MASS]"},
    {C::Mass, "Ounces(Troy)", "Ounces(Troy)", "ounces_troy_check", E, false, 90, 155.517375, 0.006430149685847, 479.99997222175, 0.0020833334538986614, "Ounces(Troy) [MASS]"},
    {C::Mass, "Pounds", "Pounds", "pounds_check", E, true, 79, 2267.96185, 0.0004409245243697551, 7000, 0.00014285714285714287, "Pounds [MASS]"},
    {C::Mass, "Pounds(Troy)", "Pounds(Troy)", "pounds_troy_check", E, false, 90, 1866.2085, 0.0005358458071539166, 5759.9996666611, 0.0001736111211582188, "Pounds(Troy) [MASS]"},
    {C::Mass, "Stones", "Stones", "stones_check", E, false, 79, 31751.4659, 3.149460888355394e-05, 98000, 1.0204081632653061e-05, "Stones [MASS]"},
    {C::Mass, "Tons", "Tons", "tons_check", E, true, 79, 4535923.7, 2.2046226218487757e-07, 14000000, 7.142857142857142e-08, "Tons [MASS]"},
    {C::Mass, "Tons(Metric)", "Tons(Metric)", "tons_metric_check", M, true, 90, 5000000, 2e-07, 15432358.352941, 6.47989100000018e-08, "Tons(Metric) [MASS]"},
    {C::Mass, "Tons(UK)", "Tons(UK)", "tons_uk_check", E, false, 79, 5080234.545, 1.9684130548346563e-07, 15680000.003086, 6.37755101915299e-08, "Tons(UK) [MASS]"},

    // Temperature: converted by formulas, no factors
    {C::Temperature, "Celsius", "Celsius", "celsius_check", M, true, 79, 0, 0, 0, 0, "Celsius [TEMPERATURE]"},
    {C::Temperature, "Fahrenheit", "Fahrenheit", "fahrenheit_check", E, true, 79, 0, 0, 0, 0, "Fahrenheit [TEMPERATURE]"},
    {C::Temperature, "Kelvin", "Kelvin", "kelvin_check", B, false, 79, 0, 0, 0, 0, "Kelvin [TEMPERATURE]"},
    {C::Temperature, "Rankine", "Rankine", "rankine_check", B, false, 79, 0, 0, 0, 0, "Rankine [TEMPERATURE]"},
    {C::Temperature, "Reaumur", "Reaumur", "reaumur_check", B, false, 79, 0, 0, 0, 0, "Reaumur [TEMPERATURE]"},

    // Speed: metre per second / foot per second
    {C::Speed, "C", "C", "c_check", B, false, 79, 299792458.05556, 3.3356409513633324e-09, 983571056.61272, 1.0167033619755537e-09, "C [SPEED]"},
    {C::Speed, "Centimeters/hour", "Centimeters/hour", "centimeters_hour_check", M, false, 110, 2.778e-06, 359971.2023038157, 9.113e-06, 109733.34796444638, "Centimeters/hour [SPEED]"},
    {C::Speed, "Centimeters/min", "Centimeters/min", "centimeters_min_check", M, false, 100, 0.00016666666666667, 5999.99999999988, 0.00054680664916885, 1828.800000000013, "Centimeters/min[SPEED]"},
    {C::Speed, "Centimeters/sec", "Centimeters/sec", "centimeters_sec_check", M, false, 110, 0.01, 100, 0.032808398950131, 30.48000000000022, "Centimeters/sec[SPEED]"},
    {C::Speed, "Feet/hour", "Feet/hour", "feet_hour_check", E, false, 79, 8.4667e-05, 11810.977122137316, 0.00027777777777778, 3599.9999999999714, "Feet/hour[SPEED]"},
    {C::Speed, "Feet/min", "Feet/min", "feet_min_check", E, false, 90, 0.00508, 196.85039370078738, 0.016666666666667, 59.9999999999988, "Feet/min[SPEED]"},
    {C::Speed, "Feet/sec", "Feet/second", "feet_sec_check", E, true, 79, 0.3048, 3.280839895013123, 1, 1, "Feet/sec[SPEED]"},
    {C::Speed, "Kilometers/hour", "Kilometers/hour", "kilometers_hour_check", M, true, 100, 0.2777777777777778, 3.6, 0.91134441528142, 1.0972800000000038, "Kilometers/hour[SPEED]"},
    {C::Speed, "Kilometers/min", "Kilometers/min", "kilometers_min_check", M, false, 100, 16.666666667, 0.059999999999998804, 54.680664916885, 0.01828800000000013, "Kilometers/min[SPEED]"},
    {C::Speed, "Kilometers/sec", "Kilometers/sec", "kilometers_sec_check", M, false, 100, 1000, 0.001, 3280.8398950131, 0.00030480000000000215, "Kilometers/sec[SPEED]"},
    {C::Speed, "Knots", "Knots", "knots_check", B, false, 79, 0.51444444444444, 1.9438444924406213, 1.6878098571012, 0.5924838012958948, "Knots[SPEED]"},
    {C::Speed, "Mach", "Mach", "mach_check", B, false, 79, 331.46, 0.0030169552887226213, 1087.467191601, 0.0009195679720026971, "Mach[SPEED]"},
    {C::Speed, "Meters/hour", "Meters/hour", "meters_hour_check", M, false, 90, 0.00027777777777778, 3599.9999999999714, 0.00091134441528142, 1097.2800000000038, "Meters/hour[SPEED]"},
    {C::Speed, "Meters/min", "Meters/min", "meters_min_check", M, false, 100, 0.016666666666667, 59.9999999999988, 0.054680664916885, 18.288000000000128, "Meters/min[SPEED]"},
    {C::Speed, "Meters/sec", "Meters/second", "meters_sec_check", M, true, 100, 1, 1, 3.2808398950131, 0.3048000000000022, "Meters/sec[SPEED]"},
    {C::Speed, "Miles/hour", "Miles/hour", "miles_hour_check", E, true, 100, 0.44704, 2.2369362920544025, 1.4666666666667, 0.6818181818181662, "Miles/hour[SPEED]"},
    {C::Speed, "Miles/min", "Miles/min", "miles_min_check", E, false, 100, 26.8224, 0.03728227153424004, 88, 0.011363636363636364, "Miles/min[SPEED]"},
    {C::Speed, "Miles/sec", "Miles/sec", "miles_sec_check", E, false, 100, 1609.344, 0.0006213711922373339, 5280, 0.0001893939393939394, "Miles/sec[SPEED]"},

    // Volume: cubic centimetre / US fluid ounce
    {C::Volume, "Barrels", "Barrels", "barrels_check", E, false, 79, barrel_in_fluid_ounces * fluid_ounce_in_cm3, 8.386414360294812e-06, barrel_in_fluid_ounces, 0.00024801587298658724, "Barrels [VOLUME]"},
    {C::Volume, "Barrels(oil)", "Barrels(oil)", "barrels_oil_check", E, false, 110, 158987.2949, 6.289810771539833e-06, 5375.9999995077, 0.00018601190477893857, "Barrels(oil) [VOLUME]  "},
    {C::Volume, "Barrels(UK)", "Barrels(UK)", "barrels_uk_check", E, false, 100, 163659.24, 6.110256897196883e-06, 5533.9772571942, 0.00018070186296844545, "Barrels(UK) [VOLUME] "},
    {C::Volume, "Centimeters\u00b3", "Centimeters\u00b3", "centimeters_three_check", M, true, 110, 1, 1, 0.033814022704701, 29.57352956000041, "Centimeters\u00b3 [VOLUME]"},
    {C::Volume, "Cups", "Cups", "cups_check", B, true, 79, 236.5882365, 0.004226752837730375, 8.0000000006763, 0.12499999998943281, "Cups [VOLUME]"},
    {C::Volume, "Feet\u00b3", "Feet\u00b3", "feet_three_check", E, false, 90, 28316.84659, 3.531466672398284e-05, 957.50649351981, 0.0010443793402632531, "Feet\u00b3 [VOLUME]"},
    {C::Volume, "Gallons", "Gallons", "gallons_check", E, true, 79, 3785.411784, 0.00026417205235814843, 128.00000001082, 0.0078124999993395994, "Gallons [VOLUME]"},
    {C::Volume, "Gallons(UK)", "Gallons(UK)", "gallons_uk_check", E, false, 100, 4546.092, 0.00021996915152618999, 153.72165810566, 0.00650526420494797, "Gallons(UK) [VOLUME]"},
    {C::Volume, "Inches\u00b3", "Inches\u00b3", "inches_three_check", E, true, 100, 16.387064, 0.06102374409473229, 0.5541125541594, 1.8046874998474278, "Inches\u00b3 [VOLUME]"},
    {C::Volume, "Liters", "Liters", "liters_check", M, true, 100, 1000, 0.001, 33.814022704701, 0.029573529560000405, "Liters [VOLUME]"},
    {C::Volume, "Meter\u00b3", "Meter\u00b3", "meters_three_check", M, true, 79, 1000000, 1e-06, 33814.022704701, 2.957352956000041e-05, "Meter\u00b3 [VOLUME]"},
    {C::Volume, "Milliliters", "Milliliters", "milliliters_check", M, true, 79, 1, 1, 0.033814022704701, 29.57352956000041, "Milliliters [VOLUME]"},
    {C::Volume, "Ounces", "Ounces", "fluid_ounces_check", E, true, 90, 29.57352956, 0.03381402270470147, 1, 1, "Ounces [VOLUME]"},
    {C::Volume, "Ounces(UK)", "Ounces(UK)", "ounces_uk_check", E, false, 90, 28.413075, 0.035195064244190395, 0.96076036316039, 1.0408422727916589, "Ounces(UK) [VOLUME]"},
    {C::Volume, "Pints", "Pints", "pints_check", E, true, 100, 473.176473, 0.0021133764188651875, 16.000000001353, 0.06249999999471484, "Pints [VOLUME]"},
    {C::Volume, "Quarts", "Quarts", "quarts_check", E, true, 100, 946.352946, 0.0010566882094325937, 32.000000002705, 0.031249999997358398, "Quarts [VOLUME]"},
    {C::Volume, "Steres", "Steres", "steres_check", M, false, 100, 1000000, 1e-06, 33814.022704701, 2.957352956000041e-05, "Steres [VOLUME]"},
    {C::Volume, "Tablespoons", "Tablespoons", "tablespoons_check", B, true, 100, 14.78676478, 0.06762804540940294, 0.5, 2, "Tablespoons [VOLUME]"},
    {C::Volume, "Teaspoons", "Teaspoons", "teaspoons_check", B, true, 100, 4.928921594, 0.20288413620076748, 0.16666666668921, 5.999999999188439, "Teaspoons [VOLUME]"},
    {C::Volume, "Yard\u00b3", "Yard\u00b3", "yard_three_check", E, false, 100, 764554.858, 1.3079506192870204e-06, 25852.675327402, 3.868071630250471e-05, "Yard\u00b3 [VOLUME]"},
};

const std::array<CategoryRow, category_count> categories = {{
    {C::Distance, "distance", "Distance", "DISTANCE", true, 0.03937007874, 25.4000000001016},
    {C::Area, "area", "Area", "AREA", true, 0.0015500030998883568, 645.16000004905},
    {C::Mass, "mass", "Mass", "MASS", true, 3.0864716705883, 0.32399455},
    {C::Temperature, "temperature", "Temperature", "TEMPERATURE", false, 1, 1},
    {C::Speed, "speed", "Speed", "SPEED", true, 3.2808398950131, 0.3048000000000022},
    {C::Volume, "volume", "Volume", "VOLUME", true, 0.03381402270470147, 29.57352956},
}};
// clang-format on

// Ångströms in an inch: 25.4 millimetres, ten million ångströms to the millimetre.
const double angstroms_per_inch = 25.4 * 10000000.0;

// The key pass visits the volume panel first, then area, distance, mass, temperature, speed.
constexpr Category key_pass_order[] = {C::Volume, C::Area,        C::Distance,
                                       C::Mass,   C::Temperature, C::Speed};

int key_pass_rank(Category category) {
    return int(std::find(std::begin(key_pass_order), std::end(key_pass_order), category) -
               std::begin(key_pass_order));
}

// Sort key of the find list: the unit name read with ² and ³ as plain digits, compared without
// regard to case.
QString find_sort_key(const UnitRow &row) {
    QString name = unit_name(row);
    name.replace(QChar(0x00b2), QLatin1Char('2'));
    name.replace(QChar(0x00b3), QLatin1Char('3'));
    return name;
}

} // namespace

const std::vector<UnitRow> &unit_table() {
    return units_table;
}

const std::array<CategoryRow, category_count> &category_table() {
    return categories;
}

const CategoryRow &category_row(Category category) {
    return categories[static_cast<std::size_t>(category)];
}

QString unit_name(const UnitRow &row) {
    return QString::fromUtf8(row.name);
}

std::vector<const UnitRow *> units_of(Category category) {
    std::vector<const UnitRow *> rows;
    for (const UnitRow &row : units_table) {
        if (row.category == category)
            rows.push_back(&row);
    }
    return rows;
}

QStringList unit_names(Category category) {
    QStringList names;
    for (const UnitRow *row : units_of(category))
        names << unit_name(*row);
    return names;
}

std::vector<const UnitRow *> units_in_key_order() {
    std::vector<const UnitRow *> rows;
    for (const UnitRow &row : units_table)
        rows.push_back(&row);
    // Keys alphabetically within each panel; the volume "Ounces" key came last and stays last.
    auto rank = [](const UnitRow *row) {
        return qstrcmp(row->key, "fluid_ounces_check") == 0 ? category_count
                                                            : key_pass_rank(row->category);
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const UnitRow *a, const UnitRow *b) {
        if (rank(a) != rank(b))
            return rank(a) < rank(b);
        return qstrcmp(a->key, b->key) < 0;
    });
    return rows;
}

QStringList find_labels() {
    std::vector<const UnitRow *> rows;
    for (const UnitRow &row : units_table)
        rows.push_back(&row);
    // Same names (mass and volume "Ounces") keep catalogue order: mass first.
    std::stable_sort(rows.begin(), rows.end(), [](const UnitRow *a, const UnitRow *b) {
        return find_sort_key(*a).compare(find_sort_key(*b), Qt::CaseInsensitive) < 0;
    });
    QStringList labels;
    for (const UnitRow *row : rows)
        labels << QString::fromUtf8(row->find_label);
    return labels;
}

namespace {
std::optional<UnitFactors> catalogue_lookup(Category category, Side side, Role role,
                                            const QString &text) {
    if (text.isEmpty())
        return std::nullopt;
    // Box texts are compared with every keystroke: decode the names once.
    static const QStringList names = [] {
        QStringList all;
        for (const UnitRow &row : units_table)
            all << unit_name(row);
        return all;
    }();
    for (std::size_t i = 0; i < units_table.size(); ++i) {
        const UnitRow &row = units_table[i];
        if (row.category != category || text != names[static_cast<int>(i)])
            continue;
        if (side == Side::Metric)
            return UnitFactors{row.metric_to_ref, row.metric_from_ref,
                               QString::fromUtf8(row.label)};
        return UnitFactors{row.english_to_ref, row.english_from_ref, QString::fromUtf8(row.label)};
    }
    if (category == C::Distance && side == Side::English && role == Role::Target &&
        text == QLatin1String("Angstroms")) {
        return UnitFactors{1.0 / angstroms_per_inch, angstroms_per_inch,
                           QStringLiteral("Angstroms")};
    }
    return std::nullopt;
}

} // namespace

std::optional<UnitFactors> lookup(Category category, Side side, Role role, const QString &text,
                                  const std::vector<CustomUnit> &custom) {
    if (std::optional<UnitFactors> unit = catalogue_lookup(category, side, role, text))
        return unit;
    for (const CustomUnit &unit : custom) {
        if (unit.category != category || unit.name != text)
            continue;
        std::optional<UnitFactors> base = catalogue_lookup(category, side, Role::Source, unit.base);
        // Custom units may be measured in ångströms from either box.
        if (!base && category == C::Distance && unit.base == QLatin1String("Angstroms")) {
            const double per_reference = side == Side::Metric ? 1e7 : angstroms_per_inch;
            base = UnitFactors{1.0 / per_reference, per_reference, unit.base};
        }
        if (!base)
            return std::nullopt;
        return UnitFactors{unit.factor * base->to_ref, base->from_ref / unit.factor, unit.name};
    }
    return std::nullopt;
}

} // namespace units
