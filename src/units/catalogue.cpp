#include "units/catalogue.h"

#include <QCoreApplication>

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
    {C::Distance, QT_TRANSLATE_NOOP("units", "Centimeters"), QT_TRANSLATE_NOOP("units", "Centimeters"), "centimeters_check", M, true, 79, 10, 0.1, 0.39370078740157, 2.540000000000031, QT_TRANSLATE_NOOP("units", "Centimeters [DISTANCE]")},
    {C::Distance, QT_TRANSLATE_NOOP("units", "Decimeters"), QT_TRANSLATE_NOOP("units", "Decimeters"), "decimeters_check", M, true, 79, 100, 0.01, 3.9370078740157, 0.2540000000000031, QT_TRANSLATE_NOOP("units", "Decimeters [DISTANCE]")},
    {C::Distance, QT_TRANSLATE_NOOP("units", "Feet"), QT_TRANSLATE_NOOP("units", "Feet"), "feet_check", E, true, 79, 304.8, 0.0032808398950131233, 12, 0.08333333333333333, QT_TRANSLATE_NOOP("units", "Feet [DISTANCE]")},
    {C::Distance, QT_TRANSLATE_NOOP("units", "Furlongs"), QT_TRANSLATE_NOOP("units", "Furlongs"), "furlongs_check", E, false, 79, 201168, 4.970969537898672e-06, 7920, 0.00012626262626262626, QT_TRANSLATE_NOOP("units", "Furlongs [DISTANCE]")},
    {C::Distance, QT_TRANSLATE_NOOP("units", "Inches"), QT_TRANSLATE_NOOP("units", "Inches"), "inches_check", E, true, 79, 25.4, 0.03937007874015748, 1, 1, QT_TRANSLATE_NOOP("units", "Inches [DISTANCE]")},
    {C::Distance, QT_TRANSLATE_NOOP("units", "Kilometers"), QT_TRANSLATE_NOOP("units", "Kilometers"), "kilometers_check", M, true, 79, 1000000, 1e-06, 39370.078740157, 2.5400000000000312e-05, QT_TRANSLATE_NOOP("units", "Kilometers [DISTANCE]")},
    {C::Distance, QT_TRANSLATE_NOOP("units", "Meters"), QT_TRANSLATE_NOOP("units", "Meters"), "meters_check", M, true, 79, 1000, 0.001, 39.370078740157, 0.02540000000000031, QT_TRANSLATE_NOOP("units", "Meters [DISTANCE]")},
    {C::Distance, QT_TRANSLATE_NOOP("units", "Miles"), QT_TRANSLATE_NOOP("units", "Miles"), "miles_check", E, true, 79, 1609344, 6.21371192237334e-07, 63360, 1.5782828282828283e-05, QT_TRANSLATE_NOOP("units", "Miles [DISTANCE]")},
    {C::Distance, QT_TRANSLATE_NOOP("units", "Millimeters"), QT_TRANSLATE_NOOP("units", "Millimeters"), "millimeters_check", M, true, 79, 1, 1, 0.039370078740157, 25.400000000000308, QT_TRANSLATE_NOOP("units", "Millimeters [DISTANCE]")},
    {C::Distance, QT_TRANSLATE_NOOP("units", "Yards"), QT_TRANSLATE_NOOP("units", "Yards"), "yards_check", E, true, 79, 914.4, 0.0010936132983377078, 36, 0.027777777777777776, QT_TRANSLATE_NOOP("units", "Yards [DISTANCE]")},

    // Area: square millimetre / square inch
    {C::Area, QT_TRANSLATE_NOOP("units", "Acres"), QT_TRANSLATE_NOOP("units", "Acres"), "acres_check", E, true, 79, 4046872610.6379, 2.471043929999991e-10, 6272665.091342, 1.5942187020000072e-07, QT_TRANSLATE_NOOP("units", "Acres [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Centimeters\u00b2"), QT_TRANSLATE_NOOP("units", "Centimeters\u00b2"), "centimeters_two_check", M, true, 90, 100, 0.01, 0.15500030998884, 6.45160000049032, QT_TRANSLATE_NOOP("units", "Centimeters\u00b2 [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Feet\u00b2"), QT_TRANSLATE_NOOP("units", "Feet\u00b2"), "feet_two_check", E, true, 79, 92903.038757389, 1.0763910560680831e-05, 143.999998063, 0.0069444445378568686, QT_TRANSLATE_NOOP("units", "Feet\u00b2 [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Hectares"), QT_TRANSLATE_NOOP("units", "Hectares"), "hectares_check", M, true, 79, 10000000120, 9.999999880000002e-11, 15500030.810704, 6.451600078816751e-08, QT_TRANSLATE_NOOP("units", "Hectares [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Inches\u00b2"), QT_TRANSLATE_NOOP("units", "Inches\u00b2"), "inches_two_check", E, true, 79, 645.16000004905, 0.0015500030998883568, 1, 1, QT_TRANSLATE_NOOP("units", "Inches\u00b2 [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Kilometers\u00b2"), QT_TRANSLATE_NOOP("units", "Kilometers\u00b2"), "kilometers_two_check", M, true, 90, 1000000000000, 1e-12, 1550003099.8884, 6.45160000049032e-10, QT_TRANSLATE_NOOP("units", "Kilometers\u00b2 [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Meters\u00b2"), QT_TRANSLATE_NOOP("units", "Meters\u00b2"), "meters_two_check", M, true, 79, 1000000, 1e-06, 1550.0030998884, 0.0006451600000490322, QT_TRANSLATE_NOOP("units", "Meters\u00b2 [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Miles\u00b2"), QT_TRANSLATE_NOOP("units", "Miles\u00b2"), "miles_two_check", E, true, 79, 2589988110814.4, 3.8610215847112845e-13, 4014489600.4363, 2.4909766857817213e-10, QT_TRANSLATE_NOOP("units", "Miles\u00b2 [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Millimeters\u00b2"), QT_TRANSLATE_NOOP("units", "Millimeters\u00b2"), "millimeters_two_check", M, true, 90, 1, 1, 0.0015500030998884, 645.1600000490321, QT_TRANSLATE_NOOP("units", "Millimeters\u00b2 [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Perches\u00b2"), QT_TRANSLATE_NOOP("units", "Perches\u00b2"), "perches_two_check", E, false, 79, 25292852.64, 3.9536861034746453e-08, 39204, 2.5507601265177022e-05, QT_TRANSLATE_NOOP("units", "Perches\u00b2 [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Rods\u00b2"), QT_TRANSLATE_NOOP("units", "Rods\u00b2"), "rods_two_check", E, false, 79, 25292953.99999997, 3.9536702593141203e-08, 39204, 2.5507601265177022e-05, QT_TRANSLATE_NOOP("units", "Rods\u00b2 [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Roods"), QT_TRANSLATE_NOOP("units", "Roods"), "roods_check", E, false, 79, 1011718152.6595, 9.88417571999972e-10, 1568166.2728355, 6.376874808000029e-07, QT_TRANSLATE_NOOP("units", "Roods [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Sections"), QT_TRANSLATE_NOOP("units", "Sections"), "sections_check", E, false, 79, 2589998470808.2, 3.861006140625069e-13, 4014505658.4589, 2.490966721874999e-10, QT_TRANSLATE_NOOP("units", "Sections [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Townships (US)"), QT_TRANSLATE_NOOP("units", "Townships (US)"), "townships_us_check", E, false, 100, 93239944949097, 1.0725017057291653e-14, 144522203704.52, 6.9193520052083495e-12, QT_TRANSLATE_NOOP("units", "Townships (US) [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Yards\u00b2"), QT_TRANSLATE_NOOP("units", "Yards\u00b2"), "yards_two_check", E, true, 100, 836127.36014774, 1.1959900460897541e-06, 1296.0000001305, 0.0007716049381939086, QT_TRANSLATE_NOOP("units", "Yards\u00b2 [AREA]")},

    // Mass: carat / grain
    {C::Mass, QT_TRANSLATE_NOOP("units", "Carats"), QT_TRANSLATE_NOOP("units", "Carats"), "carats_check", M, false, 79, 1, 1, 3.0864716705883, 0.32399454999999855, QT_TRANSLATE_NOOP("units", "Carats [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Grains"), QT_TRANSLATE_NOOP("units", "Grains"), "grains_check", E, false, 79, 0.32399455, 3.086471670588286, 1, 1, QT_TRANSLATE_NOOP("units", "Grains [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Grams"), QT_TRANSLATE_NOOP("units", "Grams"), "grams_check", M, true, 79, 5, 0.2, 15.432358352941, 0.0647989100000018, QT_TRANSLATE_NOOP("units", "Grams [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Kilograms"), QT_TRANSLATE_NOOP("units", "Kilograms"), "kilograms_check", M, true, 79, 5000, 0.0002, 15432.358352941, 6.479891000000181e-05, QT_TRANSLATE_NOOP("units", "Kilograms [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Milligrams"), QT_TRANSLATE_NOOP("units", "Milligrams"), "milligrams_check", M, true, 79, 0.005, 200, 0.015432358352941, 64.79891000000181, QT_TRANSLATE_NOOP("units", "Milligrams [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Ounces"), QT_TRANSLATE_NOOP("units", "Ounces"), "ounces_check", E, true, 79, 141.7476156, 0.007054792391160336, 437.49999992284, 0.0022857142861174074, QT_TRANSLATE_NOOP("units", "Ounces [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Ounces(Troy)"), QT_TRANSLATE_NOOP("units", "Ounces(Troy)"), "ounces_troy_check", E, false, 90, 155.517375, 0.006430149685847, 479.99997222175, 0.0020833334538986614, QT_TRANSLATE_NOOP("units", "Ounces(Troy) [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Pounds"), QT_TRANSLATE_NOOP("units", "Pounds"), "pounds_check", E, true, 79, 2267.96185, 0.0004409245243697551, 7000, 0.00014285714285714287, QT_TRANSLATE_NOOP("units", "Pounds [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Pounds(Troy)"), QT_TRANSLATE_NOOP("units", "Pounds(Troy)"), "pounds_troy_check", E, false, 90, 1866.2085, 0.0005358458071539166, 5759.9996666611, 0.0001736111211582188, QT_TRANSLATE_NOOP("units", "Pounds(Troy) [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Stones"), QT_TRANSLATE_NOOP("units", "Stones"), "stones_check", E, false, 79, 31751.4659, 3.149460888355394e-05, 98000, 1.0204081632653061e-05, QT_TRANSLATE_NOOP("units", "Stones [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Tons"), QT_TRANSLATE_NOOP("units", "Tons"), "tons_check", E, true, 79, 4535923.7, 2.2046226218487757e-07, 14000000, 7.142857142857142e-08, QT_TRANSLATE_NOOP("units", "Tons [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Tons(Metric)"), QT_TRANSLATE_NOOP("units", "Tons(Metric)"), "tons_metric_check", M, true, 90, 5000000, 2e-07, 15432358.352941, 6.47989100000018e-08, QT_TRANSLATE_NOOP("units", "Tons(Metric) [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Tons(UK)"), QT_TRANSLATE_NOOP("units", "Tons(UK)"), "tons_uk_check", E, false, 79, 5080234.545, 1.9684130548346563e-07, 15680000.003086, 6.37755101915299e-08, QT_TRANSLATE_NOOP("units", "Tons(UK) [MASS]")},

    // Temperature: converted by formulas, no factors
    {C::Temperature, QT_TRANSLATE_NOOP("units", "Celsius"), QT_TRANSLATE_NOOP("units", "Celsius"), "celsius_check", M, true, 79, 0, 0, 0, 0, QT_TRANSLATE_NOOP("units", "Celsius [TEMPERATURE]")},
    {C::Temperature, QT_TRANSLATE_NOOP("units", "Fahrenheit"), QT_TRANSLATE_NOOP("units", "Fahrenheit"), "fahrenheit_check", E, true, 79, 0, 0, 0, 0, QT_TRANSLATE_NOOP("units", "Fahrenheit [TEMPERATURE]")},
    {C::Temperature, QT_TRANSLATE_NOOP("units", "Kelvin"), QT_TRANSLATE_NOOP("units", "Kelvin"), "kelvin_check", B, false, 79, 0, 0, 0, 0, QT_TRANSLATE_NOOP("units", "Kelvin [TEMPERATURE]")},
    {C::Temperature, QT_TRANSLATE_NOOP("units", "Rankine"), QT_TRANSLATE_NOOP("units", "Rankine"), "rankine_check", B, false, 79, 0, 0, 0, 0, QT_TRANSLATE_NOOP("units", "Rankine [TEMPERATURE]")},
    {C::Temperature, QT_TRANSLATE_NOOP("units", "Reaumur"), QT_TRANSLATE_NOOP("units", "Reaumur"), "reaumur_check", B, false, 79, 0, 0, 0, 0, QT_TRANSLATE_NOOP("units", "Reaumur [TEMPERATURE]")},

    // Speed: metre per second / foot per second
    {C::Speed, QT_TRANSLATE_NOOP("units", "C"), QT_TRANSLATE_NOOP("units", "C"), "c_check", B, false, 79, 299792458.05556, 3.3356409513633324e-09, 983571056.61272, 1.0167033619755537e-09, QT_TRANSLATE_NOOP("units", "C [SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Centimeters/hour"), QT_TRANSLATE_NOOP("units", "Centimeters/hour"), "centimeters_hour_check", M, false, 110, 2.778e-06, 359971.2023038157, 9.113e-06, 109733.34796444638, QT_TRANSLATE_NOOP("units", "Centimeters/hour [SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Centimeters/min"), QT_TRANSLATE_NOOP("units", "Centimeters/min"), "centimeters_min_check", M, false, 100, 0.00016666666666667, 5999.99999999988, 0.00054680664916885, 1828.800000000013, QT_TRANSLATE_NOOP("units", "Centimeters/min[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Centimeters/sec"), QT_TRANSLATE_NOOP("units", "Centimeters/sec"), "centimeters_sec_check", M, false, 110, 0.01, 100, 0.032808398950131, 30.48000000000022, QT_TRANSLATE_NOOP("units", "Centimeters/sec[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Feet/hour"), QT_TRANSLATE_NOOP("units", "Feet/hour"), "feet_hour_check", E, false, 79, 8.4667e-05, 11810.977122137316, 0.00027777777777778, 3599.9999999999714, QT_TRANSLATE_NOOP("units", "Feet/hour[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Feet/min"), QT_TRANSLATE_NOOP("units", "Feet/min"), "feet_min_check", E, false, 90, 0.00508, 196.85039370078738, 0.016666666666667, 59.9999999999988, QT_TRANSLATE_NOOP("units", "Feet/min[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Feet/sec"), QT_TRANSLATE_NOOP("units", "Feet/second"), "feet_sec_check", E, true, 79, 0.3048, 3.280839895013123, 1, 1, QT_TRANSLATE_NOOP("units", "Feet/sec[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Kilometers/hour"), QT_TRANSLATE_NOOP("units", "Kilometers/hour"), "kilometers_hour_check", M, true, 100, 0.2777777777777778, 3.6, 0.91134441528142, 1.0972800000000038, QT_TRANSLATE_NOOP("units", "Kilometers/hour[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Kilometers/min"), QT_TRANSLATE_NOOP("units", "Kilometers/min"), "kilometers_min_check", M, false, 100, 16.666666667, 0.059999999999998804, 54.680664916885, 0.01828800000000013, QT_TRANSLATE_NOOP("units", "Kilometers/min[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Kilometers/sec"), QT_TRANSLATE_NOOP("units", "Kilometers/sec"), "kilometers_sec_check", M, false, 100, 1000, 0.001, 3280.8398950131, 0.00030480000000000215, QT_TRANSLATE_NOOP("units", "Kilometers/sec[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Knots"), QT_TRANSLATE_NOOP("units", "Knots"), "knots_check", B, false, 79, 0.51444444444444, 1.9438444924406213, 1.6878098571012, 0.5924838012958948, QT_TRANSLATE_NOOP("units", "Knots[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Mach"), QT_TRANSLATE_NOOP("units", "Mach"), "mach_check", B, false, 79, 331.46, 0.0030169552887226213, 1087.467191601, 0.0009195679720026971, QT_TRANSLATE_NOOP("units", "Mach[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Meters/hour"), QT_TRANSLATE_NOOP("units", "Meters/hour"), "meters_hour_check", M, false, 90, 0.00027777777777778, 3599.9999999999714, 0.00091134441528142, 1097.2800000000038, QT_TRANSLATE_NOOP("units", "Meters/hour[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Meters/min"), QT_TRANSLATE_NOOP("units", "Meters/min"), "meters_min_check", M, false, 100, 0.016666666666667, 59.9999999999988, 0.054680664916885, 18.288000000000128, QT_TRANSLATE_NOOP("units", "Meters/min[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Meters/sec"), QT_TRANSLATE_NOOP("units", "Meters/second"), "meters_sec_check", M, true, 100, 1, 1, 3.2808398950131, 0.3048000000000022, QT_TRANSLATE_NOOP("units", "Meters/sec[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Miles/hour"), QT_TRANSLATE_NOOP("units", "Miles/hour"), "miles_hour_check", E, true, 100, 0.44704, 2.2369362920544025, 1.4666666666667, 0.6818181818181662, QT_TRANSLATE_NOOP("units", "Miles/hour[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Miles/min"), QT_TRANSLATE_NOOP("units", "Miles/min"), "miles_min_check", E, false, 100, 26.8224, 0.03728227153424004, 88, 0.011363636363636364, QT_TRANSLATE_NOOP("units", "Miles/min[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Miles/sec"), QT_TRANSLATE_NOOP("units", "Miles/sec"), "miles_sec_check", E, false, 100, 1609.344, 0.0006213711922373339, 5280, 0.0001893939393939394, QT_TRANSLATE_NOOP("units", "Miles/sec[SPEED]")},

    // Volume: cubic centimetre / US fluid ounce
    {C::Volume, QT_TRANSLATE_NOOP("units", "Barrels"), QT_TRANSLATE_NOOP("units", "Barrels"), "barrels_check", E, false, 79, barrel_in_fluid_ounces * fluid_ounce_in_cm3, 8.386414360294812e-06, barrel_in_fluid_ounces, 0.00024801587298658724, QT_TRANSLATE_NOOP("units", "Barrels [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Barrels(oil)"), QT_TRANSLATE_NOOP("units", "Barrels(oil)"), "barrels_oil_check", E, false, 110, 158987.2949, 6.289810771539833e-06, 5375.9999995077, 0.00018601190477893857, QT_TRANSLATE_NOOP("units", "Barrels(oil) [VOLUME]  ")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Barrels(UK)"), QT_TRANSLATE_NOOP("units", "Barrels(UK)"), "barrels_uk_check", E, false, 100, 163659.24, 6.110256897196883e-06, 5533.9772571942, 0.00018070186296844545, QT_TRANSLATE_NOOP("units", "Barrels(UK) [VOLUME] ")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Centimeters\u00b3"), QT_TRANSLATE_NOOP("units", "Centimeters\u00b3"), "centimeters_three_check", M, true, 110, 1, 1, 0.033814022704701, 29.57352956000041, QT_TRANSLATE_NOOP("units", "Centimeters\u00b3 [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Cups"), QT_TRANSLATE_NOOP("units", "Cups"), "cups_check", B, true, 79, 236.5882365, 0.004226752837730375, 8.0000000006763, 0.12499999998943281, QT_TRANSLATE_NOOP("units", "Cups [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Feet\u00b3"), QT_TRANSLATE_NOOP("units", "Feet\u00b3"), "feet_three_check", E, false, 90, 28316.84659, 3.531466672398284e-05, 957.50649351981, 0.0010443793402632531, QT_TRANSLATE_NOOP("units", "Feet\u00b3 [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Gallons"), QT_TRANSLATE_NOOP("units", "Gallons"), "gallons_check", E, true, 79, 3785.411784, 0.00026417205235814843, 128.00000001082, 0.0078124999993395994, QT_TRANSLATE_NOOP("units", "Gallons [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Gallons(UK)"), QT_TRANSLATE_NOOP("units", "Gallons(UK)"), "gallons_uk_check", E, false, 100, 4546.092, 0.00021996915152618999, 153.72165810566, 0.00650526420494797, QT_TRANSLATE_NOOP("units", "Gallons(UK) [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Inches\u00b3"), QT_TRANSLATE_NOOP("units", "Inches\u00b3"), "inches_three_check", E, true, 100, 16.387064, 0.06102374409473229, 0.5541125541594, 1.8046874998474278, QT_TRANSLATE_NOOP("units", "Inches\u00b3 [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Liters"), QT_TRANSLATE_NOOP("units", "Liters"), "liters_check", M, true, 100, 1000, 0.001, 33.814022704701, 0.029573529560000405, QT_TRANSLATE_NOOP("units", "Liters [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Meter\u00b3"), QT_TRANSLATE_NOOP("units", "Meter\u00b3"), "meters_three_check", M, true, 79, 1000000, 1e-06, 33814.022704701, 2.957352956000041e-05, QT_TRANSLATE_NOOP("units", "Meter\u00b3 [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Milliliters"), QT_TRANSLATE_NOOP("units", "Milliliters"), "milliliters_check", M, true, 79, 1, 1, 0.033814022704701, 29.57352956000041, QT_TRANSLATE_NOOP("units", "Milliliters [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Ounces"), QT_TRANSLATE_NOOP("units", "Ounces"), "fluid_ounces_check", E, true, 90, 29.57352956, 0.03381402270470147, 1, 1, QT_TRANSLATE_NOOP("units", "Ounces [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Ounces(UK)"), QT_TRANSLATE_NOOP("units", "Ounces(UK)"), "ounces_uk_check", E, false, 90, 28.413075, 0.035195064244190395, 0.96076036316039, 1.0408422727916589, QT_TRANSLATE_NOOP("units", "Ounces(UK) [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Pints"), QT_TRANSLATE_NOOP("units", "Pints"), "pints_check", E, true, 100, 473.176473, 0.0021133764188651875, 16.000000001353, 0.06249999999471484, QT_TRANSLATE_NOOP("units", "Pints [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Quarts"), QT_TRANSLATE_NOOP("units", "Quarts"), "quarts_check", E, true, 100, 946.352946, 0.0010566882094325937, 32.000000002705, 0.031249999997358398, QT_TRANSLATE_NOOP("units", "Quarts [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Steres"), QT_TRANSLATE_NOOP("units", "Steres"), "steres_check", M, false, 100, 1000000, 1e-06, 33814.022704701, 2.957352956000041e-05, QT_TRANSLATE_NOOP("units", "Steres [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Tablespoons"), QT_TRANSLATE_NOOP("units", "Tablespoons"), "tablespoons_check", B, true, 100, 14.78676478, 0.06762804540940294, 0.5, 2, QT_TRANSLATE_NOOP("units", "Tablespoons [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Teaspoons"), QT_TRANSLATE_NOOP("units", "Teaspoons"), "teaspoons_check", B, true, 100, 4.928921594, 0.20288413620076748, 0.16666666668921, 5.999999999188439, QT_TRANSLATE_NOOP("units", "Teaspoons [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Yard\u00b3"), QT_TRANSLATE_NOOP("units", "Yard\u00b3"), "yard_three_check", E, false, 100, 764554.858, 1.3079506192870204e-06, 25852.675327402, 3.868071630250471e-05, QT_TRANSLATE_NOOP("units", "Yard\u00b3 [VOLUME]")},
};

