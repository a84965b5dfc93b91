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
constexpr Home E = Home::English;
constexpr Home M = Home::Metric;
constexpr Home B = Home::Both;

// The definitions every other unit is written in: the international yard and pound of 1959
// (the US survey foot was retired at the end of 2022) and the US and imperial gallons as their
// laws define them (NIST Handbook 44 appendix C; UK Weights and Measures Act 1985).
constexpr double inch = 0.0254;
constexpr double foot = 0.3048;
constexpr double yard = 0.9144;
constexpr double mile = 1609.344;
constexpr double rod = 5.0292; // 5.5 yards; the perch is the same length
constexpr double acre = 43560 * foot * foot;
constexpr double pound = 0.45359237;
constexpr double grain = 64.79891e-6;        // 1/7000 pound
constexpr double troy_ounce = 31.1034768e-3; // 480 grains
constexpr double gallon = 3.785411784e-3;    // US liquid gallon: 231 cubic inches exactly
constexpr double fluid_ounce = gallon / 128;
constexpr double uk_gallon = 4.54609e-3;

// clang-format off
const std::vector<UnitRow> units_table = {
    // Distance: sizes in metres
    {C::Distance, QT_TRANSLATE_NOOP("units", "Centimeters"), QT_TRANSLATE_N_NOOP("unit lines", "Centimeters"), "centimeters_check", M, true, 79, 0.01, "cm", QT_TRANSLATE_NOOP("units", "Centimeters [DISTANCE]")},
    {C::Distance, QT_TRANSLATE_NOOP("units", "Decimeters"), QT_TRANSLATE_N_NOOP("unit lines", "Decimeters"), "decimeters_check", M, true, 79, 0.1, "dm", QT_TRANSLATE_NOOP("units", "Decimeters [DISTANCE]")},
    {C::Distance, QT_TRANSLATE_NOOP("units", "Feet"), QT_TRANSLATE_N_NOOP("unit lines", "Feet"), "feet_check", E, true, 79, foot, "ft|'|\u2032|foot", QT_TRANSLATE_NOOP("units", "Feet [DISTANCE]")},
    {C::Distance, QT_TRANSLATE_NOOP("units", "Furlongs"), QT_TRANSLATE_N_NOOP("unit lines", "Furlongs"), "furlongs_check", E, false, 79, 660 * foot, "fur", QT_TRANSLATE_NOOP("units", "Furlongs [DISTANCE]")},
    {C::Distance, QT_TRANSLATE_NOOP("units", "Inches"), QT_TRANSLATE_N_NOOP("unit lines", "Inches"), "inches_check", E, true, 79, inch, "in|\"|\u2033|inch", QT_TRANSLATE_NOOP("units", "Inches [DISTANCE]")},
    {C::Distance, QT_TRANSLATE_NOOP("units", "Kilometers"), QT_TRANSLATE_N_NOOP("unit lines", "Kilometers"), "kilometers_check", M, true, 79, 1000, "km|kilometre|kilometres", QT_TRANSLATE_NOOP("units", "Kilometers [DISTANCE]")},
    {C::Distance, QT_TRANSLATE_NOOP("units", "Meters"), QT_TRANSLATE_N_NOOP("unit lines", "Meters"), "meters_check", M, true, 79, 1, "m|metre|metres", QT_TRANSLATE_NOOP("units", "Meters [DISTANCE]")},
    {C::Distance, QT_TRANSLATE_NOOP("units", "Miles"), QT_TRANSLATE_N_NOOP("unit lines", "Miles"), "miles_check", E, true, 79, mile, "mi|mile", QT_TRANSLATE_NOOP("units", "Miles [DISTANCE]")},
    {C::Distance, QT_TRANSLATE_NOOP("units", "Millimeters"), QT_TRANSLATE_N_NOOP("unit lines", "Millimeters"), "millimeters_check", M, true, 79, 0.001, "mm|millimetre|millimetres", QT_TRANSLATE_NOOP("units", "Millimeters [DISTANCE]")},
    {C::Distance, QT_TRANSLATE_NOOP("units", "Yards"), QT_TRANSLATE_N_NOOP("unit lines", "Yards"), "yards_check", E, true, 79, yard, "yd|yard", QT_TRANSLATE_NOOP("units", "Yards [DISTANCE]")},

    // Area: sizes in square metres
    {C::Area, QT_TRANSLATE_NOOP("units", "Acres"), QT_TRANSLATE_N_NOOP("unit lines", "Acres"), "acres_check", E, true, 79, acre, "ac|acre", QT_TRANSLATE_NOOP("units", "Acres [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Centimeters\u00b2"), QT_TRANSLATE_N_NOOP("unit lines", "Centimeters\u00b2"), "centimeters_two_check", M, true, 90, 1e-4, "cm\u00b2|cm2|sq cm", QT_TRANSLATE_NOOP("units", "Centimeters\u00b2 [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Feet\u00b2"), QT_TRANSLATE_N_NOOP("unit lines", "Feet\u00b2"), "feet_two_check", E, true, 79, foot * foot, "ft\u00b2|ft2|sq ft", QT_TRANSLATE_NOOP("units", "Feet\u00b2 [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Hectares"), QT_TRANSLATE_N_NOOP("unit lines", "Hectares"), "hectares_check", M, true, 79, 1e4, "ha|hectare", QT_TRANSLATE_NOOP("units", "Hectares [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Inches\u00b2"), QT_TRANSLATE_N_NOOP("unit lines", "Inches\u00b2"), "inches_two_check", E, true, 79, inch * inch, "in\u00b2|in2|sq in", QT_TRANSLATE_NOOP("units", "Inches\u00b2 [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Kilometers\u00b2"), QT_TRANSLATE_N_NOOP("unit lines", "Kilometers\u00b2"), "kilometers_two_check", M, true, 90, 1e6, "km\u00b2|km2|sq km", QT_TRANSLATE_NOOP("units", "Kilometers\u00b2 [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Meters\u00b2"), QT_TRANSLATE_N_NOOP("unit lines", "Meters\u00b2"), "meters_two_check", M, true, 79, 1, "m\u00b2|m2|sq m", QT_TRANSLATE_NOOP("units", "Meters\u00b2 [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Miles\u00b2"), QT_TRANSLATE_N_NOOP("unit lines", "Miles\u00b2"), "miles_two_check", E, true, 79, mile * mile, "mi\u00b2|mi2|sq mi", QT_TRANSLATE_NOOP("units", "Miles\u00b2 [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Millimeters\u00b2"), QT_TRANSLATE_N_NOOP("unit lines", "Millimeters\u00b2"), "millimeters_two_check", M, true, 90, 1e-6, "mm\u00b2|mm2|sq mm", QT_TRANSLATE_NOOP("units", "Millimeters\u00b2 [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Perches\u00b2"), QT_TRANSLATE_N_NOOP("unit lines", "Perches\u00b2"), "perches_two_check", E, false, 79, rod * rod, "perch\u00b2|sq perch", QT_TRANSLATE_NOOP("units", "Perches\u00b2 [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Rods\u00b2"), QT_TRANSLATE_N_NOOP("unit lines", "Rods\u00b2"), "rods_two_check", E, false, 79, rod * rod, "rd\u00b2|rd2|sq rd", QT_TRANSLATE_NOOP("units", "Rods\u00b2 [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Roods"), QT_TRANSLATE_N_NOOP("unit lines", "Roods"), "roods_check", E, false, 79, acre / 4, "ro|rood", QT_TRANSLATE_NOOP("units", "Roods [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Sections"), QT_TRANSLATE_N_NOOP("unit lines", "Sections"), "sections_check", E, false, 79, mile * mile, "section", QT_TRANSLATE_NOOP("units", "Sections [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Townships (US)"), QT_TRANSLATE_N_NOOP("unit lines", "Townships (US)"), "townships_us_check", E, false, 100, 36 * mile * mile, "twp|township", QT_TRANSLATE_NOOP("units", "Townships (US) [AREA]")},
    {C::Area, QT_TRANSLATE_NOOP("units", "Yards\u00b2"), QT_TRANSLATE_N_NOOP("unit lines", "Yards\u00b2"), "yards_two_check", E, true, 100, yard * yard, "yd\u00b2|yd2|sq yd", QT_TRANSLATE_NOOP("units", "Yards\u00b2 [AREA]")},

    // Mass: sizes in kilograms
    {C::Mass, QT_TRANSLATE_NOOP("units", "Carats"), QT_TRANSLATE_N_NOOP("unit lines", "Carats"), "carats_check", M, false, 79, 0.2e-3, "ct|carat", QT_TRANSLATE_NOOP("units", "Carats [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Grains"), QT_TRANSLATE_N_NOOP("unit lines", "Grains"), "grains_check", E, false, 79, grain, "gr|grain", QT_TRANSLATE_NOOP("units", "Grains [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Grams"), QT_TRANSLATE_N_NOOP("unit lines", "Grams"), "grams_check", M, true, 79, 1e-3, "g|gram|gramme", QT_TRANSLATE_NOOP("units", "Grams [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Kilograms"), QT_TRANSLATE_N_NOOP("unit lines", "Kilograms"), "kilograms_check", M, true, 79, 1, "kg|kilogram|kilo", QT_TRANSLATE_NOOP("units", "Kilograms [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Milligrams"), QT_TRANSLATE_N_NOOP("unit lines", "Milligrams"), "milligrams_check", M, true, 79, 1e-6, "mg", QT_TRANSLATE_NOOP("units", "Milligrams [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Ounces"), QT_TRANSLATE_N_NOOP("unit lines", "Ounces"), "ounces_check", E, true, 79, pound / 16, "oz|ounce", QT_TRANSLATE_NOOP("units", "Ounces [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Ounces(Troy)"), QT_TRANSLATE_N_NOOP("unit lines", "Ounces(Troy)"), "ounces_troy_check", E, false, 90, troy_ounce, "ozt|oz t|troy oz", QT_TRANSLATE_NOOP("units", "Ounces(Troy) [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Pounds"), QT_TRANSLATE_N_NOOP("unit lines", "Pounds"), "pounds_check", E, true, 79, pound, "lb|lbs|pound", QT_TRANSLATE_NOOP("units", "Pounds [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Pounds(Troy)"), QT_TRANSLATE_N_NOOP("unit lines", "Pounds(Troy)"), "pounds_troy_check", E, false, 90, 12 * troy_ounce, "lbt|lb t|troy lb", QT_TRANSLATE_NOOP("units", "Pounds(Troy) [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Stones"), QT_TRANSLATE_N_NOOP("unit lines", "Stones"), "stones_check", E, false, 79, 14 * pound, "st|stone", QT_TRANSLATE_NOOP("units", "Stones [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Tons"), QT_TRANSLATE_N_NOOP("unit lines", "Tons"), "tons_check", E, true, 79, 2000 * pound, "ton|short ton|US ton", QT_TRANSLATE_NOOP("units", "Tons [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Tons(Metric)"), QT_TRANSLATE_N_NOOP("unit lines", "Tons(Metric)"), "tons_metric_check", M, true, 90, 1000, "t|tonne|tonnes", QT_TRANSLATE_NOOP("units", "Tons(Metric) [MASS]")},
    {C::Mass, QT_TRANSLATE_NOOP("units", "Tons(UK)"), QT_TRANSLATE_N_NOOP("unit lines", "Tons(UK)"), "tons_uk_check", E, false, 79, 2240 * pound, "long ton|UK ton", QT_TRANSLATE_NOOP("units", "Tons(UK) [MASS]")},

    // Temperature: converted by formulas, no size
    {C::Temperature, QT_TRANSLATE_NOOP("units", "Celsius"), QT_TRANSLATE_N_NOOP("unit lines", "Celsius"), "celsius_check", M, true, 79, 0, "\u00b0C|\u2103|C", QT_TRANSLATE_NOOP("units", "Celsius [TEMPERATURE]")},
    {C::Temperature, QT_TRANSLATE_NOOP("units", "Fahrenheit"), QT_TRANSLATE_N_NOOP("unit lines", "Fahrenheit"), "fahrenheit_check", E, true, 79, 0, "\u00b0F|\u2109|F", QT_TRANSLATE_NOOP("units", "Fahrenheit [TEMPERATURE]")},
    {C::Temperature, QT_TRANSLATE_NOOP("units", "Kelvin"), QT_TRANSLATE_N_NOOP("unit lines", "Kelvin"), "kelvin_check", B, false, 79, 0, "K", QT_TRANSLATE_NOOP("units", "Kelvin [TEMPERATURE]")},
    {C::Temperature, QT_TRANSLATE_NOOP("units", "Rankine"), QT_TRANSLATE_N_NOOP("unit lines", "Rankine"), "rankine_check", B, false, 79, 0, "\u00b0R|R|\u00b0Ra", QT_TRANSLATE_NOOP("units", "Rankine [TEMPERATURE]")},
    {C::Temperature, QT_TRANSLATE_NOOP("units", "Reaumur"), QT_TRANSLATE_N_NOOP("unit lines", "Reaumur"), "reaumur_check", B, false, 79, 0, "\u00b0R\u00e9|\u00b0Re|R\u00e9|Re|R\u00e9aumur", QT_TRANSLATE_NOOP("units", "Reaumur [TEMPERATURE]")},

    // Speed: sizes in metres per second
    {C::Speed, QT_TRANSLATE_NOOP("units", "C"), QT_TRANSLATE_N_NOOP("unit lines", "C"), "c_check", B, false, 79, 299792458, "c", QT_TRANSLATE_NOOP("units", "C [SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Centimeters/hour"), QT_TRANSLATE_N_NOOP("unit lines", "Centimeters/hour"), "centimeters_hour_check", M, false, 110, 0.01 / 3600, "cm/h", QT_TRANSLATE_NOOP("units", "Centimeters/hour [SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Centimeters/min"), QT_TRANSLATE_N_NOOP("unit lines", "Centimeters/min"), "centimeters_min_check", M, false, 100, 0.01 / 60, "cm/min", QT_TRANSLATE_NOOP("units", "Centimeters/min[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Centimeters/sec"), QT_TRANSLATE_N_NOOP("unit lines", "Centimeters/sec"), "centimeters_sec_check", M, false, 110, 0.01, "cm/s", QT_TRANSLATE_NOOP("units", "Centimeters/sec[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Feet/hour"), QT_TRANSLATE_N_NOOP("unit lines", "Feet/hour"), "feet_hour_check", E, false, 79, foot / 3600, "ft/h", QT_TRANSLATE_NOOP("units", "Feet/hour[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Feet/min"), QT_TRANSLATE_N_NOOP("unit lines", "Feet/min"), "feet_min_check", E, false, 90, foot / 60, "ft/min|fpm", QT_TRANSLATE_NOOP("units", "Feet/min[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Feet/sec"), QT_TRANSLATE_N_NOOP("unit lines", "Feet/second"), "feet_sec_check", E, true, 79, foot, "ft/s|fps", QT_TRANSLATE_NOOP("units", "Feet/sec[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Kilometers/hour"), QT_TRANSLATE_N_NOOP("unit lines", "Kilometers/hour"), "kilometers_hour_check", M, true, 100, 1000.0 / 3600, "km/h|kph|kmh", QT_TRANSLATE_NOOP("units", "Kilometers/hour[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Kilometers/min"), QT_TRANSLATE_N_NOOP("unit lines", "Kilometers/min"), "kilometers_min_check", M, false, 100, 1000.0 / 60, "km/min", QT_TRANSLATE_NOOP("units", "Kilometers/min[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Kilometers/sec"), QT_TRANSLATE_N_NOOP("unit lines", "Kilometers/sec"), "kilometers_sec_check", M, false, 100, 1000, "km/s", QT_TRANSLATE_NOOP("units", "Kilometers/sec[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Knots"), QT_TRANSLATE_N_NOOP("unit lines", "Knots"), "knots_check", B, false, 79, 1852.0 / 3600, "kn|kt|knot", QT_TRANSLATE_NOOP("units", "Knots[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Mach"), QT_TRANSLATE_N_NOOP("unit lines", "Mach"), "mach_check", B, false, 79, 331.46, "Ma", QT_TRANSLATE_NOOP("units", "Mach[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Meters/hour"), QT_TRANSLATE_N_NOOP("unit lines", "Meters/hour"), "meters_hour_check", M, false, 90, 1.0 / 3600, "m/h", QT_TRANSLATE_NOOP("units", "Meters/hour[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Meters/min"), QT_TRANSLATE_N_NOOP("unit lines", "Meters/min"), "meters_min_check", M, false, 100, 1.0 / 60, "m/min", QT_TRANSLATE_NOOP("units", "Meters/min[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Meters/sec"), QT_TRANSLATE_N_NOOP("unit lines", "Meters/second"), "meters_sec_check", M, true, 100, 1, "m/s", QT_TRANSLATE_NOOP("units", "Meters/sec[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Miles/hour"), QT_TRANSLATE_N_NOOP("unit lines", "Miles/hour"), "miles_hour_check", E, true, 100, mile / 3600, "mph|mi/h", QT_TRANSLATE_NOOP("units", "Miles/hour[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Miles/min"), QT_TRANSLATE_N_NOOP("unit lines", "Miles/min"), "miles_min_check", E, false, 100, mile / 60, "mi/min", QT_TRANSLATE_NOOP("units", "Miles/min[SPEED]")},
    {C::Speed, QT_TRANSLATE_NOOP("units", "Miles/sec"), QT_TRANSLATE_N_NOOP("unit lines", "Miles/sec"), "miles_sec_check", E, false, 100, mile, "mi/s", QT_TRANSLATE_NOOP("units", "Miles/sec[SPEED]")},

    // Volume: sizes in cubic metres
    {C::Volume, QT_TRANSLATE_NOOP("units", "Barrels"), QT_TRANSLATE_N_NOOP("unit lines", "Barrels"), "barrels_check", E, false, 79, 31.5 * gallon, "fl bbl|barrel", QT_TRANSLATE_NOOP("units", "Barrels [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Barrels(oil)"), QT_TRANSLATE_N_NOOP("unit lines", "Barrels(oil)"), "barrels_oil_check", E, false, 110, 42 * gallon, "bbl|oil bbl", QT_TRANSLATE_NOOP("units", "Barrels(oil) [VOLUME]  ")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Barrels(UK)"), QT_TRANSLATE_N_NOOP("unit lines", "Barrels(UK)"), "barrels_uk_check", E, false, 100, 36 * uk_gallon, "UK bbl|imp bbl", QT_TRANSLATE_NOOP("units", "Barrels(UK) [VOLUME] ")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Centimeters\u00b3"), QT_TRANSLATE_N_NOOP("unit lines", "Centimeters\u00b3"), "centimeters_three_check", M, true, 110, 1e-6, "cm\u00b3|cm3|cc", QT_TRANSLATE_NOOP("units", "Centimeters\u00b3 [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Cups"), QT_TRANSLATE_N_NOOP("unit lines", "Cups"), "cups_check", B, true, 79, 8 * fluid_ounce, "cup", QT_TRANSLATE_NOOP("units", "Cups [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Feet\u00b3"), QT_TRANSLATE_N_NOOP("unit lines", "Feet\u00b3"), "feet_three_check", E, false, 90, foot * foot * foot, "ft\u00b3|ft3|cu ft", QT_TRANSLATE_NOOP("units", "Feet\u00b3 [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Gallons"), QT_TRANSLATE_N_NOOP("unit lines", "Gallons"), "gallons_check", E, true, 79, gallon, "gal|gallon|US gal", QT_TRANSLATE_NOOP("units", "Gallons [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Gallons(UK)"), QT_TRANSLATE_N_NOOP("unit lines", "Gallons(UK)"), "gallons_uk_check", E, false, 100, uk_gallon, "UK gal|imp gal", QT_TRANSLATE_NOOP("units", "Gallons(UK) [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Inches\u00b3"), QT_TRANSLATE_N_NOOP("unit lines", "Inches\u00b3"), "inches_three_check", E, true, 100, inch * inch * inch, "in\u00b3|in3|cu in", QT_TRANSLATE_NOOP("units", "Inches\u00b3 [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Liters"), QT_TRANSLATE_N_NOOP("unit lines", "Liters"), "liters_check", M, true, 100, 1e-3, "L|l|litre|litres|liter", QT_TRANSLATE_NOOP("units", "Liters [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Meter\u00b3"), QT_TRANSLATE_N_NOOP("unit lines", "Meter\u00b3"), "meters_three_check", M, true, 79, 1, "m\u00b3|m3|cu m", QT_TRANSLATE_NOOP("units", "Meter\u00b3 [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Milliliters"), QT_TRANSLATE_N_NOOP("unit lines", "Milliliters"), "milliliters_check", M, true, 79, 1e-6, "mL|ml|millilitre", QT_TRANSLATE_NOOP("units", "Milliliters [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Ounces"), QT_TRANSLATE_N_NOOP("unit lines", "Ounces"), "fluid_ounces_check", E, true, 90, fluid_ounce, "fl oz|floz|fluid ounce", QT_TRANSLATE_NOOP("units", "Ounces [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Ounces(UK)"), QT_TRANSLATE_N_NOOP("unit lines", "Ounces(UK)"), "ounces_uk_check", E, false, 90, uk_gallon / 160, "UK fl oz|imp fl oz", QT_TRANSLATE_NOOP("units", "Ounces(UK) [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Pints"), QT_TRANSLATE_N_NOOP("unit lines", "Pints"), "pints_check", E, true, 100, gallon / 8, "pt|pint", QT_TRANSLATE_NOOP("units", "Pints [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Quarts"), QT_TRANSLATE_N_NOOP("unit lines", "Quarts"), "quarts_check", E, true, 100, gallon / 4, "qt|quart", QT_TRANSLATE_NOOP("units", "Quarts [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Steres"), QT_TRANSLATE_N_NOOP("unit lines", "Steres"), "steres_check", M, false, 100, 1, "st\u00e8re|stere", QT_TRANSLATE_NOOP("units", "Steres [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Tablespoons"), QT_TRANSLATE_N_NOOP("unit lines", "Tablespoons"), "tablespoons_check", B, true, 100, fluid_ounce / 2, "tbsp|Tbsp|tablespoon", QT_TRANSLATE_NOOP("units", "Tablespoons [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Teaspoons"), QT_TRANSLATE_N_NOOP("unit lines", "Teaspoons"), "teaspoons_check", B, true, 100, fluid_ounce / 6, "tsp|teaspoon", QT_TRANSLATE_NOOP("units", "Teaspoons [VOLUME]")},
    {C::Volume, QT_TRANSLATE_NOOP("units", "Yard\u00b3"), QT_TRANSLATE_N_NOOP("unit lines", "Yard\u00b3"), "yard_three_check", E, false, 100, yard * yard * yard, "yd\u00b3|yd3|cu yd", QT_TRANSLATE_NOOP("units", "Yard\u00b3 [VOLUME]")},
};

