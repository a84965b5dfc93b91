/*
 * Holds the fixed catalogue of units and turns the names, symbols and typed texts of units into
 * one another and into conversion factors. Units_table is the single source: the decoded name and
 * symbol lists run parallel to it by index, and unit lists hand out pointers into it. A unit is
 * identified by its category together with its English name; translation is applied only on the
 * way out to the screen and undone by stored_name on the way back. A lookup tries the catalogue
 * first, then the user's own units, whose factor is multiplied by the size of a catalogue unit.
 * Lists for display are sorted through ShownOrder, which follows the language in use and so has to
 * be built anew when that language changes.
 */
#include "catalogue.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace units {

namespace {

using C = Category;
// Short forms for the home column of the table below. Both marks units that belong to neither
// system alone, such as knots, kelvins and seconds.
constexpr Home E = Home::English;
constexpr Home M = Home::Metric;
constexpr Home B = Home::Both;

// The definitions every other unit is written in: the international yard and pound of 1959
// (the US survey foot was retired at the end of 2022) and the US and imperial gallons as their
// laws define them (NIST Handbook 44 appendix C; UK Weights and Measures Act 1985).
constexpr Ratio inch = 0.0254_exact;
// Twelve inches: 12 × 0.0254 = 0.3048. The constants are exact fractions worked out at compile
// time, so areas and volumes made from them by multiplication carry no rounding.
constexpr Ratio foot = 0.3048_exact;
// Three feet: 3 × 0.3048 = 0.9144. It is written out, not derived, so a change to the foot would
// not reach the yard, the mile or the rod.
constexpr Ratio yard = 0.9144_exact;
// 5280 feet: 5280 × 0.3048 = 1609.344. Square miles, sections and townships (36 square miles) are
// all built from this value.
constexpr Ratio mile = 1609.344_exact;
constexpr Ratio rod = 5.0292_exact; // 5.5 yards; the perch is the same length
// 43560 square feet, 4046.8564224 m². The same area is 160 square rods (160 × 25.29285264), so the
// acre agrees with the rod and perch rows; the rood is a quarter of it.
constexpr Ratio acre = 43560 * foot * foot;
// Ounces (a sixteenth), stones (14), short tons (2000) and long tons (2240) are written as
// multiples of this. The troy units are not: they go through the troy ounce.
constexpr Ratio pound = 0.45359237_exact;
constexpr Ratio grain = 64.79891e-6_exact;        // 1/7000 pound
// 480 × 64.79891 mg = 31.1034768 g. The troy pound is twelve of these, 373.2417216 g, and so
// lighter than the ordinary pound of 453.59237 g.
constexpr Ratio troy_ounce = 31.1034768e-3_exact; // 480 grains
// Base of the US volumes: quarts, pints, fluid ounces, cups and spoons, and also of both US
// barrels, 31.5 gallons for the plain one and 42 for oil.
constexpr Ratio gallon = 3.785411784e-3_exact;    // US liquid gallon: 231 cubic inches exactly
// 3.785411784 l / 128 = 29.5735295625 ml. A cup is 8 of these (236.5882365 ml), a tablespoon one
// half and a teaspoon one sixth, so three teaspoons make exactly one tablespoon.
constexpr Ratio fluid_ounce = gallon / 128;
// The UK fluid ounce is 1/160 of this gallon, not 1/128: 4546.09 ml / 160 = 28.4130625 ml,
// slightly less than the US one. The two families must therefore not share a fluid ounce constant.
constexpr Ratio uk_gallon = 4.54609e-3_exact;

const std::vector<UnitRow> units_table = {
    // Distance: sizes in metres
    {.category = C::Distance,
     .name = QT_TRANSLATE_NOOP("units", "Centimeters"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Centimeters"),
     .size = 0.01_exact,
     .home = M,
     .symbols = "cm"},
    {.category = C::Distance,
     .name = QT_TRANSLATE_NOOP("units", "Decimeters"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Decimeters"),
     .size = 0.1_exact,
     .home = M,
     .symbols = "dm"},
    {.category = C::Distance,
     .name = QT_TRANSLATE_NOOP("units", "Feet"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Feet"),
     .size = foot,
     .home = E,
     .symbols = "ft|'|\u2032|foot"},
    {.category = C::Distance,
     .name = QT_TRANSLATE_NOOP("units", "Furlongs"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Furlongs"),
     .size = 660 * foot,
     .home = E,
     .symbols = "fur"},
    {.category = C::Distance,
     .name = QT_TRANSLATE_NOOP("units", "Inches"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Inches"),
     .size = inch,
     .home = E,
     .symbols = "in|\"|\u2033|inch"},
    {.category = C::Distance,
     .name = QT_TRANSLATE_NOOP("units", "Kilometers"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Kilometers"),
     .size = 1000,
     .home = M,
     .symbols = "km|kilometre|kilometres"},
    {.category = C::Distance,
     .name = QT_TRANSLATE_NOOP("units", "Meters"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Meters"),
     .size = 1,
     .home = M,
     .symbols = "m|metre|metres"},
    {.category = C::Distance,
     .name = QT_TRANSLATE_NOOP("units", "Miles"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Miles"),
     .size = mile,
     .home = E,
     .symbols = "mi|mile"},
    {.category = C::Distance,
     .name = QT_TRANSLATE_NOOP("units", "Millimeters"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Millimeters"),
     .size = 0.001_exact,
     .home = M,
     .symbols = "mm|millimetre|millimetres"},
    {.category = C::Distance,
     .name = QT_TRANSLATE_NOOP("units", "Yards"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Yards"),
     .size = yard,
     .home = E,
     .symbols = "yd|yard"},

    // Area: sizes in square metres
    {.category = C::Area,
     .name = QT_TRANSLATE_NOOP("units", "Acres"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Acres"),
     .size = acre,
     .home = E,
     .symbols = "ac|acre"},
    {.category = C::Area,
     .name = QT_TRANSLATE_NOOP("units", "Centimeters\u00b2"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Centimeters\u00b2"),
     .size = 1e-4_exact,
     .home = M,
     .symbols =
         "cm\u00b2|cm2|sq cm|square centimeters|square "
         "centimetres|Quadratzentimeter|centim\u00e8tres carr\u00e9s|cent\u00edmetros cuadrados"},
    {.category = C::Area,
     .name = QT_TRANSLATE_NOOP("units", "Feet\u00b2"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Feet\u00b2"),
     .size = foot * foot,
     .home = E,
     .symbols = "ft\u00b2|ft2|sq ft|square feet|square foot|sq. ft.|sqft|Quadratfu\u00df"},
    {.category = C::Area,
     .name = QT_TRANSLATE_NOOP("units", "Hectares"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Hectares"),
     .size = 1e4_exact,
     .home = M,
     .symbols = "ha|hectare"},
    {.category = C::Area,
     .name = QT_TRANSLATE_NOOP("units", "Inches\u00b2"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Inches\u00b2"),
     .size = inch * inch,
     .home = E,
     .symbols = "in\u00b2|in2|sq in|square inches|square inch"},
    {.category = C::Area,
     .name = QT_TRANSLATE_NOOP("units", "Kilometers\u00b2"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Kilometers\u00b2"),
     .size = 1e6_exact,
     .home = M,
     .symbols =
         "km\u00b2|km2|sq km|square kilometers|square kilometres|Quadratkilometer|kilom\u00e8tres "
         "carr\u00e9s|kil\u00f3metros cuadrados"},
    {.category = C::Area,
     .name = QT_TRANSLATE_NOOP("units", "Meters\u00b2"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Meters\u00b2"),
     .size = 1,
     .home = M,
     .symbols = "m\u00b2|m2|sq m|square meters|square metres|square meter|square metre|sq. "
                "m|Quadratmeter|qm|m\u00e8tre carr\u00e9|m\u00e8tres carr\u00e9s|metro "
                "cuadrado|metros cuadrados"},
    {.category = C::Area,
     .name = QT_TRANSLATE_NOOP("units", "Miles\u00b2"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Miles\u00b2"),
     .size = mile * mile,
     .home = E,
     .symbols = "mi\u00b2|mi2|sq mi|square miles|square mile|Quadratmeilen"},
    {.category = C::Area,
     .name = QT_TRANSLATE_NOOP("units", "Millimeters\u00b2"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Millimeters\u00b2"),
     .size = 1e-6_exact,
     .home = M,
     .symbols = "mm\u00b2|mm2|sq mm"},
    {.category = C::Area,
     .name = QT_TRANSLATE_NOOP("units", "Perches\u00b2"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Perches\u00b2"),
     .size = rod * rod,
     .home = E,
     .symbols = "perch\u00b2|sq perch"},
    {.category = C::Area,
     .name = QT_TRANSLATE_NOOP("units", "Rods\u00b2"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Rods\u00b2"),
     .size = rod * rod,
     .home = E,
     .symbols = "rd\u00b2|rd2|sq rd"},
    {.category = C::Area,
     .name = QT_TRANSLATE_NOOP("units", "Roods"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Roods"),
     .size = acre / 4,
     .home = E,
     .symbols = "ro|rood"},
    {.category = C::Area,
     .name = QT_TRANSLATE_NOOP("units", "Sections"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Sections"),
     .size = mile * mile,
     .home = E,
     .symbols = "section"},
    {.category = C::Area,
     .name = QT_TRANSLATE_NOOP("units", "Townships (US)"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Townships (US)"),
     .size = 36 * mile * mile,
     .home = E,
     .symbols = "twp|township"},
    {.category = C::Area,
     .name = QT_TRANSLATE_NOOP("units", "Yards\u00b2"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Yards\u00b2"),
     .size = yard * yard,
     .home = E,
     .symbols = "yd\u00b2|yd2|sq yd|square yards|square yard"},

    // Mass: sizes in kilograms
    {.category = C::Mass,
     .name = QT_TRANSLATE_NOOP("units", "Carats"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Carats"),
     .size = 0.2e-3_exact,
     .home = M,
     .symbols = "ct|carat"},
    {.category = C::Mass,
     .name = QT_TRANSLATE_NOOP("units", "Grains"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Grains"),
     .size = grain,
     .home = E,
     .symbols = "gr|grain"},
    {.category = C::Mass,
     .name = QT_TRANSLATE_NOOP("units", "Grams"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Grams"),
     .size = 1e-3_exact,
     .home = M,
     .symbols = "g|gram|gramme"},
    {.category = C::Mass,
     .name = QT_TRANSLATE_NOOP("units", "Kilograms"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Kilograms"),
     .size = 1,
     .home = M,
     .symbols = "kg|kilogram|kilo"},
    {.category = C::Mass,
     .name = QT_TRANSLATE_NOOP("units", "Milligrams"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Milligrams"),
     .size = 1e-6_exact,
     .home = M,
     .symbols = "mg"},
    {.category = C::Mass,
     .name = QT_TRANSLATE_NOOP("units", "Ounces"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Ounces"),
     .size = pound / 16,
     .home = E,
     .symbols = "oz|ounce"},
    {.category = C::Mass,
     .name = QT_TRANSLATE_NOOP("units", "Ounces(Troy)"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Ounces(Troy)"),
     .size = troy_ounce,
     .home = E,
     .symbols = "ozt|oz t|troy oz"},
    {.category = C::Mass,
     .name = QT_TRANSLATE_NOOP("units", "Pounds"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Pounds"),
     .size = pound,
     .home = E,
     .symbols = "lb|lbs|pound"},
    {.category = C::Mass,
     .name = QT_TRANSLATE_NOOP("units", "Pounds(Troy)"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Pounds(Troy)"),
     .size = 12 * troy_ounce,
     .home = E,
     .symbols = "lbt|lb t|troy lb"},
    {.category = C::Mass,
     .name = QT_TRANSLATE_NOOP("units", "Stones"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Stones"),
     .size = 14 * pound,
     .home = E,
     .symbols = "st|stone"},
    {.category = C::Mass,
     .name = QT_TRANSLATE_NOOP("units", "Tons"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Tons"),
     .size = 2000 * pound,
     .home = E,
     .symbols = "ton|short ton|US ton"},
    {.category = C::Mass,
     .name = QT_TRANSLATE_NOOP("units", "Tons(Metric)"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Tons(Metric)"),
     .size = 1000,
     .home = M,
     .symbols = "t|tonne|tonnes"},
    {.category = C::Mass,
     .name = QT_TRANSLATE_NOOP("units", "Tons(UK)"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Tons(UK)"),
     .size = 2240 * pound,
     .home = E,
     .symbols = "long ton|UK ton"},

    // Temperature: converted by formulas, no size
    {.category = C::Temperature,
     .name = QT_TRANSLATE_NOOP("units", "Celsius"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Celsius"),
     .size = 0,
     .home = M,
     .symbols = "\u00b0C|\u2103|C|degrees C|degrees Celsius|degree Celsius|deg C|Grad Celsius|"
                "degr\u00e9s Celsius|grados Celsius|grados cent\u00edgrados"},
    {.category = C::Temperature,
     .name = QT_TRANSLATE_NOOP("units", "Fahrenheit"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Fahrenheit"),
     .size = 0,
     .home = E,
     .symbols = "\u00b0F|\u2109|F|degrees F|degrees Fahrenheit|degree Fahrenheit|deg F|"
                "Grad Fahrenheit|degr\u00e9s Fahrenheit|grados Fahrenheit"},
    {.category = C::Temperature,
     .name = QT_TRANSLATE_NOOP("units", "Kelvin"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Kelvin"),
     .size = 0,
     .home = B,
     .symbols = "K"},
    {.category = C::Temperature,
     .name = QT_TRANSLATE_NOOP("units", "Rankine"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Rankine"),
     .size = 0,
     .home = B,
     .symbols = "\u00b0R|R|\u00b0Ra"},
    {.category = C::Temperature,
     .name = QT_TRANSLATE_NOOP("units", "Reaumur"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Reaumur"),
     .size = 0,
     .home = B,
     .symbols = "\u00b0R\u00e9|\u00b0Re|R\u00e9|Re|R\u00e9aumur"},

    // Speed: sizes in metres per second
    {.category = C::Speed,
     .name = QT_TRANSLATE_NOOP("units", "C"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "C"),
     .size = 299792458,
     .home = B,
     .symbols = "c"},
    {.category = C::Speed,
     .name = QT_TRANSLATE_NOOP("units", "Centimeters/hour"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Centimeters/hour"),
     .size = 0.01_exact / 3600,
     .home = M,
     .symbols = "cm/h"},
    {.category = C::Speed,
     .name = QT_TRANSLATE_NOOP("units", "Centimeters/min"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Centimeters/min"),
     .size = 0.01_exact / 60,
     .home = M,
     .symbols = "cm/min"},
    {.category = C::Speed,
     .name = QT_TRANSLATE_NOOP("units", "Centimeters/sec"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Centimeters/sec"),
     .size = 0.01_exact,
     .home = M,
     .symbols = "cm/s"},
    {.category = C::Speed,
     .name = QT_TRANSLATE_NOOP("units", "Feet/hour"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Feet/hour"),
     .size = foot / 3600,
     .home = E,
     .symbols = "ft/h"},
    {.category = C::Speed,
     .name = QT_TRANSLATE_NOOP("units", "Feet/min"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Feet/min"),
     .size = foot / 60,
     .home = E,
     .symbols = "ft/min|fpm"},
    {.category = C::Speed,
     .name = QT_TRANSLATE_NOOP("units", "Feet/sec"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Feet/second"),
     .size = foot,
     .home = E,
     .symbols = "ft/s|fps"},
    {.category = C::Speed,
     .name = QT_TRANSLATE_NOOP("units", "Kilometers/hour"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Kilometers/hour"),
     .size = 1000.0_exact / 3600,
     .home = M,
     .symbols = "km/h|kph|kmh"},
    {.category = C::Speed,
     .name = QT_TRANSLATE_NOOP("units", "Kilometers/min"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Kilometers/min"),
     .size = 1000.0_exact / 60,
     .home = M,
     .symbols = "km/min"},
    {.category = C::Speed,
     .name = QT_TRANSLATE_NOOP("units", "Kilometers/sec"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Kilometers/sec"),
     .size = 1000,
     .home = M,
     .symbols = "km/s"},
    {.category = C::Speed,
     .name = QT_TRANSLATE_NOOP("units", "Knots"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Knots"),
     .size = 1852.0_exact / 3600,
     .home = B,
     .symbols = "kn|kt|knot"},
    {.category = C::Speed,
     .name = QT_TRANSLATE_NOOP("units", "Mach"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Mach"),
     .size = 331.46_exact,
     .home = B,
     .symbols = "Ma"},
    {.category = C::Speed,
     .name = QT_TRANSLATE_NOOP("units", "Meters/hour"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Meters/hour"),
     .size = 1.0_exact / 3600,
     .home = M,
     .symbols = "m/h"},
    {.category = C::Speed,
     .name = QT_TRANSLATE_NOOP("units", "Meters/min"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Meters/min"),
     .size = 1.0_exact / 60,
     .home = M,
     .symbols = "m/min"},
    {.category = C::Speed,
     .name = QT_TRANSLATE_NOOP("units", "Meters/sec"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Meters/second"),
     .size = 1,
     .home = M,
     .symbols = "m/s"},
    {.category = C::Speed,
     .name = QT_TRANSLATE_NOOP("units", "Miles/hour"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Miles/hour"),
     .size = mile / 3600,
     .home = E,
     .symbols = "mph|mi/h"},
    {.category = C::Speed,
     .name = QT_TRANSLATE_NOOP("units", "Miles/min"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Miles/min"),
     .size = mile / 60,
     .home = E,
     .symbols = "mi/min"},
    {.category = C::Speed,
     .name = QT_TRANSLATE_NOOP("units", "Miles/sec"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Miles/sec"),
     .size = mile,
     .home = E,
     .symbols = "mi/s"},

    // Volume: sizes in cubic metres
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Barrels"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Barrels"),
     .size = 31.5_exact * gallon,
     .home = E,
     .symbols = "fl bbl|barrel"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Barrels(oil)"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Barrels(oil)"),
     .size = 42 * gallon,
     .home = E,
     .symbols = "bbl|oil bbl"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Barrels(UK)"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Barrels(UK)"),
     .size = 36 * uk_gallon,
     .home = E,
     .symbols = "UK bbl|imp bbl"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Centimeters\u00b3"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Centimeters\u00b3"),
     .size = 1e-6_exact,
     .home = M,
     .symbols = "cm\u00b3|cm3|cc|cubic centimeters|cubic centimetres|Kubikzentimeter|ccm"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Centiliters"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Centiliters"),
     .size = 1e-5_exact,
     .home = M,
     .symbols = "cl|cL|centilitre|centilitres|centiliter"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Cups"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Cups"),
     .size = 8 * fluid_ounce,
     .home = B,
     .symbols = "cup"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Deciliters"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Deciliters"),
     .size = 1e-4_exact,
     .home = M,
     .symbols = "dl|dL|decilitre|decilitres|deciliter"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Feet\u00b3"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Feet\u00b3"),
     .size = foot * foot * foot,
     .home = E,
     .symbols = "ft\u00b3|ft3|cu ft|cubic feet|cubic foot|cu. ft.|Kubikfu\u00df|pieds cubes|pies "
                "c\u00fabicos"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Gallons"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Gallons"),
     .size = gallon,
     .home = E,
     .symbols = "gal|gallon|US gal"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Gallons(UK)"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Gallons(UK)"),
     .size = uk_gallon,
     .home = E,
     .symbols = "UK gal|imp gal"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Inches\u00b3"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Inches\u00b3"),
     .size = inch * inch * inch,
     .home = E,
     .symbols = "in\u00b3|in3|cu in|cubic inches|cubic inch"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Liters"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Liters"),
     .size = 1e-3_exact,
     .home = M,
     .symbols = "L|l|litre|litres|liter"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Meter\u00b3"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Meter\u00b3"),
     .size = 1,
     .home = M,
     .symbols = "m\u00b3|m3|cu m|cubic meters|cubic metres|cubic meter|cubic "
                "metre|Kubikmeter|cbm|m\u00e8tre cube|m\u00e8tres cubes|metro c\u00fabico|metros "
                "c\u00fabicos"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Milliliters"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Milliliters"),
     .size = 1e-6_exact,
     .home = M,
     .symbols = "mL|ml|millilitre"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Ounces"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Ounces"),
     .size = fluid_ounce,
     .home = E,
     .symbols = "fl oz|floz|fluid ounce"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Ounces(UK)"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Ounces(UK)"),
     .size = uk_gallon / 160,
     .home = E,
     .symbols = "UK fl oz|imp fl oz"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Pints"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Pints"),
     .size = gallon / 8,
     .home = E,
     .symbols = "pt|pint"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Quarts"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Quarts"),
     .size = gallon / 4,
     .home = E,
     .symbols = "qt|quart"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Steres"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Steres"),
     .size = 1,
     .home = M,
     .symbols = "st\u00e8re|stere"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Tablespoons"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Tablespoons"),
     .size = fluid_ounce / 2,
     .home = B,
     .symbols = "tbsp|Tbsp|tablespoon|EL|Essl\u00f6ffel|c. \u00e0 soupe|cuill\u00e8re \u00e0 "
                "soupe|cuill\u00e8res \u00e0 soupe|cucharada|cucharadas|cda"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Teaspoons"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Teaspoons"),
     .size = fluid_ounce / 6,
     .home = B,
     .symbols = "tsp|teaspoon|TL|Teel\u00f6ffel|c. \u00e0 caf\u00e9|cuill\u00e8re \u00e0 "
                "caf\u00e9|cuill\u00e8res \u00e0 caf\u00e9|cucharadita|cucharaditas|cdta"},
    {.category = C::Volume,
     .name = QT_TRANSLATE_NOOP("units", "Yard\u00b3"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Yard\u00b3"),
     .size = yard * yard * yard,
     .home = E,
     .symbols = "yd\u00b3|yd3|cu yd|cubic yards|cubic yard|cu. yd."},
    // Time: sizes in seconds; a month is a twelfth of the year, and the year the Julian year of
    // 365.25 days the astronomers use (IAU).
    {.category = C::Time,
     .name = QT_TRANSLATE_NOOP("units", "Seconds"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Seconds"),
     .size = 1,
     .home = B,
     .symbols = "s|sec|secs|second"},
    {.category = C::Time,
     .name = QT_TRANSLATE_NOOP("units", "Milliseconds"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Milliseconds"),
     .size = Ratio(1LL, 1000LL),
     .home = B,
     .symbols = "ms|msec|millisecond"},
    {.category = C::Time,
     .name = QT_TRANSLATE_NOOP("units", "Minutes"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Minutes"),
     .size = 60,
     .home = B,
     .symbols = "min|mins|minute"},
    {.category = C::Time,
     .name = QT_TRANSLATE_NOOP("units", "Hours"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Hours"),
     .size = 3600,
     .home = B,
     .symbols = "h|hr|hrs|hour"},
    {.category = C::Time,
     .name = QT_TRANSLATE_NOOP("units", "Days"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Days"),
     .size = 86400,
     .home = B,
     .symbols = "d|day"},
    {.category = C::Time,
     .name = QT_TRANSLATE_NOOP("units", "Weeks"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Weeks"),
     .size = 604800,
     .home = B,
     .symbols = "wk|week"},
    {.category = C::Time,
     .name = QT_TRANSLATE_NOOP("units", "Months"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Months"),
     .size = 2629800,
     .home = B,
     .symbols = "mo|month"},
    {.category = C::Time,
     .name = QT_TRANSLATE_NOOP("units", "Years"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Years"),
     .size = 31557600,
     .home = B,
     .symbols = "yr|yrs|year"},

    // Pressure: sizes in pascals. psi from the pound and standard gravity (9.80665 m/s², CGPM
    // 1901); mmHg and inHg conventional (13.5951 g/cm³ at standard gravity); the standard
    // atmosphere 101 325 Pa and the torr 1/760 of it (NIST SP 811).
    {.category = C::Pressure,
     .name = QT_TRANSLATE_NOOP("units", "Pascals"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Pascals"),
     .size = 1,
     .home = B,
     .symbols = "Pa|pascal"},
    {.category = C::Pressure,
     .name = QT_TRANSLATE_NOOP("units", "Hectopascals"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Hectopascals"),
     .size = 100,
     .home = B,
     .symbols = "hPa|hectopascal"},
    {.category = C::Pressure,
     .name = QT_TRANSLATE_NOOP("units", "Kilopascals"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Kilopascals"),
     .size = 1000,
     .home = M,
     .symbols = "kPa|kilopascal"},
    {.category = C::Pressure,
     .name = QT_TRANSLATE_NOOP("units", "Megapascals"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Megapascals"),
     .size = 1000000,
     .home = B,
     .symbols = "MPa|megapascal"},
    {.category = C::Pressure,
     .name = QT_TRANSLATE_NOOP("units", "Bars"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Bars"),
     .size = 100000,
     .home = M,
     .symbols = "bar|bars"},
    {.category = C::Pressure,
     .name = QT_TRANSLATE_NOOP("units", "Millibars"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Millibars"),
     .size = 100,
     .home = B,
     .symbols = "mbar|mb|millibar"},
    {.category = C::Pressure,
     .name = QT_TRANSLATE_NOOP("units", "Pounds/inch\u00b2"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Pounds/inch\u00b2"),
     .size = Ratio(8896443230521LL, 1290320000LL),
     .home = E,
     .symbols = "psi|lbf/in\u00b2|lbf/in2|pound per square inch|pounds per square inch"},
    {.category = C::Pressure,
     .name = QT_TRANSLATE_NOOP("units", "Atmospheres"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Atmospheres"),
     .size = 101325,
     .home = B,
     .symbols = "atm|atmosphere"},
    {.category = C::Pressure,
     .name = QT_TRANSLATE_NOOP("units", "Millimeters of mercury"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Millimeters of mercury"),
     .size = Ratio(26664477483LL, 200000000LL),
     .home = B,
     .symbols = "mmHg|mm Hg"},
    {.category = C::Pressure,
     .name = QT_TRANSLATE_NOOP("units", "Inches of mercury"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Inches of mercury"),
     .size = Ratio(3386388640341LL, 1000000000LL),
     .home = B,
     .symbols = "inHg|in Hg"},
    {.category = C::Pressure,
     .name = QT_TRANSLATE_NOOP("units", "Torr"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Torr"),
     .size = Ratio(20265LL, 152LL),
     .home = B,
     .symbols = "torr"},

    // Energy: sizes in joules. The calorie is the thermochemical one (4.184 J) and the kilocalorie
    // the food Calorie; the BTU the International Table one (NIST SP 811).
    {.category = C::Energy,
     .name = QT_TRANSLATE_NOOP("units", "Joules"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Joules"),
     .size = 1,
     .home = M,
     .symbols = "J|joule"},
    {.category = C::Energy,
     .name = QT_TRANSLATE_NOOP("units", "Kilojoules"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Kilojoules"),
     .size = 1000,
     .home = M,
     .symbols = "kJ|kilojoule"},
    {.category = C::Energy,
     .name = QT_TRANSLATE_NOOP("units", "Megajoules"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Megajoules"),
     .size = 1000000,
     .home = B,
     .symbols = "MJ|megajoule"},
    {.category = C::Energy,
     .name = QT_TRANSLATE_NOOP("units", "Calories"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Calories"),
     .size = Ratio(523LL, 125LL),
     .home = B,
     .symbols = "cal|calorie"},
    {.category = C::Energy,
     .name = QT_TRANSLATE_NOOP("units", "Kilocalories"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Kilocalories"),
     .size = 4184,
     .home = B,
     .symbols = "kcal|Cal|kilocalorie|food calorie"},
    {.category = C::Energy,
     .name = QT_TRANSLATE_NOOP("units", "Watt-hours"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Watt-hours"),
     .size = 3600,
     .home = B,
     .symbols = "Wh|watt-hour|watt hour"},
    {.category = C::Energy,
     .name = QT_TRANSLATE_NOOP("units", "Kilowatt-hours"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Kilowatt-hours"),
     .size = 3600000,
     .home = B,
     .symbols = "kWh|kilowatt-hour|kilowatt hour"},
    {.category = C::Energy,
     .name = QT_TRANSLATE_NOOP("units", "BTU"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "BTU"),
     .size = Ratio(52752792631LL, 50000000LL),
     .home = B,
     .symbols = "Btu|British thermal unit"},

    // Power: sizes in watts. Horsepower is the mechanical one, 550 ft·lbf/s; metric horsepower
    // (PS, ch, CV) 75 kgf·m/s (NIST SP 811).
    {.category = C::Power,
     .name = QT_TRANSLATE_NOOP("units", "Watts"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Watts"),
     .size = 1,
     .home = B,
     .symbols = "W|watt"},
    {.category = C::Power,
     .name = QT_TRANSLATE_NOOP("units", "Kilowatts"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Kilowatts"),
     .size = 1000,
     .home = M,
     .symbols = "kW|kilowatt"},
    {.category = C::Power,
     .name = QT_TRANSLATE_NOOP("units", "Megawatts"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Megawatts"),
     .size = 1000000,
     .home = B,
     .symbols = "MW|megawatt"},
    {.category = C::Power,
     .name = QT_TRANSLATE_NOOP("units", "Horsepower"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Horsepower"),
     .size = Ratio(37284993579113511LL, 50000000000000LL),
     .home = E,
     .symbols = "hp|HP|bhp|horsepower"},
    {.category = C::Power,
     .name = QT_TRANSLATE_NOOP("units", "Metric horsepower"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Metric horsepower"),
     .size = Ratio(588399LL, 800LL),
     .home = M,
     .symbols = "PS|ch|CV|cv|metric "
                "horsepower|Pferdest\u00e4rke|Pferdest\u00e4rken|cheval-vapeur|chevaux-vapeur|"
                "caballo de vapor|caballos de vapor"},
    {.category = C::Power,
     .name = QT_TRANSLATE_NOOP("units", "BTU/hour"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "BTU/hour"),
     .size = Ratio(52752792631LL, 180000000000LL),
     .home = B,
     .symbols = "BTU/h|Btu/h|BTU/hr"},

    // Fuel economy: sizes in metres per cubic metre; litres per 100 km measure the reciprocal,
    // cubic metres per metre.
    {.category = C::FuelEconomy,
     .name = QT_TRANSLATE_NOOP("units", "Liters/100 km"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Liters/100 km"),
     .size = Ratio(1LL, 100000000LL),
     .home = M,
     .inverse = true,
     .symbols = "L/100 km|L/100km|l/100km|l/100 km|L/100"},
    {.category = C::FuelEconomy,
     .name = QT_TRANSLATE_NOOP("units", "Kilometers/liter"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Kilometers/liter"),
     .size = 1000000,
     .home = M,
     .symbols = "km/L|km/l|kmpl"},
    {.category = C::FuelEconomy,
     .name = QT_TRANSLATE_NOOP("units", "Miles/gallon"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Miles/gallon"),
     .size = Ratio(48000000000LL, 112903LL),
     .home = E,
     .symbols = "mpg|MPG|mpg (US)|miles per gallon"},
    {.category = C::FuelEconomy,
     .name = QT_TRANSLATE_NOOP("units", "Miles/gallon (UK)"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Miles/gallon (UK)"),
     .size = Ratio(160934400000LL, 454609LL),
     .home = E,
     .symbols = "mpg (UK)|UK mpg|imperial mpg"},

    // Data: sizes in bits. kB, MB, GB... are powers of 1000 (IEC 80000-13) and KiB, MiB, GiB...
    // powers of 1024; KB is read as kB.
    {.category = C::Data,
     .name = QT_TRANSLATE_NOOP("units", "Bits"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Bits"),
     .size = 1,
     .home = B,
     .symbols = "bit"},
    {.category = C::Data,
     .name = QT_TRANSLATE_NOOP("units", "Bytes"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Bytes"),
     .size = 8,
     .home = B,
     .symbols = "B|byte|octet|octets"},
    {.category = C::Data,
     .name = QT_TRANSLATE_NOOP("units", "Kilobytes"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Kilobytes"),
     .size = 8000,
     .home = B,
     .symbols = "kB|KB|kilobyte|ko"},
    {.category = C::Data,
     .name = QT_TRANSLATE_NOOP("units", "Megabytes"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Megabytes"),
     .size = 8000000,
     .home = B,
     .symbols = "MB|megabyte|Mo"},
    {.category = C::Data,
     .name = QT_TRANSLATE_NOOP("units", "Gigabytes"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Gigabytes"),
     .size = Ratio(8000000000LL, 1),
     .home = B,
     .symbols = "GB|gigabyte|Go"},
    {.category = C::Data,
     .name = QT_TRANSLATE_NOOP("units", "Terabytes"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Terabytes"),
     .size = Ratio(8000000000000LL, 1),
     .home = B,
     .symbols = "TB|terabyte|To"},
    {.category = C::Data,
     .name = QT_TRANSLATE_NOOP("units", "Petabytes"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Petabytes"),
     .size = Ratio(8000000000000000LL, 1),
     .home = B,
     .symbols = "PB|petabyte|Po"},
    {.category = C::Data,
     .name = QT_TRANSLATE_NOOP("units", "Kibibytes"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Kibibytes"),
     .size = 8192,
     .home = B,
     .symbols = "KiB|kibibyte|Kio"},
    {.category = C::Data,
     .name = QT_TRANSLATE_NOOP("units", "Mebibytes"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Mebibytes"),
     .size = 8388608,
     .home = B,
     .symbols = "MiB|mebibyte|Mio"},
    {.category = C::Data,
     .name = QT_TRANSLATE_NOOP("units", "Gibibytes"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Gibibytes"),
     .size = Ratio(8589934592LL, 1),
     .home = B,
     .symbols = "GiB|gibibyte|Gio"},
    {.category = C::Data,
     .name = QT_TRANSLATE_NOOP("units", "Tebibytes"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Tebibytes"),
     .size = Ratio(8796093022208LL, 1),
     .home = B,
     .symbols = "TiB|tebibyte|Tio"},
    {.category = C::Data,
     .name = QT_TRANSLATE_NOOP("units", "Pebibytes"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Pebibytes"),
     .size = Ratio(9007199254740992LL, 1),
     .home = B,
     .symbols = "PiB|pebibyte|Pio"},
    {.category = C::Data,
     .name = QT_TRANSLATE_NOOP("units", "Kilobits"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Kilobits"),
     .size = 1000,
     .home = B,
     .symbols = "kbit|kb|kilobit"},
    {.category = C::Data,
     .name = QT_TRANSLATE_NOOP("units", "Megabits"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Megabits"),
     .size = 1000000,
     .home = B,
     .symbols = "Mbit|Mb|megabit"},
    {.category = C::Data,
     .name = QT_TRANSLATE_NOOP("units", "Gigabits"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Gigabits"),
     .size = 1000000000,
     .home = B,
     .symbols = "Gbit|Gb|gigabit"},

    // Angle: sizes in turns. The radian is 1/(2π) turn, π held to 30 digits (more than twice
    // the fifteen an answer shows).
    {.category = C::Angle,
     .name = QT_TRANSLATE_NOOP("units", "Degrees"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Degrees"),
     .size = Ratio(1LL, 360LL),
     .home = B,
     .symbols = "\u00b0|deg|degree"},
    {.category = C::Angle,
     .name = QT_TRANSLATE_NOOP("units", "Radians"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Radians"),
     .size = Ratio(499321159346836LL, 3137327371971917LL),
     .home = B,
     .symbols = "rad|radian"},
    {.category = C::Angle,
     .name = QT_TRANSLATE_NOOP("units", "Gradians"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Gradians"),
     .size = Ratio(1LL, 400LL),
     .home = B,
     .symbols = "gon|gradian"},
    {.category = C::Angle,
     .name = QT_TRANSLATE_NOOP("units", "Turns"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Turns"),
     .size = 1,
     .home = B,
     .symbols = "turn|rev|revolution"},
    {.category = C::Angle,
     .name = QT_TRANSLATE_NOOP("units", "Arcminutes"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Arcminutes"),
     .size = Ratio(1LL, 21600LL),
     .home = B,
     .symbols = "arcmin|arcminute"},
    {.category = C::Angle,
     .name = QT_TRANSLATE_NOOP("units", "Arcseconds"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Arcseconds"),
     .size = Ratio(1LL, 1296000LL),
     .home = B,
     .symbols = "arcsec|arcsecond"},

    // Frequency: sizes in hertz; rpm is a turn a minute.
    {.category = C::Frequency,
     .name = QT_TRANSLATE_NOOP("units", "Hertz"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Hertz"),
     .size = 1,
     .home = B,
     .symbols = "Hz|hertz"},
    {.category = C::Frequency,
     .name = QT_TRANSLATE_NOOP("units", "Kilohertz"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Kilohertz"),
     .size = 1000,
     .home = B,
     .symbols = "kHz|kilohertz"},
    {.category = C::Frequency,
     .name = QT_TRANSLATE_NOOP("units", "Megahertz"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Megahertz"),
     .size = 1000000,
     .home = B,
     .symbols = "MHz|megahertz"},
    {.category = C::Frequency,
     .name = QT_TRANSLATE_NOOP("units", "Gigahertz"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Gigahertz"),
     .size = 1000000000,
     .home = B,
     .symbols = "GHz|gigahertz"},
    {.category = C::Frequency,
     .name = QT_TRANSLATE_NOOP("units", "Revolutions/minute"),
     .label = QT_TRANSLATE_N_NOOP("unit lines", "Revolutions/minute"),
     .size = Ratio(1LL, 60LL),
     .home = B,
     .symbols = "rpm|RPM|r/min|U/min|tr/min"},
};

// One row per category, in the order of the Category enumerators, because category_row uses the
// enumerator's value as the index. The categories that have a panel must also come first, since
// panel_categories takes the leading panel_category_count rows. A category inserted in the middle
// has to be inserted at the same place in both lists.
const std::array<CategoryRow, category_count> categories = {{
    {C::Distance, "distance", QT_TRANSLATE_NOOP("units", "Distance"),
     QT_TRANSLATE_NOOP("units", "DISTANCE"), true},
    {C::Area, "area", QT_TRANSLATE_NOOP("units", "Area"), QT_TRANSLATE_NOOP("units", "AREA"), true},
    {C::Mass, "mass", QT_TRANSLATE_NOOP("units", "Mass"), QT_TRANSLATE_NOOP("units", "MASS"), true},
    {C::Temperature, "temperature", QT_TRANSLATE_NOOP("units", "Temperature"),
     QT_TRANSLATE_NOOP("units", "TEMPERATURE"), false},
    {C::Speed, "speed", QT_TRANSLATE_NOOP("units", "Speed"), QT_TRANSLATE_NOOP("units", "SPEED"),
     true},
    {C::Volume, "volume", QT_TRANSLATE_NOOP("units", "Volume"),
     QT_TRANSLATE_NOOP("units", "VOLUME"), true},
    {C::Time, "time", QT_TRANSLATE_NOOP("units", "Time"), QT_TRANSLATE_NOOP("units", "TIME"), true},
    {C::Pressure, "pressure", QT_TRANSLATE_NOOP("units", "Pressure"),
     QT_TRANSLATE_NOOP("units", "PRESSURE"), true},
    {C::Energy, "energy", QT_TRANSLATE_NOOP("units", "Energy"),
     QT_TRANSLATE_NOOP("units", "ENERGY"), true},
    {C::Power, "power", QT_TRANSLATE_NOOP("units", "Power"), QT_TRANSLATE_NOOP("units", "POWER"),
     true},
    {C::FuelEconomy, "fuel economy", QT_TRANSLATE_NOOP("units", "Fuel economy"),
     QT_TRANSLATE_NOOP("units", "FUEL ECONOMY"), false},
    {C::Data, "data", QT_TRANSLATE_NOOP("units", "Data"), QT_TRANSLATE_NOOP("units", "DATA"), true},
    {C::Angle, "angle", QT_TRANSLATE_NOOP("units", "Angle"), QT_TRANSLATE_NOOP("units", "ANGLE"),
     true},
    {C::Frequency, "frequency", QT_TRANSLATE_NOOP("units", "Frequency"),
     QT_TRANSLATE_NOOP("units", "FREQUENCY"), true},
}};

// Must be the same text as the first argument of the QT_TRANSLATE_NOOP marks on names, titles and
// tags: the marks decide where translators' texts are filed, this decides where they are looked
// for. Labels are filed under a context of their own, unit lines, which line_label names directly.
const char translation_context[] = "units";

// The English distance box's extra target unit, which has no row of its own.
const char angstroms[] = QT_TRANSLATE_NOOP("units", "Angstroms");
// Marked for plural forms like the labels in the table, so that a line with one ångström can read
// differently from a line with several.
const char angstroms_label[] = QT_TRANSLATE_N_NOOP("unit lines", "Angstroms");

// Names two categories share are told apart for translators: the volume panel's ounces are
// fluid ounces, which most languages name differently from the ounce of mass.
struct Disambiguated {
    // The English name as it stands in the table; row_note finds the entry by comparing it with
    // the row's name, so the two spellings must agree byte for byte.
    const char *source;
    // Part of the translation key and not just a hint: a text filed with a comment is looked for
    // with the same comment. Changing a word here orphans the translations made under the old
    // wording.
    const char *comment;
};
// The marks expand to a pair of source text and comment, which is what fills the two fields.
// Another volume name shared with mass would need an entry here and one in the labels below.
constexpr Disambiguated fluid_ounces[] = {
    QT_TRANSLATE_NOOP3("units", "Ounces", "fluid ounces (volume)"),
    QT_TRANSLATE_NOOP3("units", "Ounces(UK)", "fluid ounces (volume)"),
};
// The same pairs for the plural labels. Line_label passes on the comment that row_note took from
// fluid_ounces, so the comments in both arrays must stay identical, or a label would be looked for
// under a key it is not filed under.
constexpr Disambiguated fluid_ounce_labels[] = {
    QT_TRANSLATE_N_NOOP3("unit lines", "Ounces", "fluid ounces (volume)"),
    QT_TRANSLATE_N_NOOP3("unit lines", "Ounces(UK)", "fluid ounces (volume)"),
};

// The translator's note for a row's name and label, if it has one.
const char *row_note(const UnitRow &row) {
    // The category has to be tested before the name: mass has an Ounces row too, and by name alone
    // the ounce of weight would be given the note for fluid ounces.
    if (row.category != Category::Volume)
        return nullptr;
    for (const Disambiguated &entry : fluid_ounces) {
        // Compares the characters, not the pointers, since equal literals need not share one
        // address.
        if (std::strcmp(entry.source, row.name) == 0)
            return entry.comment;
    }
    // No note is the usual case, gallons for example; the name is then looked up without a
    // comment.
    return nullptr;
}

// The rows' names, decoded once: box texts are compared with them at every keystroke.
const QStringList &decoded_names() {
    // Filled at the first call and kept for the life of the program. Every row adds exactly one
    // name, because callers use the same index for this list and for units_table; skipping a row
    // here would shift all later names against their sizes.
    static const QStringList names = [] {
        QStringList all;
        // The names hold characters such as ² and ³, which the table stores as UTF-8 and a Latin-1
        // decoding would garble.
        for (const UnitRow &row : units_table)
            all << QString::fromUtf8(row.name);
        return all;
    }();
    return names;
}

// Each row's symbols, decoded once.
const std::vector<QStringList> &decoded_symbols() {
    // Parallel to units_table like decoded_names: entry i holds the symbols of row i. The symbols
    // of feet, for instance, become a list of four: ft, the apostrophe, the prime sign and foot.
    static const std::vector<QStringList> symbols = [] {
        std::vector<QStringList> all;
        // The bar is the only separator, so no symbol can contain one, while blanks inside a
        // symbol (sq ft, UK fl oz) are kept.
        for (const UnitRow &row : units_table)
            all.push_back(QString::fromUtf8(row.symbols).split(QLatin1Char('|')));
        return all;
    }();
    return symbols;
}

// A text without a translation comes back as the English source, so callers need no fallback of
// their own.
QString translated(const char *text, const char *note = nullptr) {
    return QCoreApplication::translate(translation_context, text, note);
}

constexpr Ratio angstrom = 1e-10_exact;

// Sort key of the lists: the name read with ² and ³ as plain digits.
QString find_sort_key(QString name) {
    // Without this the raised digits would sort by their own code points, past all plain letters
    // and digits. Meter³ is keyed as Meter3, beside any name typed with an ordinary 3. The
    // parameter is a copy, so the name that is shown keeps its raised digit.
    name.replace(QChar(0x00b2), QLatin1Char('2'));
    name.replace(QChar(0x00b3), QLatin1Char('3'));
    return name;
}

// Compares as a reader of the language in use orders words: accents after their letter, case
// aside.
QCollator shown_collator() {
    // Takes the program's default locale at the moment of the call. A collator does not follow
    // later changes of that default, so one that is kept belongs to the language it was made in.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Runs of digits compare as numbers, so that a user's unit called Box 2 comes before Box 10.
    collator.setNumericMode(true);
    return collator;
}

} // namespace

// The table is constant and lives as long as the program, so pointers and references to its rows
// stay valid and may be kept. It is filled during static initialisation: initialisers of globals
// in other source files must not rely on it yet.
const std::vector<UnitRow> &unit_table() {
    return units_table;
}

const std::array<CategoryRow, category_count> &category_table() {
    return categories;
}

std::span<const CategoryRow> panel_categories() {
    // A view of the first rows of the table, not a copy. It is right only while the categories
    // with a panel stand at the front.
    return std::span<const CategoryRow>(categories.data(), panel_category_count);
}

const CategoryRow &category_row(Category category) {
    // Direct indexing, with no search: the argument must be one of the real categories, and the
    // rows must be in enumerator order.
    return categories[static_cast<std::size_t>(category)];
}

QString unit_name(const UnitRow &row) {
    // The English name, whatever the language in use. This is the form that lookup,
    // first_run_units and unit_named deal in, and therefore the one to keep or compare; shown_name
    // is for display only.
    return QString::fromUtf8(row.name);
}

QString shown_name(const UnitRow &row) {
    // The note separates the two Ounces: the mass row is looked up plainly, the volume row with
    // the comment about fluid ounces, and so each can get its own word.
    return translated(row.name, row_note(row));
}

// The unit's word for a line that states an amount. The caller decides whether the amount counts
// as one; nothing is counted here.
QString line_label(const UnitFactors &unit, bool one) {
    // The label of a user's own unit is the name the user gave it. It is returned untouched, even
    // if it happens to equal a catalogue label that has a translation.
    if (!unit.label_translated)
        return unit.label;
    // The number only selects the plural form and is not printed: 1 for the singular, 2 for any
    // other amount, so 7 miles and 0.5 miles are worded alike unless the caller says otherwise.
    // The note must be the one the label was marked with, or the fluid ounces would not be found.
    return QCoreApplication::translate("unit lines", unit.label.toUtf8().constData(), unit.note,
                                       one ? 1 : 2);
}

// Titles and tags carry no translator's note, because each is distinct within its context.
QString shown_title(const CategoryRow &row) {
    return translated(row.title);
}

QString shown_tag(const CategoryRow &row) {
    return translated(row.tag);
}

// From the stored English name to the shown one. Text that is neither a catalogue name of this
// category nor Angstroms is returned as it came, which lets the names of the user's own units pass
// through.
QString shown_name(Category category, const QString &name) {
    for (std::size_t i = 0; i < units_table.size(); ++i) {
        // The category is part of the key: Ounces of volume must reach the volume row, since only
        // that row has the note that picks the right translation.
        if (units_table[i].category == category && name == decoded_names()[qsizetype(i)])
            return shown_name(units_table[i]);
    }
    // Angstroms has no row, so the loop above cannot find it and it is handled apart here, as in
    // stored_name, unit_named and both lookups.
    if (category == C::Distance && name == QLatin1String(angstroms))
        return translated(angstroms);
    return name;
}

// The inverse of shown_name for texts of the same category, as long as the language has not
// changed in between: the shown text is compared with translations made now. A box filled in one
// language must be read back before switching to another. Unknown text is returned unchanged, as
// in the other direction.
QString stored_name(Category category, const QString &shown) {
    for (const UnitRow &row : units_table) {
        // The category is checked first, which spares a translation for every row of the other
        // categories. Should two units of a category have the same translation, the one earlier in
        // the table wins.
        if (row.category == category && shown == shown_name(row))
            return unit_name(row);
    }
    if (category == C::Distance && shown == translated(angstroms))
        return QString::fromLatin1(angstroms);
    return shown;
}

QStringList unit_symbols(const UnitRow &row) {
    // The index is the distance of the row from the start of the table, so the argument has to be
    // a reference into units_table itself, as unit_table and units_of give it. For a copy of a row
    // the subtraction has no meaning.
    return decoded_symbols()[std::size_t(&row - units_table.data())];
}

// Finds the unit a typed text means, by English name, shown name or symbol, and gives back its
// English name. Only the catalogue is searched; the user's own units are not known here.
std::optional<QString> unit_named(Category category, const QString &text) {
    const QString typed = text.trimmed();
    // Blank input names no unit and is turned away before the search.
    if (typed.isEmpty())
        return std::nullopt;
    // Exact spellings first, so that "m" and "M", or "mL" and "ml", never compete.
    for (Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        // The whole category is gone through with exact case before case is ignored at all. With
        // data, Mb finds Megabits exactly, although Megabytes with its symbol MB stands earlier
        // and would win if case were ignored. The spelling mB matches nothing exactly, so the
        // second pass takes the first row that fits, Megabytes. The order of rows thus decides
        // only between spellings that differ in case.
        for (std::size_t i = 0; i < units_table.size(); ++i) {
            const UnitRow &row = units_table[i];
            // Symbols are told apart only within a category: min, m or the degree sign would
            // otherwise meet rows that the caller is not asking about.
            if (row.category != category)
                continue;
            const QString &name = decoded_names()[qsizetype(i)];
            // The symbol test compares with whole entries of the list, not with parts of them, so
            // typing k does not find kg. The shown name is translated here at each comparison and
            // not kept, so it always fits the current language.
            if (typed.compare(name, sensitivity) == 0 ||
                typed.compare(shown_name(row), sensitivity) == 0 ||
                decoded_symbols()[i].contains(typed, sensitivity))
                return name;
        }
        // Checked at the end of each pass, so that an exact Angstroms is taken before any row is
        // compared without regard to case. The letter Å is compared exactly in both passes.
        if (category == C::Distance && (typed.compare(QLatin1String(angstroms), sensitivity) == 0 ||
                                        typed.compare(translated(angstroms), sensitivity) == 0 ||
                                        typed == QStringLiteral("\u00c5")))
            return QString::fromLatin1(angstroms);
    }
    // Reached when neither pass found anything; the caller can then try the text as something
    // else, or refuse it.
    return std::nullopt;
}

// The rows of one category in table order. The pointers lead into the constant table: the caller
// does not own them, and they do not expire.
std::vector<const UnitRow *> units_of(Category category) {
    std::vector<const UnitRow *> rows;
    for (const UnitRow &row : units_table) {
        if (row.category == category)
            rows.push_back(&row);
    }
    return rows;
}

// English names in table order, for comparing and storing. Lists meant for reading come from
// units_in_shown_order.
QStringList unit_names(Category category) {
    QStringList names;
    for (const UnitRow *row : units_of(category))
        names << unit_name(*row);
    return names;
}

// The pair of units a panel starts with, the English unit first and the metric one second. The
// texts must match names in the table exactly, with the raised ² and not a plain 2, because lookup
// compares them letter for letter.
UnitPair first_run_units(Category category) {
    switch (category) {
    case C::Distance:
        return {"Miles", "Kilometers"};
    case C::Area:
        return {"Feet\u00b2", "Meters\u00b2"};
    case C::Mass:
        return {"Pounds", "Kilograms"};
    case C::Temperature:
        return {"Fahrenheit", "Celsius"};
    case C::Speed:
        return {"Miles/hour", "Kilometers/hour"};
    case C::Volume:
        return {"Gallons", "Liters"};
    default: // no panel
        break;
    }
    // For the categories without a panel. An empty name is refused by lookup, so this pair can
    // never be mistaken for a real unit.
    return {"", ""};
}

namespace {

// The rows in the order of their shown names in the language in use; rows that read alike (mass
// and volume "Ounces" in English) keep their order. English names are plain letters: compared
// without collation data, which a start in English then never loads.
std::vector<const UnitRow *> by_shown_name(std::vector<const UnitRow *> rows) {
    // Built once for the whole sort, because making a collator for every comparison would cost far
    // more than the comparison.
    const ShownOrder before;
    // Each name translated once, not once per comparison.
    std::vector<std::pair<QString, const UnitRow *>> keyed;
    keyed.reserve(rows.size());
    for (const UnitRow *unit : rows)
        keyed.emplace_back(shown_name(*unit), unit);
    // Only the names are compared; the row pointer travels along in the pair. Stability is what
    // keeps rows with equal names in their incoming order, which a plain sort does not promise.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&before](const auto &a, const auto &b) { return before(a.first, b.first); });
    // Writes the sorted pointers back over the list that came in. Both have the same length, since
    // each row gave exactly one pair.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = keyed[i].second;
    return rows;
}

} // namespace

// Defined here so that only this source file needs the complete collator type; ShownOrder itself
// just holds a pointer to it.
struct ShownOrder::Collation {
    QCollator collator;
};

// The language is read once, here. An object kept across a change of language goes on sorting for
// the old one, so make it where it is used.
ShownOrder::ShownOrder() {
    const QLocale::Language language = QLocale().language();
    // An empty collation_ is a valid state and means plain comparison without regard to case;
    // operator() and sort both branch on it. The C locale counts as English, as its texts are the
    // untranslated ones.
    if (language != QLocale::English && language != QLocale::C)
        collation_ = std::make_unique<Collation>(Collation{shown_collator()});
}

// Defaulted here and not where the class is declared, because deleting the held Collation needs
// its complete type.
ShownOrder::~ShownOrder() = default;

// True when a comes strictly before b. Equal names give false in both directions, as the standard
// sorts require of a comparison.
bool ShownOrder::operator()(const QString &a, const QString &b) const {
    // Squares and cubes as the digits they are read as.
    const QString first = find_sort_key(a), second = find_sort_key(b);
    // Both branches yield a negative number, zero or a positive one, so a single test against zero
    // serves both. The keys are made anew at each call; for long lists use sort, which makes each
    // key once.
    return (collation_ ? collation_->collator.compare(first, second)
                       : first.compare(second, Qt::CaseInsensitive)) < 0;
}

// Sorts a list of names in place, by the same rules as operator() but without deriving the keys
// again for every comparison.
void ShownOrder::sort(QStringList &names) const {
    // Thousands of the user's own units: each keyed once, the keys compared as bytes.
    const auto sorted_by = [&names](auto keys) {
        // The positions are sorted, not the names, so names and keys stay where they are and keep
        // matching by index. For the names b, a, C with the keys b, a, c, the order 0, 1, 2
        // becomes 1, 0, 2, which reads a, b, C.
        std::vector<qsizetype> order(std::size_t(names.size()));
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = qsizetype(i);
        // Stable, so names whose keys are equal, such as m2 and m², keep the order they had in the
        // list.
        std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
            return keys[std::size_t(a)].compare(keys[std::size_t(b)]) < 0;
        });
        QStringList sorted;
        sorted.reserve(names.size());
        for (qsizetype i : order)
            sorted << names[i];
        // Replaces the caller's list only after the sorted one is complete, since the loop above
        // still reads from the old one.
        names = std::move(sorted);
    };
    if (collation_) {
        // A sort key holds the collator's whole verdict on a name in comparable form, so the
        // costly work of the language's rules is done once per name and not once per comparison.
        std::vector<QCollatorSortKey> keys;
        keys.reserve(std::size_t(names.size()));
        // The constant view keeps the loop from detaching the list, which would copy it if it is
        // shared.
        for (const QString &name : std::as_const(names))
            keys.push_back(collation_->collator.sortKey(find_sort_key(name)));
        // The lambda takes keys of either type: this call compiles it for collator keys, the one
        // below for strings.
        sorted_by(std::move(keys));
    } else {
        std::vector<QString> keys;
        keys.reserve(std::size_t(names.size()));
        // Case is folded away in advance, so that the ordinary string comparison in sorted_by
        // ignores it, as the English branch of operator() does.
        for (const QString &name : std::as_const(names))
            keys.push_back(find_sort_key(name).toCaseFolded());
        sorted_by(std::move(keys));
    }
}

// Returns a copy of the kept list, so a caller may filter or reorder it without disturbing the
// next one.
std::vector<const UnitRow *> units_in_shown_order(Category category) {
    // Sorting anew at every call would be the work of every list built: kept per language.
    struct Sorted {
        QString language; // the locale and the translation they were sorted for
        std::array<std::vector<const UnitRow *>, category_count> rows;
    };
    // One cache for all categories, changed from inside the function and without a lock, so calls
    // belong on one thread.
    static Sorted sorted;
    // Built from the locale and one sample translation, because the two can change at different
    // moments: with only the locale in the key, a translation loaded after the first call would
    // leave the old order standing. Without a translation the key reads, for example,
    // en_US|Centimeters.
    const QString language = QLocale().name() + QLatin1Char('|') + shown_name(units_table.front());
    if (sorted.language != language) {
        // Every category is sorted again, not only the one asked for: a single language text
        // vouches for all the lists, so none may be left from the previous language.
        for (const CategoryRow &row : categories)
            sorted.rows[std::size_t(row.category)] = by_shown_name(units_of(row.category));
        // Set last. If sorting is cut short by an exception, the old text still stands and the
        // next call starts over.
        sorted.language = language;
    }
    return sorted.rows[std::size_t(category)];
}

// All categories mixed in one list. It is sorted at each call, without the cache above, so keep
// the result where it is needed repeatedly.
std::vector<const UnitRow *> all_units_in_shown_order() {
    std::vector<const UnitRow *> rows;
    for (const UnitRow &row : units_table)
        rows.push_back(&row);
    return by_shown_name(std::move(rows));
}

// Reduces a text to a plain form for comparing or searching, in which accents, case and raised
// digits no longer count: Mètres³ becomes metres3 and Quadratfuß becomes quadratfuss. Both sides
// of a comparison have to be folded, and the result is not meant to be shown.
QString folded(const QString &text) {
    // The compatibility decomposition does two things at once: it splits é into e and a separate
    // accent, which the loop then drops, and it replaces special forms by plain ones, ² by 2 and
    // the single sign ℃ by °C.
    QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString result;
    result.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        // Leaves out the accents that the decomposition has set free. Spacing characters, digits
        // and signs have other categories and are kept.
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        result += c;
    }
    // Letters that do not decompose into a base letter and a mark.
    result.replace(QChar(0x0153), QLatin1String("oe")); // œ
    // The capitals are only an intermediate step; the folding at the end lowers them, so both
    // forms of the letter end as oe.
    result.replace(QChar(0x0152), QLatin1String("OE"));
    result.replace(QChar(0x00df), QLatin1String("ss")); // ß
    result.replace(QChar(0x00e6), QLatin1String("ae"));
    result.replace(QChar(0x00f8), QLatin1Char('o'));
    // Last, so that it also covers the letters put in by the replacements above.
    return result.toCaseFolded();
}

namespace {
// The factors of a built-in unit by its English name, compared exactly. Side and role matter only
// for Angstroms; every row of the table can be used from either side and in either role.
std::optional<UnitFactors> catalogue_lookup(Category category, Side side, Role role,
                                            const QString &text) {
    // An empty box names no unit, and the search through the table is spared.
    if (text.isEmpty())
        return std::nullopt;
    for (std::size_t i = 0; i < units_table.size(); ++i) {
        const UnitRow &row = units_table[i];
        // Category and name together are the key. Ounces under mass gives a sixteenth of a pound,
        // under volume a fluid ounce; without the category the mass row, being earlier, would
        // answer for both. The label goes out in English, with its note and marked as
        // translatable, so that line_label can translate it when the line is written.
        if (row.category == category && text == decoded_names()[qsizetype(i)])
            return UnitFactors{exact(row.size), QString::fromUtf8(row.label), row_note(row), true,
                               row.inverse};
    }
    // Angstroms is on offer only as the target of the English distance box. For the other side, or
    // as a source, the name is unknown here, and lookup deals separately with units that are based
    // on it.
    if (category == C::Distance && side == Side::English && role == Role::Target &&
        text == QLatin1String(angstroms)) {
        return UnitFactors{exact(angstrom), QString::fromLatin1(angstroms_label)};
    }
    return std::nullopt;
}

} // namespace

// The factors for a name in a box, or nothing if it names no unit. The name is expected in its
// English, stored form; a translated one has to go through stored_name first.
std::optional<UnitFactors> lookup(Category category, Side side, Role role, const QString &text,
                                  const std::vector<CustomUnit> &custom) {
    // The catalogue goes first, so a user's unit that bears the name of a built-in unit of the
    // same category cannot change what that name means.
    if (std::optional<UnitFactors> unit = catalogue_lookup(category, side, role, text))
        return unit;
    for (const CustomUnit &unit : custom) {
        // The first unit that fits in both category and name decides; a later one with the same
        // name is not looked at.
        if (unit.category != category || unit.name != text)
            continue;
        // The base is looked for in the catalogue alone, so a user's unit cannot be built on
        // another user's unit, and no chain or circle of definitions can arise. Asking for it as a
        // source never yields Angstroms, which is why the next step exists.
        std::optional<UnitFactors> base = catalogue_lookup(category, side, Role::Source, unit.base);
        // Custom units may be measured in ångströms from either box.
        if (!base && category == C::Distance && unit.base == QLatin1String(angstroms))
            base = UnitFactors{exact(angstrom), QString::fromLatin1(angstroms_label)};
        // A unit whose base is unknown has no size, so the search ends with no result instead of a
        // made-up factor.
        if (!base)
            return std::nullopt;
        // The user's own name, as the user wrote it.
        return UnitFactors{Exact(unit.factor * base->size), unit.name, nullptr, false};
    }
    // Neither the catalogue nor the user's list knows the name in this category. The caller has to
    // expect this while a name is still being typed.
    return std::nullopt;
}

} // namespace units