const std::array<CategoryRow, category_count> categories = {{
    {C::Distance, "distance", QT_TRANSLATE_NOOP("units", "Distance"), "DISTANCE", true, 0.03937007874, 25.4000000001016},
    {C::Area, "area", QT_TRANSLATE_NOOP("units", "Area"), "AREA", true, 0.0015500030998883568, 645.16000004905},
    {C::Mass, "mass", QT_TRANSLATE_NOOP("units", "Mass"), "MASS", true, 3.0864716705883, 0.32399455},
    {C::Temperature, "temperature", QT_TRANSLATE_NOOP("units", "Temperature"), "TEMPERATURE", false, 1, 1},
    {C::Speed, "speed", QT_TRANSLATE_NOOP("units", "Speed"), "SPEED", true, 3.2808398950131, 0.3048000000000022},
    {C::Volume, "volume", QT_TRANSLATE_NOOP("units", "Volume"), "VOLUME", true, 0.03381402270470147, 29.57352956},
}};
// clang-format on

const char translation_context[] = "units";

// The English distance box's extra target unit, which has no row of its own.
const char angstroms[] = QT_TRANSLATE_NOOP("units", "Angstroms");

// The rows' names, decoded once: box texts are compared with them at every keystroke.
const QStringList &decoded_names() {
    static const QStringList names = [] {
        QStringList all;
        for (const UnitRow &row : units_table)
            all << QString::fromUtf8(row.name);
        return all;
    }();
    return names;
}