const std::array<CategoryRow, category_count> categories = {{
    {C::Distance, "distance", QT_TRANSLATE_NOOP("units", "Distance"), "DISTANCE", true},
    {C::Area, "area", QT_TRANSLATE_NOOP("units", "Area"), "AREA", true},
    {C::Mass, "mass", QT_TRANSLATE_NOOP("units", "Mass"), "MASS", true},
    {C::Temperature, "temperature", QT_TRANSLATE_NOOP("units", "Temperature"), "TEMPERATURE", false},
    {C::Speed, "speed", QT_TRANSLATE_NOOP("units", "Speed"), "SPEED", true},
    {C::Volume, "volume", QT_TRANSLATE_NOOP("units", "Volume"), "VOLUME", true},
}};
// clang-format on

const char translation_context[] = "units";

// The English distance box's extra target unit, which has no row of its own.
const char angstroms[] = QT_TRANSLATE_NOOP("units", "Angstroms");
const char angstroms_label[] = QT_TRANSLATE_N_NOOP("unit lines", "Angstroms");

// Names two categories share are told apart for translators: the volume panel's ounces are
// fluid ounces, which most languages name differently from the ounce of mass.
struct Disambiguated {
    const char *source;
    const char *comment;
};
constexpr Disambiguated fluid_ounces[] = {
    QT_TRANSLATE_NOOP3("units", "Ounces", "fluid ounces (volume)"),
    QT_TRANSLATE_NOOP3("units", "Ounces(UK)", "fluid ounces (volume)"),
};
constexpr Disambiguated fluid_ounce_labels[] = {
    QT_TRANSLATE_N_NOOP3("unit lines", "Ounces", "fluid ounces (volume)"),
    QT_TRANSLATE_N_NOOP3("unit lines", "Ounces(UK)", "fluid ounces (volume)"),
};

