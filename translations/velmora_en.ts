<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>all_units_model</name>
    <message>
        <source>The unit the value was typed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the unit the value was typed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, typed in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>all_units_window</name>
    <message>
        <source>All units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value in every unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask: 3 bar, 1 h in min, 30 mpg in L/100 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask in a phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>convert_text_window</name>
    <message>
        <source>Convert text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text (type or paste it here):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;onverted into the other system:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text with each quantity&apos;s conversion added after it, in brackets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the converted text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type or paste a text with quantities: 2 cups, 350 °F, 5 km.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n quantities converted.</source>
        <translation>
            <numerusform>%n quantity converted.</numerusform>
            <numerusform>%n quantities converted.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>custom_units</name>
    <message>
        <source>Custom Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 new unit =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The units you added here; choose one to delete it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature scales differ by more than a factor, so a new temperature unit cannot be described here. Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type a name for the new unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A unit name cannot contain the digit 9. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type how many of the chosen unit make one new unit, as a number greater than 0 (for example %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the unit that the new unit is measured in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a unit called &quot;%1&quot; in this panel. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be added: the settings cannot be kept.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added to the %2 lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no custom unit called &quot;%1&quot; in this panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted: the settings cannot be kept.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted from the %2 lists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>data_folder</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not an ordinary file (a link, a folder or a pipe), so Velmora leaves it alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link, not a lock file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a lock file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an ordinary file, so it is no lock file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>display_log</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1 for reading:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than the display keeps, so only its newest part is shown. The whole file will be kept as %2 before the display is saved over it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 kept before is replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Velmora is saving it and has not finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display holds more than Velmora keeps from one run to the next. Its newest part is saved in %1, and the older lines in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write to file %1:
%2

The file keeps its earlier contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display is saved in %1. %2 Velmora locked the folder instead while it saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>find_unit</name>
    <message>
        <source>Find Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of the unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this unit in its panel of the main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No unit matches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; names units of more than one kind: %2. Choose one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>krunner_runner</name>
    <message>
        <source>Copy the answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in Velmora</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Velmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora keeps its files in the current folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>phrase</name>
    <message>
        <source>distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora knows no unit &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora knows no unit &quot;%1&quot;; did you mean %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 km in miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name a unit after %1, as in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2 or %3: write the one you mean.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put a value before the unit, as in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no value Velmora reads: a value is a number (2.5 or 1,000), a fraction (3/4), a mixed number (1 1/2), feet and inches (5&apos;6&quot;) or a sum (2+3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 measure %2 and %3 %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora has no answer for %1 %2 in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask for a conversion, as in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora reads questions of up to %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large a number for Velmora to hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too small a number for Velmora to hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fuel economy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora knows no ingredient &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora knows no ingredient &quot;%1&quot;; did you mean %2?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save contents of display on exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet+Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Units</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>settings_store</name>
    <message>
        <source>%1 is being changed by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read, so Velmora leaves it as it is:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is a file, not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds a zero byte, so it is no text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A line of it is longer than 1 MiB, more than any setting needs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>text conversion</name>
    <message>
        <source>tsp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tbsp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
            <numerusform>Ounce (Troy)</numerusform>
            <numerusform>Ounces (Troy)</numerusform>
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
            <numerusform>Pound (Troy)</numerusform>
            <numerusform>Pounds (Troy)</numerusform>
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
            <numerusform>Ton (Metric)</numerusform>
            <numerusform>Tons (Metric)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tons(UK)</source>
        <translation>
            <numerusform>Ton (UK)</numerusform>
            <numerusform>Tons (UK)</numerusform>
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
            <numerusform>Barrel (oil)</numerusform>
            <numerusform>Barrels (oil)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Barrels(UK)</source>
        <translation>
            <numerusform>Barrel (UK)</numerusform>
            <numerusform>Barrels (UK)</numerusform>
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
            <numerusform>Gallon (UK)</numerusform>
            <numerusform>Gallons (UK)</numerusform>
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
            <numerusform>Meters³</numerusform>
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
            <numerusform>Ounce (UK)</numerusform>
            <numerusform>Ounces (UK)</numerusform>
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
            <numerusform>Yards³</numerusform>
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
            <numerusform>Fluid ounce</numerusform>
            <numerusform>Fluid ounces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces(UK)</source>
        <comment>fluid ounces (volume)</comment>
        <translation>
            <numerusform>Fluid ounce (UK)</numerusform>
            <numerusform>Fluid ounces (UK)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centiliters</source>
        <translation>
            <numerusform>Centiliter</numerusform>
            <numerusform>Centiliters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deciliters</source>
        <translation>
            <numerusform>Deciliter</numerusform>
            <numerusform>Deciliters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seconds</source>
        <translation>
            <numerusform>Second</numerusform>
            <numerusform>Seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Milliseconds</source>
        <translation>
            <numerusform>Millisecond</numerusform>
            <numerusform>Milliseconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes</source>
        <translation>
            <numerusform>Minute</numerusform>
            <numerusform>Minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours</source>
        <translation>
            <numerusform>Hour</numerusform>
            <numerusform>Hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days</source>
        <translation>
            <numerusform>Day</numerusform>
            <numerusform>Days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Weeks</source>
        <translation>
            <numerusform>Week</numerusform>
            <numerusform>Weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Months</source>
        <translation>
            <numerusform>Month</numerusform>
            <numerusform>Months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Years</source>
        <translation>
            <numerusform>Year</numerusform>
            <numerusform>Years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pascals</source>
        <translation>
            <numerusform>Pascal</numerusform>
            <numerusform>Pascals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hectopascals</source>
        <translation>
            <numerusform>Hectopascal</numerusform>
            <numerusform>Hectopascals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilopascals</source>
        <translation>
            <numerusform>Kilopascal</numerusform>
            <numerusform>Kilopascals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megapascals</source>
        <translation>
            <numerusform>Megapascal</numerusform>
            <numerusform>Megapascals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bars</source>
        <translation>
            <numerusform>Bar</numerusform>
            <numerusform>Bars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Millibars</source>
        <translation>
            <numerusform>Millibar</numerusform>
            <numerusform>Millibars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pounds/inch²</source>
        <translation>
            <numerusform>Pound/inch²</numerusform>
            <numerusform>Pounds/inch²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Atmospheres</source>
        <translation>
            <numerusform>Atmosphere</numerusform>
            <numerusform>Atmospheres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Millimeters of mercury</source>
        <translation>
            <numerusform>Millimeter of mercury</numerusform>
            <numerusform>Millimeters of mercury</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inches of mercury</source>
        <translation>
            <numerusform>Inch of mercury</numerusform>
            <numerusform>Inches of mercury</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Torr</source>
        <translation>
            <numerusform>Torr</numerusform>
            <numerusform>Torr</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Joules</source>
        <translation>
            <numerusform>Joule</numerusform>
            <numerusform>Joules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilojoules</source>
        <translation>
            <numerusform>Kilojoule</numerusform>
            <numerusform>Kilojoules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megajoules</source>
        <translation>
            <numerusform>Megajoule</numerusform>
            <numerusform>Megajoules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Calories</source>
        <translation>
            <numerusform>Calorie</numerusform>
            <numerusform>Calories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilocalories</source>
        <translation>
            <numerusform>Kilocalorie</numerusform>
            <numerusform>Kilocalories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Watt-hours</source>
        <translation>
            <numerusform>Watt-hour</numerusform>
            <numerusform>Watt-hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilowatt-hours</source>
        <translation>
            <numerusform>Kilowatt-hour</numerusform>
            <numerusform>Kilowatt-hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>BTU</source>
        <translation>
            <numerusform>BTU</numerusform>
            <numerusform>BTU</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Watts</source>
        <translation>
            <numerusform>Watt</numerusform>
            <numerusform>Watts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilowatts</source>
        <translation>
            <numerusform>Kilowatt</numerusform>
            <numerusform>Kilowatts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megawatts</source>
        <translation>
            <numerusform>Megawatt</numerusform>
            <numerusform>Megawatts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Horsepower</source>
        <translation>
            <numerusform>Horsepower</numerusform>
            <numerusform>Horsepower</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Metric horsepower</source>
        <translation>
            <numerusform>Metric horsepower</numerusform>
            <numerusform>Metric horsepower</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>BTU/hour</source>
        <translation>
            <numerusform>BTU/hour</numerusform>
            <numerusform>BTU/hour</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Liters/100 km</source>
        <translation>
            <numerusform>Liter/100 km</numerusform>
            <numerusform>Liters/100 km</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers/liter</source>
        <translation>
            <numerusform>Kilometer/liter</numerusform>
            <numerusform>Kilometers/liter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles/gallon</source>
        <translation>
            <numerusform>Mile/gallon</numerusform>
            <numerusform>Miles/gallon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles/gallon (UK)</source>
        <translation>
            <numerusform>Mile/gallon (UK)</numerusform>
            <numerusform>Miles/gallon (UK)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bits</source>
        <translation>
            <numerusform>Bit</numerusform>
            <numerusform>Bits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bytes</source>
        <translation>
            <numerusform>Byte</numerusform>
            <numerusform>Bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilobytes</source>
        <translation>
            <numerusform>Kilobyte</numerusform>
            <numerusform>Kilobytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megabytes</source>
        <translation>
            <numerusform>Megabyte</numerusform>
            <numerusform>Megabytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gigabytes</source>
        <translation>
            <numerusform>Gigabyte</numerusform>
            <numerusform>Gigabytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Terabytes</source>
        <translation>
            <numerusform>Terabyte</numerusform>
            <numerusform>Terabytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Petabytes</source>
        <translation>
            <numerusform>Petabyte</numerusform>
            <numerusform>Petabytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kibibytes</source>
        <translation>
            <numerusform>Kibibyte</numerusform>
            <numerusform>Kibibytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mebibytes</source>
        <translation>
            <numerusform>Mebibyte</numerusform>
            <numerusform>Mebibytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gibibytes</source>
        <translation>
            <numerusform>Gibibyte</numerusform>
            <numerusform>Gibibytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tebibytes</source>
        <translation>
            <numerusform>Tebibyte</numerusform>
            <numerusform>Tebibytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pebibytes</source>
        <translation>
            <numerusform>Pebibyte</numerusform>
            <numerusform>Pebibytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilobits</source>
        <translation>
            <numerusform>Kilobit</numerusform>
            <numerusform>Kilobits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megabits</source>
        <translation>
            <numerusform>Megabit</numerusform>
            <numerusform>Megabits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gigabits</source>
        <translation>
            <numerusform>Gigabit</numerusform>
            <numerusform>Gigabits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Degrees</source>
        <translation>
            <numerusform>Degree</numerusform>
            <numerusform>Degrees</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Radians</source>
        <translation>
            <numerusform>Radian</numerusform>
            <numerusform>Radians</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gradians</source>
        <translation>
            <numerusform>Gradian</numerusform>
            <numerusform>Gradians</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Turns</source>
        <translation>
            <numerusform>Turn</numerusform>
            <numerusform>Turns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Arcminutes</source>
        <translation>
            <numerusform>Arcminute</numerusform>
            <numerusform>Arcminutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Arcseconds</source>
        <translation>
            <numerusform>Arcsecond</numerusform>
            <numerusform>Arcseconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hertz</source>
        <translation>
            <numerusform>Hertz</numerusform>
            <numerusform>Hertz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilohertz</source>
        <translation>
            <numerusform>Kilohertz</numerusform>
            <numerusform>Kilohertz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megahertz</source>
        <translation>
            <numerusform>Megahertz</numerusform>
            <numerusform>Megahertz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gigahertz</source>
        <translation>
            <numerusform>Gigahertz</numerusform>
            <numerusform>Gigahertz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revolutions/minute</source>
        <translation>
            <numerusform>Revolution/minute</numerusform>
            <numerusform>Revolutions/minute</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>unit_box</name>
    <message>
        <source>%1: list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>unit_lists</name>
    <message>
        <source>no unit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>units</name>
    <message>
        <source>Centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furlongs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimeters²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hectares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometers²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimeters²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perches²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rods²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Townships (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yards²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milligrams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ounces(Troy)</source>
        <translation>Ounces (Troy)</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pounds(Troy)</source>
        <translation>Pounds (Troy)</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tons(Metric)</source>
        <translation>Tons (Metric)</translation>
    </message>
    <message>
        <source>Tons(UK)</source>
        <translation>Tons (UK)</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rankine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reaumur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimeters/hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimeters/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimeters/sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet/hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet/sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometers/hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometers/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometers/sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters/hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters/sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles/hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles/sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barrels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barrels(oil)</source>
        <translation>Barrels (oil)</translation>
    </message>
    <message>
        <source>Barrels(UK)</source>
        <translation>Barrels (UK)</translation>
    </message>
    <message>
        <source>Centimeters³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallons(UK)</source>
        <translation>Gallons (UK)</translation>
    </message>
    <message>
        <source>Inches³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meter³</source>
        <translation>Meters³</translation>
    </message>
    <message>
        <source>Milliliters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ounces(UK)</source>
        <translation>Ounces (UK)</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tablespoons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teaspoons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yard³</source>
        <translation>Yards³</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISTANCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AREA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MASS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEMPERATURE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOLUME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angstroms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ounces</source>
        <comment>fluid ounces (volume)</comment>
        <translation>Fluid ounces</translation>
    </message>
    <message>
        <source>Ounces(UK)</source>
        <comment>fluid ounces (volume)</comment>
        <translation>Fluid ounces (UK)</translation>
    </message>
    <message>
        <source>Centiliters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deciliters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pascals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hectopascals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilopascals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megapascals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millibars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pounds/inch²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atmospheres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimeters of mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches of mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilojoules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megajoules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilocalories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watt-hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilowatt-hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilowatts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megawatts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horsepower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric horsepower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTU/hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liters/100 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometers/liter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles/gallon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles/gallon (UK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilobytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megabytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gigabytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terabytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petabytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kibibytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mebibytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gibibytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tebibytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pebibytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilobits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megabits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gigabits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arcminutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arcseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilohertz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megahertz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gigahertz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revolutions/minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRESSURE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENERGY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POWER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel economy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FUEL ECONOMY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FREQUENCY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>update_prompt</name>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora cannot write %1, so it cannot check for a new version now:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version of the program is currently available.
Do you want to download it?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora cannot write %1, so the new version was not downloaded:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new version could not be downloaded. Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signature of the new version could not be downloaded, so it was not started. Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded update is not signed by its maker and was not started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signed description is for another file, so the download was not started; it was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded file does not match its signed description; it was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded setup program is not newer than this version of the program (%1) and was not started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup program %1 could not be started. Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signed description gives the version &quot;%1&quot;, which is no plain version number such as 1.2, so the download was not started; it was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora could not check the signature of the new version, because its signature library (libsodium) could not start on this computer. The download was not started; this is a fault of the installation, not of the download.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora cannot keep its settings:
%1

The options you choose now are lost when Velmora closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It looks like this is the first time you are starting this program. You are strongly encouraged to view a short tutorial. Do you want to do it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is hidden in the unit lists. Show it again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: type a value to see it in every unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 %3 in every unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 in every unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;Velmora %4&lt;/h2&gt;&lt;p&gt;Copyright &amp;copy; %1&lt;/p&gt;&lt;p&gt;Velmora is a unit converter designed specially for non-technical users.  For more free programs like this visit %2&lt;p&gt;If you want to report any bugs or suggest
improvements, please contact me at %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write %1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This text is too long: Velmora reads up to %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora reads numbers, fractions like 3/4, mixed numbers like 1 1/2, feet and inches like 5&apos;6&quot; and sums like 2+3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a value: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is hidden in the unit lists. Settings, Visible Units shows it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display information about the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the value last typed in every unit of its panel (Ctrl+L).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the options, the visible units and find a unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the value beside this button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the display (Ctrl+Z brings it back).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, English value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, metric value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, English unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, metric unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the %1 English value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the %1 metric value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the name of the unit here or choose it from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert &amp;text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert every quantity in a text you type or paste, such as a recipe (Ctrl+T).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora reads numbers, fractions like 3/4, mixed numbers like 1 1/2 and sums like 2+3; feet and inches like 5&apos;6&quot; in the Distance panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This number is too large for Velmora to hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This number is too small for Velmora to hold; write 0 for nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora knows no unit &quot;%1&quot; here: choose one from the list, or type its name or symbol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape brings back %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>visible_units</name>
    <message>
        <source>Visible Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable two way conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p align=&quot;left&quot;&gt;(Use this feature if you, for example, want to convert from miles to feet, or from kilometers to meters.)&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
