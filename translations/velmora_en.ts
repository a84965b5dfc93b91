<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>unit lines</name>
    <message numerus="yes">
        <source>Centimeters</source>
        <translation>
            <numerusform>Centimeter</numerusform>
            <numerusform>Centimeters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decimeters</source>
        <translation>
            <numerusform>Decimeter</numerusform>
            <numerusform>Decimeters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet</source>
        <translation>
            <numerusform>Foot</numerusform>
            <numerusform>Feet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Furlongs</source>
        <translation>
            <numerusform>Furlong</numerusform>
            <numerusform>Furlongs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inches</source>
        <translation>
            <numerusform>Inch</numerusform>
            <numerusform>Inches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers</source>
        <translation>
            <numerusform>Kilometer</numerusform>
            <numerusform>Kilometers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meters</source>
        <translation>
            <numerusform>Meter</numerusform>
            <numerusform>Meters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles</source>
        <translation>
            <numerusform>Mile</numerusform>
            <numerusform>Miles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Millimeters</source>
        <translation>
            <numerusform>Millimeter</numerusform>
            <numerusform>Millimeters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yards</source>
        <translation>
            <numerusform>Yard</numerusform>
            <numerusform>Yards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Acres</source>
        <translation>
            <numerusform>Acre</numerusform>
            <numerusform>Acres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centimeters²</source>
        <translation>
            <numerusform>Centimeter²</numerusform>
            <numerusform>Centimeters²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet²</source>
        <translation>
            <numerusform>Foot²</numerusform>
            <numerusform>Feet²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hectares</source>
        <translation>
            <numerusform>Hectare</numerusform>
            <numerusform>Hectares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inches²</source>
        <translation>
            <numerusform>Inch²</numerusform>
            <numerusform>Inches²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers²</source>
        <translation>
            <numerusform>Kilometer²</numerusform>
            <numerusform>Kilometers²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meters²</source>
        <translation>
            <numerusform>Meter²</numerusform>
            <numerusform>Meters²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles²</source>
        <translation>
            <numerusform>Mile²</numerusform>
            <numerusform>Miles²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Millimeters²</source>
        <translation>
            <numerusform>Millimeter²</numerusform>
            <numerusform>Millimeters²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Perches²</source>
        <translation>
            <numerusform>Perche²</numerusform>
            <numerusform>Perches²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rods²</source>
        <translation>
            <numerusform>Rod²</numerusform>
            <numerusform>Rods²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Roods</source>
        <translation>
            <numerusform>Rood</numerusform>
            <numerusform>Roods</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sections</source>
        <translation>
            <numerusform>Section</numerusform>
            <numerusform>Sections</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Townships (US)</source>
        <translation>
            <numerusform>Township (US)</numerusform>
            <numerusform>Townships (US)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yards²</source>
        <translation>
            <numerusform>Yard²</numerusform>
            <numerusform>Yards²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Carats</source>
        <translation>
            <numerusform>Carat</numerusform>
            <numerusform>Carats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grains</source>
        <translation>
            <numerusform>Grain</numerusform>
            <numerusform>Grains</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grams</source>
        <translation>
            <numerusform>Gram</numerusform>
            <numerusform>Grams</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilograms</source>
        <translation>
            <numerusform>Kilogram</numerusform>
            <numerusform>Kilograms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Milligrams</source>
        <translation>
            <numerusform>Milligram</numerusform>
            <numerusform>Milligrams</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces</source>
        <translation>
            <numerusform>Ounce</numerusform>
            <numerusform>Ounces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces(Troy)</source>
        <translation>
            <numerusform>Ounce(Troy)</numerusform>
            <numerusform>Ounces(Troy)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pounds</source>
        <translation>
            <numerusform>Pound</numerusform>
            <numerusform>Pounds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pounds(Troy)</source>
        <translation>
            <numerusform>Pound(Troy)</numerusform>
            <numerusform>Pounds(Troy)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stones</source>
        <translation>
            <numerusform>Stone</numerusform>
            <numerusform>Stones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tons</source>
        <translation>
            <numerusform>Ton</numerusform>
            <numerusform>Tons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tons(Metric)</source>
        <translation>
            <numerusform>Ton(Metric)</numerusform>
            <numerusform>Tons(Metric)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tons(UK)</source>
        <translation>
            <numerusform>Ton(UK)</numerusform>
            <numerusform>Tons(UK)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Celsius</source>
        <translation>
            <numerusform>Celsius</numerusform>
            <numerusform>Celsius</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fahrenheit</source>
        <translation>
            <numerusform>Fahrenheit</numerusform>
            <numerusform>Fahrenheit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kelvin</source>
        <translation>
            <numerusform>Kelvin</numerusform>
            <numerusform>Kelvin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rankine</source>
        <translation>
            <numerusform>Rankine</numerusform>
            <numerusform>Rankine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reaumur</source>
        <translation>
            <numerusform>Reaumur</numerusform>
            <numerusform>Reaumur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>C</source>
        <translation>
            <numerusform>C</numerusform>
            <numerusform>C</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centimeters/hour</source>
        <translation>
            <numerusform>Centimeter/hour</numerusform>
            <numerusform>Centimeters/hour</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centimeters/min</source>
        <translation>
            <numerusform>Centimeter/min</numerusform>
            <numerusform>Centimeters/min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centimeters/sec</source>
        <translation>
            <numerusform>Centimeter/sec</numerusform>
            <numerusform>Centimeters/sec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet/hour</source>
        <translation>
            <numerusform>Foot/hour</numerusform>
            <numerusform>Feet/hour</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet/min</source>
        <translation>
            <numerusform>Foot/min</numerusform>
            <numerusform>Feet/min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet/second</source>
        <translation>
            <numerusform>Foot/second</numerusform>
            <numerusform>Feet/second</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers/hour</source>
        <translation>
            <numerusform>Kilometer/hour</numerusform>
            <numerusform>Kilometers/hour</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers/min</source>
        <translation>
            <numerusform>Kilometer/min</numerusform>
            <numerusform>Kilometers/min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers/sec</source>
        <translation>
            <numerusform>Kilometer/sec</numerusform>
            <numerusform>Kilometers/sec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Knots</source>
        <translation>
            <numerusform>Knot</numerusform>
            <numerusform>Knots</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mach</source>
        <translation>
            <numerusform>Mach</numerusform>
            <numerusform>Mach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meters/hour</source>
        <translation>
            <numerusform>Meter/hour</numerusform>
            <numerusform>Meters/hour</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meters/min</source>
        <translation>
            <numerusform>Meter/min</numerusform>
            <numerusform>Meters/min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meters/second</source>
        <translation>
            <numerusform>Meter/second</numerusform>
            <numerusform>Meters/second</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles/hour</source>
        <translation>
            <numerusform>Mile/hour</numerusform>
            <numerusform>Miles/hour</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles/min</source>
        <translation>
            <numerusform>Mile/min</numerusform>
            <numerusform>Miles/min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles/sec</source>
        <translation>
            <numerusform>Mile/sec</numerusform>
            <numerusform>Miles/sec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Barrels</source>
        <translation>
            <numerusform>Barrel</numerusform>
            <numerusform>Barrels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Barrels(oil)</source>
        <translation>
            <numerusform>Barrel(oil)</numerusform>
            <numerusform>Barrels(oil)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Barrels(UK)</source>
        <translation>
            <numerusform>Barrel(UK)</numerusform>
            <numerusform>Barrels(UK)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centimeters³</source>
        <translation>
            <numerusform>Centimeter³</numerusform>
            <numerusform>Centimeters³</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cups</source>
        <translation>
            <numerusform>Cup</numerusform>
            <numerusform>Cups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet³</source>
        <translation>
            <numerusform>Foot³</numerusform>
            <numerusform>Feet³</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gallons</source>
        <translation>
            <numerusform>Gallon</numerusform>
            <numerusform>Gallons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gallons(UK)</source>
        <translation>
            <numerusform>Gallon(UK)</numerusform>
            <numerusform>Gallons(UK)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inches³</source>
        <translation>
            <numerusform>Inch³</numerusform>
            <numerusform>Inches³</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Liters</source>
        <translation>
            <numerusform>Liter</numerusform>
            <numerusform>Liters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meter³</source>
        <translation>
            <numerusform>Meter³</numerusform>
            <numerusform>Meter³</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Milliliters</source>
        <translation>
            <numerusform>Milliliter</numerusform>
            <numerusform>Milliliters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces(UK)</source>
        <translation>
            <numerusform>Ounce(UK)</numerusform>
            <numerusform>Ounces(UK)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pints</source>
        <translation>
            <numerusform>Pint</numerusform>
            <numerusform>Pints</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quarts</source>
        <translation>
            <numerusform>Quart</numerusform>
            <numerusform>Quarts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Steres</source>
        <translation>
            <numerusform>Stere</numerusform>
            <numerusform>Steres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tablespoons</source>
        <translation>
            <numerusform>Tablespoon</numerusform>
            <numerusform>Tablespoons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Teaspoons</source>
        <translation>
            <numerusform>Teaspoon</numerusform>
            <numerusform>Teaspoons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yard³</source>
        <translation>
            <numerusform>Yard³</numerusform>
            <numerusform>Yard³</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Angstroms</source>
        <translation>
            <numerusform>Angstrom</numerusform>
            <numerusform>Angstroms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces</source>
        <comment>fluid ounces (volume)</comment>
        <translation>
            <numerusform>Ounce</numerusform>
            <numerusform>Ounces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces(UK)</source>
        <comment>fluid ounces (volume)</comment>
        <translation>
            <numerusform>Ounce(UK)</numerusform>
            <numerusform>Ounces(UK)</numerusform>
        </translation>
    </message>
</context>
</TS>