// The translator's note for a row's name and label, if it has one.
const char *row_note(const UnitRow &row) {
    if (row.category != Category::Volume)
        return nullptr;
    for (const Disambiguated &entry : fluid_ounces) {
        if (std::strcmp(entry.source, row.name) == 0)
            return entry.comment;
    }
    return nullptr;
}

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

// Each row's symbols, decoded once.
const std::vector<QStringList> &decoded_symbols() {
    static const std::vector<QStringList> symbols = [] {
        std::vector<QStringList> all;
        for (const UnitRow &row : units_table)
            all.push_back(QString::fromUtf8(row.symbols).split(QLatin1Char('|')));
        return all;
    }();
    return symbols;
}

QString translated(const char *text, const char *note = nullptr) {
    return QCoreApplication::translate(translation_context, text, note);
}

constexpr double angstrom = 1e-10;

// The key pass visits the volume panel first, then area, distance, mass, temperature, speed.
constexpr Category key_pass_order[] = {C::Volume, C::Area,        C::Distance,
                                       C::Mass,   C::Temperature, C::Speed};

int key_pass_rank(Category category) {
    return int(std::find(std::begin(key_pass_order), std::end(key_pass_order), category) -
               std::begin(key_pass_order));
}

// Sort key of the lists: the name read with ² and ³ as plain digits.
QString find_sort_key(QString name) {
    name.replace(QChar(0x00b2), QLatin1Char('2'));
    name.replace(QChar(0x00b3), QLatin1Char('3'));
    return name;
}