QString translated(const char *text) {
    return QCoreApplication::translate(translation_context, text);
}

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

QString shown_name(const UnitRow &row) {
    return translated(row.name);
}

QString shown_title(const CategoryRow &row) {
    return translated(row.title);
}

QString shown_find_label(const QString &find_label) {
    return translated(find_label.toUtf8().constData());
}

QString shown_name(Category category, const QString &name) {
    for (std::size_t i = 0; i < units_table.size(); ++i) {
        if (units_table[i].category == category && name == decoded_names()[qsizetype(i)])
            return shown_name(units_table[i]);
    }
    if (category == C::Distance && name == QLatin1String(angstroms))
        return translated(angstroms);
    return name;
}

QString stored_name(Category category, const QString &shown) {
    for (const UnitRow &row : units_table) {
        if (row.category == category && shown == shown_name(row))
            return unit_name(row);
    }
    if (category == C::Distance && shown == translated(angstroms))
        return QString::fromLatin1(angstroms);
    return shown;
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
    for (std::size_t i = 0; i < units_table.size(); ++i) {
        const UnitRow &row = units_table[i];
        if (row.category != category || text != decoded_names()[qsizetype(i)])
            continue;
        if (side == Side::Metric)
            return UnitFactors{row.metric_to_ref, row.metric_from_ref, translated(row.label)};
        return UnitFactors{row.english_to_ref, row.english_from_ref, translated(row.label)};
    }
    if (category == C::Distance && side == Side::English && role == Role::Target &&
        text == QLatin1String(angstroms)) {
        return UnitFactors{1.0 / angstroms_per_inch, angstroms_per_inch, translated(angstroms)};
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
        if (!base && category == C::Distance && unit.base == QLatin1String(angstroms)) {
            const double per_reference = side == Side::Metric ? 1e7 : angstroms_per_inch;
            base = UnitFactors{1.0 / per_reference, per_reference, translated(angstroms)};
        }
        if (!base)
            return std::nullopt;
        return UnitFactors{unit.factor * base->to_ref, base->from_ref / unit.factor, unit.name};
    }
    return std::nullopt;
}

} // namespace units