// Compares as a reader of the language in use orders words: accents after their letter, case
// aside.
QCollator shown_collator() {
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    return collator;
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
    return translated(row.name, row_note(row));
}

QString line_label(const UnitFactors &unit, bool one) {
    if (!unit.label_translated)
        return unit.label;
    return QCoreApplication::translate("unit lines", unit.label.toUtf8().constData(), unit.note,
                                       one ? 1 : 2);
}

QString shown_title(const CategoryRow &row) {
    return translated(row.title);
}

QString shown_find_label(const QString &find_label) {
    // The category in brackets after one space, in every language, whatever the stored label's
    // spacing ("Knots[SPEED]" and "Kilomètres [VITESSE]" alike).
    QString shown = translated(find_label.toUtf8().constData()).trimmed();
    const qsizetype bracket = shown.lastIndexOf(QLatin1Char('['));
    if (bracket > 0) {
        qsizetype name_end = bracket;
        while (name_end > 0 && shown[name_end - 1].isSpace())
            --name_end;
        shown = shown.left(name_end) + QLatin1Char(' ') + shown.mid(bracket);
    }
    return shown;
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

QStringList unit_symbols(const UnitRow &row) {
    return decoded_symbols()[std::size_t(&row - units_table.data())];
}

std::optional<QString> unit_named(Category category, const QString &text) {
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    // Exact spellings first, so that "m" and "M", or "mL" and "ml", never compete.
    for (Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (std::size_t i = 0; i < units_table.size(); ++i) {
            const UnitRow &row = units_table[i];
            if (row.category != category)
                continue;
            const QString &name = decoded_names()[qsizetype(i)];
            if (typed.compare(name, sensitivity) == 0 ||
                typed.compare(shown_name(row), sensitivity) == 0 ||
                decoded_symbols()[i].contains(typed, sensitivity))
                return name;
        }
        if (category == C::Distance && (typed.compare(QLatin1String(angstroms), sensitivity) == 0 ||
                                        typed.compare(translated(angstroms), sensitivity) == 0 ||
                                        typed == QStringLiteral("\u00c5")))
            return QString::fromLatin1(angstroms);
    }
    return std::nullopt;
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
    }
    return {"", ""};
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
    // In the order of the language in use, as a reader of it looks for a word; same names
    // (mass and volume "Ounces" in English) keep catalogue order: mass first.
    const QCollator collator = shown_collator();
    std::stable_sort(rows.begin(), rows.end(), [&collator](const UnitRow *a, const UnitRow *b) {
        return collator.compare(find_sort_key(shown_find_label(QString::fromUtf8(a->find_label))),
                                find_sort_key(shown_find_label(QString::fromUtf8(b->find_label)))) <
               0;
    });
    QStringList labels;
    for (const UnitRow *row : rows)
        labels << QString::fromUtf8(row->find_label);
    return labels;
}

std::vector<const UnitRow *> units_in_shown_order(Category category) {
    // Sorting anew at every call would be the work of every list built: kept per language.
    struct Sorted {
        QString language; // the locale and the translation they were sorted for
        std::array<std::vector<const UnitRow *>, category_count> rows;
    };
    static Sorted sorted;
    // The catalogue is written in English alphabetical order: English needs no sorting (and so
    // no collation data loaded at start).
    if (QLocale().language() == QLocale::English || QLocale().language() == QLocale::C)
        return units_of(category);
    const QString language = QLocale().name() + QLatin1Char('|') + shown_name(units_table.front());
    if (sorted.language != language) {
        const QCollator collator = shown_collator();
        for (const CategoryRow &row : categories) {
            std::vector<const UnitRow *> rows = units_of(row.category);
            std::stable_sort(rows.begin(), rows.end(),
                             [&collator](const UnitRow *a, const UnitRow *b) {
                                 return collator.compare(find_sort_key(shown_name(*a)),
                                                         find_sort_key(shown_name(*b))) < 0;
                             });
            sorted.rows[std::size_t(row.category)] = std::move(rows);
        }
        sorted.language = language;
    }
    return sorted.rows[std::size_t(category)];
}

QString folded(const QString &text) {
    QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString result;
    result.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        result += c;
    }
    // Letters that do not decompose into a base letter and a mark.
    result.replace(QChar(0x0153), QLatin1String("oe")); // œ
    result.replace(QChar(0x0152), QLatin1String("OE"));
    result.replace(QChar(0x00df), QLatin1String("ss")); // ß
    result.replace(QChar(0x00e6), QLatin1String("ae"));
    result.replace(QChar(0x00f8), QLatin1Char('o'));
    return result.toCaseFolded();
}

namespace {
std::optional<UnitFactors> catalogue_lookup(Category category, Side side, Role role,
                                            const QString &text) {
    if (text.isEmpty())
        return std::nullopt;
    for (std::size_t i = 0; i < units_table.size(); ++i) {
        const UnitRow &row = units_table[i];
        if (row.category == category && text == decoded_names()[qsizetype(i)])
            return UnitFactors{row.size, QString::fromUtf8(row.label), row_note(row)};
    }
    if (category == C::Distance && side == Side::English && role == Role::Target &&
        text == QLatin1String(angstroms)) {
        return UnitFactors{angstrom, QString::fromLatin1(angstroms_label)};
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
        if (!base && category == C::Distance && unit.base == QLatin1String(angstroms))
            base = UnitFactors{angstrom, QString::fromLatin1(angstroms_label)};
        if (!base)
            return std::nullopt;
        // The user's own name, as the user wrote it.
        return UnitFactors{unit.factor * base->size, unit.name, nullptr, false};
    }
    return std::nullopt;
}

} // namespace units
