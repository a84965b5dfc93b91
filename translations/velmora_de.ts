<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>all_units_model</name>
    <message>
        <source>The unit the value was typed in</source>
        <translation>Die Einheit, in der der Wert eingegeben wurde</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>%1: the unit the value was typed in</source>
        <translation>%1: die Einheit, in der der Wert eingegeben wurde</translation>
    </message>
    <message>
        <source>%1, typed in</source>
        <translation>%1, eingegeben</translation>
    </message>
</context>
<context>
    <name>all_units_window</name>
    <message>
        <source>All units</source>
        <translation>Alle Einheiten</translation>
    </message>
    <message>
        <source>The value in every unit</source>
        <translation>Der Wert in jeder Einheit</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Ask: 3 bar, 1 h in min, 30 mpg in L/100 km</source>
        <translation>Fragen: 3 bar, 1 h in min, 30 mpg in L/100 km</translation>
    </message>
    <message>
        <source>Ask in a phrase</source>
        <translation>In einem Satz fragen</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
</context>
<context>
    <name>convert_text_window</name>
    <message>
        <source>Convert text</source>
        <translation>Text umrechnen</translation>
    </message>
    <message>
        <source>&amp;Text (type or paste it here):</source>
        <translation>&amp;Text (hier tippen oder einfügen):</translation>
    </message>
    <message>
        <source>Text to convert</source>
        <translation>Umzurechnender Text</translation>
    </message>
    <message>
        <source>C&amp;onverted into the other system:</source>
        <translation>In das andere System u&amp;mgerechnet:</translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation>Umgerechneter Text</translation>
    </message>
    <message>
        <source>The text with each quantity&apos;s conversion added after it, in brackets.</source>
        <translation>Der Text, nach jeder Menge ihre Umrechnung in Klammern.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the converted text.</source>
        <translation>Den umgerechneten Text kopieren.</translation>
    </message>
    <message>
        <source>Type or paste a text with quantities: 2 cups, 350 °F, 5 km.</source>
        <translation>Tippen oder fügen Sie einen Text mit Mengen ein: 250 g, 180 °C, 5 km.</translation>
    </message>
    <message numerus="yes">
        <source>%n quantities converted.</source>
        <translation>
            <numerusform>%n Menge umgerechnet.</numerusform>
            <numerusform>%n Mengen umgerechnet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>custom_units</name>
    <message>
        <source>Custom Units</source>
        <translation>Eigene Einheiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>1 new unit =</source>
        <translation>1 neue Einheit =</translation>
    </message>
    <message>
        <source>Name of the unit:</source>
        <translation>Name der Einheit:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Your units</source>
        <translation>Ihre Einheiten</translation>
    </message>
    <message>
        <source>The units you added here; choose one to delete it.</source>
        <translation>Die Einheiten, die Sie hier hinzugefügt haben; wählen Sie eine aus, um sie zu löschen.</translation>
    </message>
    <message>
        <source>Temperature scales differ by more than a factor, so a new temperature unit cannot be described here. Nothing was added.</source>
        <translation>Temperaturskalen unterscheiden sich um mehr als einen Faktor, daher lässt sich hier keine neue Temperatureinheit beschreiben. Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>Please type a name for the new unit.</source>
        <translation>Bitte geben Sie einen Namen für die neue Einheit ein.</translation>
    </message>
    <message>
        <source>There is already a unit called &quot;%1&quot; in this panel. Please choose another name.</source>
        <translation>In diesem Bereich gibt es bereits eine Einheit namens „%1“. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>A unit name cannot contain the digit 9. Please choose another name.</source>
        <translation>Ein Einheitenname darf die Ziffer 9 nicht enthalten. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Please choose the unit that the new unit is measured in.</source>
        <translation>Bitte wählen Sie die Einheit, in der die neue Einheit gemessen wird.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added to the %2 lists.</source>
        <translation>„%1“ wurde den Listen für %2 hinzugefügt.</translation>
    </message>
    <message>
        <source>There is no custom unit called &quot;%1&quot; in this panel.</source>
        <translation>In diesem Bereich gibt es keine eigene Einheit namens „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted from the %2 lists.</source>
        <translation>„%1“ wurde aus den Listen für %2 gelöscht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be added: the settings cannot be kept.
%2</source>
        <translation>„%1“ konnte nicht hinzugefügt werden: Die Einstellungen können nicht gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted: the settings cannot be kept.
%2</source>
        <translation>„%1“ konnte nicht gelöscht werden: Die Einstellungen können nicht gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>Please type how many of the chosen unit make one new unit, as a number greater than 0 (for example %1).</source>
        <translation>Bitte geben Sie als Zahl größer als 0 an, wie viel von der gewählten Einheit eine neue Einheit ergibt (zum Beispiel %1).</translation>
    </message>
</context>
<context>
    <name>data_folder</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be entered.</source>
        <translation>Auf den Ordner %1 kann nicht zugegriffen werden.</translation>
    </message>
    <message>
        <source>It is not an ordinary file (a link, a folder or a pipe), so Velmora leaves it alone.</source>
        <translation>Es ist keine gewöhnliche Datei (eine Verknüpfung, ein Ordner oder eine Pipe), daher lässt Velmora sie unangetastet.</translation>
    </message>
    <message>
        <source>%1 is a link, not a lock file.</source>
        <translation>%1 ist ein Verweis, keine Sperrdatei.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a lock file.</source>
        <translation>%1 ist ein Ordner, keine Sperrdatei.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file, so it is no lock file.</source>
        <translation>%1 ist keine gewöhnliche Datei und daher keine Sperrdatei.</translation>
    </message>
</context>
<context>
    <name>display_log</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not open %1 for reading:
%2</source>
        <translation>%1 konnte nicht zum Lesen geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>%1 is larger than the display keeps, so only its newest part is shown. The whole file will be kept as %2 before the display is saved over it.</source>
        <translation>%1 ist größer, als die Anzeige fasst, daher wird nur der neueste Teil gezeigt. Die ganze Datei wird als %2 aufbewahrt, bevor die Anzeige darüber gespeichert wird.</translation>
    </message>
    <message>
        <source>The %1 kept before is replaced.</source>
        <translation>Die zuvor aufbewahrte Datei %1 wird dabei ersetzt.</translation>
    </message>
    <message>
        <source>Maximum Limit</source>
        <translation>Höchstgrenze erreicht</translation>
    </message>
    <message>
        <source>The display holds more than Velmora keeps from one run to the next. Its newest part is saved in %1, and the older lines in %2.</source>
        <translation>Die Anzeige enthält mehr, als Velmora von einem Start zum nächsten aufbewahrt. Ihr neuester Teil wird in %1 gespeichert, die älteren Zeilen in %2.</translation>
    </message>
    <message>
        <source>Could not write to file %1:
%2

The file keeps its earlier contents.</source>
        <translation>In die Datei %1 konnte nicht geschrieben werden:
%2

Die Datei behält ihren bisherigen Inhalt.</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
    <message>
        <source>Another Velmora is saving it and has not finished.</source>
        <translation>Ein anderes Velmora speichert sie gerade und ist noch nicht fertig.</translation>
    </message>
    <message>
        <source>Display saved</source>
        <translation>Anzeige gespeichert</translation>
    </message>
    <message>
        <source>The display is saved in %1. %2 Velmora locked the folder instead while it saved.</source>
        <translation>Die Anzeige ist in %1 gespeichert. %2 Velmora hat beim Speichern stattdessen den Ordner gesperrt.</translation>
    </message>
</context>
<context>
    <name>find_unit</name>
    <message>
        <source>Find Unit</source>
        <translation>Einheit suchen</translation>
    </message>
    <message>
        <source>Enter the name of the unit:</source>
        <translation>Name der Einheit eingeben:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No unit matches.</source>
        <translation>Keine passende Einheit.</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Show this unit in its panel of the main window.</source>
        <translation>Zeigt diese Einheit in ihrem Bereich im Hauptfenster.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names units of more than one kind: %2. Choose one.</source>
        <translation>„%1“ benennt Einheiten mehrerer Arten: %2. Wählen Sie eine aus.</translation>
    </message>
</context>
<context>
    <name>krunner_runner</name>
    <message>
        <source>Copy the answer</source>
        <translation>Antwort kopieren</translation>
    </message>
    <message>
        <source>Open in Velmora</source>
        <translation>In Velmora öffnen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Velmora keeps its files in the current folder.</source>
        <translation>Velmora legt seine Dateien im aktuellen Ordner ab.</translation>
    </message>
</context>
<context>
    <name>phrase</name>
    <message>
        <source>distance</source>
        <translation>die Länge</translation>
    </message>
    <message>
        <source>area</source>
        <translation>die Fläche</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>die Masse</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>die Temperatur</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>die Geschwindigkeit</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>das Volumen</translation>
    </message>
    <message>
        <source>Velmora knows no unit &quot;%1&quot;.</source>
        <translation>Velmora kennt keine Einheit „%1“.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Velmora knows no unit &quot;%1&quot;; did you mean %2?</source>
        <translation>Velmora kennt keine Einheit „%1“; meinten Sie %2?</translation>
    </message>
    <message>
        <source>5 km in miles</source>
        <translation>5 km in Meilen</translation>
    </message>
    <message>
        <source>Name a unit after %1, as in %2.</source>
        <translation>Nennen Sie nach %1 eine Einheit, wie in %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2 or %3: write the one you mean.</source>
        <translation>„%1“ könnte %2 oder %3 sein: Schreiben Sie, was Sie meinen.</translation>
    </message>
    <message>
        <source>Put a value before the unit, as in %1.</source>
        <translation>Schreiben Sie einen Wert vor die Einheit, wie in %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no value Velmora reads: a value is a number (2.5 or 1,000), a fraction (3/4), a mixed number (1 1/2), feet and inches (5&apos;6&quot;) or a sum (2+3).</source>
        <translation>„%1“ ist kein Wert, den Velmora liest: Ein Wert ist eine Zahl (2,5 oder 1.000), ein Bruch (3/4), eine gemischte Zahl (1 1/2), Fuß und Zoll (5&apos;6&quot;) oder eine Summe (2+3).</translation>
    </message>
    <message>
        <source>%1 measure %2 and %3 %4.</source>
        <translation>%1 messen %2 und %3 %4.</translation>
    </message>
    <message>
        <source>Velmora has no answer for %1 %2 in %3.</source>
        <translation>Velmora hat keine Antwort für %1 %2 in %3.</translation>
    </message>
    <message>
        <source>Ask for a conversion, as in %1.</source>
        <translation>Fragen Sie nach einer Umrechnung, wie in %1.</translation>
    </message>
    <message>
        <source>Velmora reads questions of up to %1 characters.</source>
        <translation>Velmora liest Fragen mit bis zu %1 Zeichen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large a number for Velmora to hold.</source>
        <translation>„%1“ ist eine zu große Zahl für Velmora.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too small a number for Velmora to hold.</source>
        <translation>„%1“ ist eine zu kleine Zahl für Velmora.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>die Zeit</translation>
    </message>
    <message>
        <source>pressure</source>
        <translation>den Druck</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>die Energie</translation>
    </message>
    <message>
        <source>power</source>
        <translation>die Leistung</translation>
    </message>
    <message>
        <source>fuel economy</source>
        <translation>den Kraftstoffverbrauch</translation>
    </message>
    <message>
        <source>data</source>
        <translation>die Datenmenge</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>den Winkel</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>die Frequenz</translation>
    </message>
    <message>
        <source>Velmora knows no ingredient &quot;%1&quot;.</source>
        <translation>Velmora kennt keine Zutat „%1“.</translation>
    </message>
    <message>
        <source>Velmora knows no ingredient &quot;%1&quot;; did you mean %2?</source>
        <translation>Velmora kennt keine Zutat „%1“; meinten Sie %2?</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Save contents of display on exit.</source>
        <translation>Inhalt der Anzeige beim Beenden speichern.</translation>
    </message>
    <message>
        <source>Feet+Inches</source>
        <translation>Fuß+Zoll</translation>
    </message>
    <message>
        <source>Inches as:</source>
        <translation>Zoll als:</translation>
    </message>
    <message>
        <source>decimals</source>
        <translation>Dezimalzahl</translation>
    </message>
    <message>
        <source>Visible Units</source>
        <translation>Sichtbare Einheiten</translation>
    </message>
    <message>
        <source>Find Unit</source>
        <translation>Einheit suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Custom Units</source>
        <translation>Eigene Einheiten</translation>
    </message>
</context>
<context>
    <name>settings_store</name>
    <message>
        <source>%1: %2 is a file, not a folder.</source>
        <translation>%1: %2 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>%1: the file is read-only.</source>
        <translation>%1: Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1: the file cannot be written.</source>
        <translation>%1: Die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 is being changed by another program.</source>
        <translation>%1 wird gerade von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>%1 cannot be read, so Velmora leaves it as it is:
%2</source>
        <translation>%1 kann nicht gelesen werden, daher lässt Velmora die Datei unverändert:
%2</translation>
    </message>
    <message>
        <source>It holds a zero byte, so it is no text file.</source>
        <translation>Sie enthält ein Nullbyte und ist daher keine Textdatei.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation>Sie ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>A line of it is longer than 1 MiB, more than any setting needs.</source>
        <translation>Eine Zeile darin ist länger als 1 MiB, mehr als jede Einstellung braucht.</translation>
    </message>
</context>
<context>
    <name>text conversion</name>
    <message>
        <source>tsp</source>
        <translation>TL</translation>
    </message>
    <message>
        <source>tbsp</source>
        <translation>EL</translation>
    </message>
    <message>
        <source>cups</source>
        <translation>Tassen</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>Tasse</translation>
    </message>
</context>
<context>
    <name>unit lines</name>
    <message numerus="yes">
        <source>Centimeters</source>
        <translation>
            <numerusform>Zentimeter</numerusform>
            <numerusform>Zentimeter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decimeters</source>
        <translation>
            <numerusform>Dezimeter</numerusform>
            <numerusform>Dezimeter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet</source>
        <translation>
            <numerusform>Fuß</numerusform>
            <numerusform>Fuß</numerusform>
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
            <numerusform>Zoll</numerusform>
            <numerusform>Zoll</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers</source>
        <translation>
            <numerusform>Kilometer</numerusform>
            <numerusform>Kilometer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meters</source>
        <translation>
            <numerusform>Meter</numerusform>
            <numerusform>Meter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles</source>
        <translation>
            <numerusform>Meile</numerusform>
            <numerusform>Meilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Millimeters</source>
        <translation>
            <numerusform>Millimeter</numerusform>
            <numerusform>Millimeter</numerusform>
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
            <numerusform>Zentimeter²</numerusform>
            <numerusform>Zentimeter²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet²</source>
        <translation>
            <numerusform>Fuß²</numerusform>
            <numerusform>Fuß²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hectares</source>
        <translation>
            <numerusform>Hektar</numerusform>
            <numerusform>Hektar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inches²</source>
        <translation>
            <numerusform>Zoll²</numerusform>
            <numerusform>Zoll²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers²</source>
        <translation>
            <numerusform>Kilometer²</numerusform>
            <numerusform>Kilometer²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meters²</source>
        <translation>
            <numerusform>Meter²</numerusform>
            <numerusform>Meter²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles²</source>
        <translation>
            <numerusform>Meile²</numerusform>
            <numerusform>Meilen²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Millimeters²</source>
        <translation>
            <numerusform>Millimeter²</numerusform>
            <numerusform>Millimeter²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Perches²</source>
        <translation>
            <numerusform>Perch²</numerusform>
            <numerusform>Perches²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rods²</source>
        <translation>
            <numerusform>Rute²</numerusform>
            <numerusform>Ruten²</numerusform>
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
            <numerusform>Sektion</numerusform>
            <numerusform>Sektionen</numerusform>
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
            <numerusform>Karat</numerusform>
            <numerusform>Karat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grains</source>
        <translation>
            <numerusform>Gran</numerusform>
            <numerusform>Gran</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grams</source>
        <translation>
            <numerusform>Gramm</numerusform>
            <numerusform>Gramm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilograms</source>
        <translation>
            <numerusform>Kilogramm</numerusform>
            <numerusform>Kilogramm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Milligrams</source>
        <translation>
            <numerusform>Milligramm</numerusform>
            <numerusform>Milligramm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces</source>
        <translation>
            <numerusform>Unze</numerusform>
            <numerusform>Unzen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces(Troy)</source>
        <translation>
            <numerusform>Feinunze</numerusform>
            <numerusform>Feinunzen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pounds</source>
        <translation>
            <numerusform>Pfund</numerusform>
            <numerusform>Pfund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pounds(Troy)</source>
        <translation>
            <numerusform>Troy-Pfund</numerusform>
            <numerusform>Troy-Pfund</numerusform>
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
            <numerusform>US-Tonne</numerusform>
            <numerusform>US-Tonnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tons(Metric)</source>
        <translation>
            <numerusform>Tonne</numerusform>
            <numerusform>Tonnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tons(UK)</source>
        <translation>
            <numerusform>UK-Tonne</numerusform>
            <numerusform>UK-Tonnen</numerusform>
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
            <numerusform>Réaumur</numerusform>
            <numerusform>Réaumur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>C</source>
        <translation>
            <numerusform>Lichtgeschwindigkeit</numerusform>
            <numerusform>Lichtgeschwindigkeit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centimeters/hour</source>
        <translation>
            <numerusform>Zentimeter/Stunde</numerusform>
            <numerusform>Zentimeter/Stunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centimeters/min</source>
        <translation>
            <numerusform>Zentimeter/Min.</numerusform>
            <numerusform>Zentimeter/Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centimeters/sec</source>
        <translation>
            <numerusform>Zentimeter/Sek.</numerusform>
            <numerusform>Zentimeter/Sek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet/hour</source>
        <translation>
            <numerusform>Fuß/Stunde</numerusform>
            <numerusform>Fuß/Stunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet/min</source>
        <translation>
            <numerusform>Fuß/Min.</numerusform>
            <numerusform>Fuß/Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet/second</source>
        <translation>
            <numerusform>Fuß/Sekunde</numerusform>
            <numerusform>Fuß/Sekunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers/hour</source>
        <translation>
            <numerusform>Kilometer/Stunde</numerusform>
            <numerusform>Kilometer/Stunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers/min</source>
        <translation>
            <numerusform>Kilometer/Min.</numerusform>
            <numerusform>Kilometer/Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers/sec</source>
        <translation>
            <numerusform>Kilometer/Sek.</numerusform>
            <numerusform>Kilometer/Sek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Knots</source>
        <translation>
            <numerusform>Knoten</numerusform>
            <numerusform>Knoten</numerusform>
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
            <numerusform>Meter/Stunde</numerusform>
            <numerusform>Meter/Stunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meters/min</source>
        <translation>
            <numerusform>Meter/Min.</numerusform>
            <numerusform>Meter/Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meters/second</source>
        <translation>
            <numerusform>Meter/Sekunde</numerusform>
            <numerusform>Meter/Sekunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles/hour</source>
        <translation>
            <numerusform>Meile/Stunde</numerusform>
            <numerusform>Meilen/Stunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles/min</source>
        <translation>
            <numerusform>Meile/Min.</numerusform>
            <numerusform>Meilen/Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles/sec</source>
        <translation>
            <numerusform>Meile/Sek.</numerusform>
            <numerusform>Meilen/Sek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Barrels</source>
        <translation>
            <numerusform>Barrel</numerusform>
            <numerusform>Barrel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Barrels(oil)</source>
        <translation>
            <numerusform>Barrel (Öl)</numerusform>
            <numerusform>Barrel (Öl)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Barrels(UK)</source>
        <translation>
            <numerusform>Barrel (UK)</numerusform>
            <numerusform>Barrel (UK)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centimeters³</source>
        <translation>
            <numerusform>Zentimeter³</numerusform>
            <numerusform>Zentimeter³</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cups</source>
        <translation>
            <numerusform>Tasse</numerusform>
            <numerusform>Tassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Feet³</source>
        <translation>
            <numerusform>Fuß³</numerusform>
            <numerusform>Fuß³</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gallons</source>
        <translation>
            <numerusform>Gallone</numerusform>
            <numerusform>Gallonen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gallons(UK)</source>
        <translation>
            <numerusform>Gallone (UK)</numerusform>
            <numerusform>Gallonen (UK)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inches³</source>
        <translation>
            <numerusform>Zoll³</numerusform>
            <numerusform>Zoll³</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Liters</source>
        <translation>
            <numerusform>Liter</numerusform>
            <numerusform>Liter</numerusform>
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
            <numerusform>Milliliter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces(UK)</source>
        <translation>
            <numerusform>Unze (UK)</numerusform>
            <numerusform>Unzen (UK)</numerusform>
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
            <numerusform>Ster</numerusform>
            <numerusform>Ster</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tablespoons</source>
        <translation>
            <numerusform>Esslöffel</numerusform>
            <numerusform>Esslöffel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Teaspoons</source>
        <translation>
            <numerusform>Teelöffel</numerusform>
            <numerusform>Teelöffel</numerusform>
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
            <numerusform>Ångström</numerusform>
            <numerusform>Ångström</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces</source>
        <comment>fluid ounces (volume)</comment>
        <translation>
            <numerusform>Flüssigunze</numerusform>
            <numerusform>Flüssigunzen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ounces(UK)</source>
        <comment>fluid ounces (volume)</comment>
        <translation>
            <numerusform>Flüssigunze (UK)</numerusform>
            <numerusform>Flüssigunzen (UK)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Centiliters</source>
        <translation>
            <numerusform>Zentiliter</numerusform>
            <numerusform>Zentiliter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deciliters</source>
        <translation>
            <numerusform>Deziliter</numerusform>
            <numerusform>Deziliter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seconds</source>
        <translation>
            <numerusform>Sekunde</numerusform>
            <numerusform>Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Milliseconds</source>
        <translation>
            <numerusform>Millisekunde</numerusform>
            <numerusform>Millisekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes</source>
        <translation>
            <numerusform>Minute</numerusform>
            <numerusform>Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours</source>
        <translation>
            <numerusform>Stunde</numerusform>
            <numerusform>Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days</source>
        <translation>
            <numerusform>Tag</numerusform>
            <numerusform>Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Weeks</source>
        <translation>
            <numerusform>Woche</numerusform>
            <numerusform>Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Months</source>
        <translation>
            <numerusform>Monat</numerusform>
            <numerusform>Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Years</source>
        <translation>
            <numerusform>Jahr</numerusform>
            <numerusform>Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pascals</source>
        <translation>
            <numerusform>Pascal</numerusform>
            <numerusform>Pascal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hectopascals</source>
        <translation>
            <numerusform>Hektopascal</numerusform>
            <numerusform>Hektopascal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilopascals</source>
        <translation>
            <numerusform>Kilopascal</numerusform>
            <numerusform>Kilopascal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megapascals</source>
        <translation>
            <numerusform>Megapascal</numerusform>
            <numerusform>Megapascal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bars</source>
        <translation>
            <numerusform>Bar</numerusform>
            <numerusform>Bar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Millibars</source>
        <translation>
            <numerusform>Millibar</numerusform>
            <numerusform>Millibar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pounds/inch²</source>
        <translation>
            <numerusform>Pfund/Zoll²</numerusform>
            <numerusform>Pfund/Zoll²</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Atmospheres</source>
        <translation>
            <numerusform>Atmosphäre</numerusform>
            <numerusform>Atmosphären</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Millimeters of mercury</source>
        <translation>
            <numerusform>Millimeter Quecksilbersäule</numerusform>
            <numerusform>Millimeter Quecksilbersäule</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inches of mercury</source>
        <translation>
            <numerusform>Zoll Quecksilbersäule</numerusform>
            <numerusform>Zoll Quecksilbersäule</numerusform>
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
            <numerusform>Joule</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilojoules</source>
        <translation>
            <numerusform>Kilojoule</numerusform>
            <numerusform>Kilojoule</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megajoules</source>
        <translation>
            <numerusform>Megajoule</numerusform>
            <numerusform>Megajoule</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Calories</source>
        <translation>
            <numerusform>Kalorie</numerusform>
            <numerusform>Kalorien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilocalories</source>
        <translation>
            <numerusform>Kilokalorie</numerusform>
            <numerusform>Kilokalorien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Watt-hours</source>
        <translation>
            <numerusform>Wattstunde</numerusform>
            <numerusform>Wattstunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilowatt-hours</source>
        <translation>
            <numerusform>Kilowattstunde</numerusform>
            <numerusform>Kilowattstunden</numerusform>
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
            <numerusform>Watt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilowatts</source>
        <translation>
            <numerusform>Kilowatt</numerusform>
            <numerusform>Kilowatt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megawatts</source>
        <translation>
            <numerusform>Megawatt</numerusform>
            <numerusform>Megawatt</numerusform>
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
            <numerusform>Pferdestärke</numerusform>
            <numerusform>Pferdestärken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>BTU/hour</source>
        <translation>
            <numerusform>BTU/Stunde</numerusform>
            <numerusform>BTU/Stunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Liters/100 km</source>
        <translation>
            <numerusform>Liter/100 km</numerusform>
            <numerusform>Liter/100 km</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilometers/liter</source>
        <translation>
            <numerusform>Kilometer/Liter</numerusform>
            <numerusform>Kilometer/Liter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles/gallon</source>
        <translation>
            <numerusform>Meile/Gallone</numerusform>
            <numerusform>Meilen/Gallone</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Miles/gallon (UK)</source>
        <translation>
            <numerusform>Meile/Gallone (UK)</numerusform>
            <numerusform>Meilen/Gallone (UK)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bits</source>
        <translation>
            <numerusform>Bit</numerusform>
            <numerusform>Bit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bytes</source>
        <translation>
            <numerusform>Byte</numerusform>
            <numerusform>Byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilobytes</source>
        <translation>
            <numerusform>Kilobyte</numerusform>
            <numerusform>Kilobyte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megabytes</source>
        <translation>
            <numerusform>Megabyte</numerusform>
            <numerusform>Megabyte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gigabytes</source>
        <translation>
            <numerusform>Gigabyte</numerusform>
            <numerusform>Gigabyte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Terabytes</source>
        <translation>
            <numerusform>Terabyte</numerusform>
            <numerusform>Terabyte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Petabytes</source>
        <translation>
            <numerusform>Petabyte</numerusform>
            <numerusform>Petabyte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kibibytes</source>
        <translation>
            <numerusform>Kibibyte</numerusform>
            <numerusform>Kibibyte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mebibytes</source>
        <translation>
            <numerusform>Mebibyte</numerusform>
            <numerusform>Mebibyte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gibibytes</source>
        <translation>
            <numerusform>Gibibyte</numerusform>
            <numerusform>Gibibyte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tebibytes</source>
        <translation>
            <numerusform>Tebibyte</numerusform>
            <numerusform>Tebibyte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pebibytes</source>
        <translation>
            <numerusform>Pebibyte</numerusform>
            <numerusform>Pebibyte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kilobits</source>
        <translation>
            <numerusform>Kilobit</numerusform>
            <numerusform>Kilobit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Megabits</source>
        <translation>
            <numerusform>Megabit</numerusform>
            <numerusform>Megabit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gigabits</source>
        <translation>
            <numerusform>Gigabit</numerusform>
            <numerusform>Gigabit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Degrees</source>
        <translation>
            <numerusform>Grad</numerusform>
            <numerusform>Grad</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Radians</source>
        <translation>
            <numerusform>Radiant</numerusform>
            <numerusform>Radiant</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gradians</source>
        <translation>
            <numerusform>Gon</numerusform>
            <numerusform>Gon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Turns</source>
        <translation>
            <numerusform>Umdrehung</numerusform>
            <numerusform>Umdrehungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Arcminutes</source>
        <translation>
            <numerusform>Winkelminute</numerusform>
            <numerusform>Winkelminuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Arcseconds</source>
        <translation>
            <numerusform>Winkelsekunde</numerusform>
            <numerusform>Winkelsekunden</numerusform>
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
            <numerusform>Umdrehung/Minute</numerusform>
            <numerusform>Umdrehungen/Minute</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>unit_box</name>
    <message>
        <source>%1: list</source>
        <translation>%1: Liste</translation>
    </message>
</context>
<context>
    <name>unit_lists</name>
    <message>
        <source>no unit</source>
        <translation>keine Einheit</translation>
    </message>
</context>
<context>
    <name>units</name>
    <message>
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Decimeters</source>
        <translation>Dezimeter</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Furlongs</source>
        <translation>Furlongs</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>Acres</source>
        <translation>Acres</translation>
    </message>
    <message>
        <source>Centimeters²</source>
        <translation>Zentimeter²</translation>
    </message>
    <message>
        <source>Feet²</source>
        <translation>Fuß²</translation>
    </message>
    <message>
        <source>Hectares</source>
        <translation>Hektar</translation>
    </message>
    <message>
        <source>Inches²</source>
        <translation>Zoll²</translation>
    </message>
    <message>
        <source>Kilometers²</source>
        <translation>Kilometer²</translation>
    </message>
    <message>
        <source>Meters²</source>
        <translation>Meter²</translation>
    </message>
    <message>
        <source>Miles²</source>
        <translation>Meilen²</translation>
    </message>
    <message>
        <source>Millimeters²</source>
        <translation>Millimeter²</translation>
    </message>
    <message>
        <source>Perches²</source>
        <translation>Perches²</translation>
    </message>
    <message>
        <source>Rods²</source>
        <translation>Ruten²</translation>
    </message>
    <message>
        <source>Roods</source>
        <translation>Roods</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sektionen</translation>
    </message>
    <message>
        <source>Townships (US)</source>
        <translation>Townships (US)</translation>
    </message>
    <message>
        <source>Yards²</source>
        <translation>Yards²</translation>
    </message>
    <message>
        <source>Carats</source>
        <translation>Karat</translation>
    </message>
    <message>
        <source>Grains</source>
        <translation>Gran</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Milligrams</source>
        <translation>Milligramm</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Unzen</translation>
    </message>
    <message>
        <source>Ounces(Troy)</source>
        <translation>Feinunzen</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>Pounds(Troy)</source>
        <translation>Troy-Pfund</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Stones</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>US-Tonnen</translation>
    </message>
    <message>
        <source>Tons(Metric)</source>
        <translation>Tonnen</translation>
    </message>
    <message>
        <source>Tons(UK)</source>
        <translation>UK-Tonnen</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>Rankine</source>
        <translation>Rankine</translation>
    </message>
    <message>
        <source>Reaumur</source>
        <translation>Réaumur</translation>
    </message>
    <message>
        <source>C</source>
        <translation>Lichtgeschwindigkeit</translation>
    </message>
    <message>
        <source>Centimeters/hour</source>
        <translation>Zentimeter/Stunde</translation>
    </message>
    <message>
        <source>Centimeters/min</source>
        <translation>Zentimeter/Min.</translation>
    </message>
    <message>
        <source>Centimeters/sec</source>
        <translation>Zentimeter/Sek.</translation>
    </message>
    <message>
        <source>Feet/hour</source>
        <translation>Fuß/Stunde</translation>
    </message>
    <message>
        <source>Feet/min</source>
        <translation>Fuß/Min.</translation>
    </message>
    <message>
        <source>Feet/sec</source>
        <translation>Fuß/Sek.</translation>
    </message>
    <message>
        <source>Kilometers/hour</source>
        <translation>Kilometer/Stunde</translation>
    </message>
    <message>
        <source>Kilometers/min</source>
        <translation>Kilometer/Min.</translation>
    </message>
    <message>
        <source>Kilometers/sec</source>
        <translation>Kilometer/Sek.</translation>
    </message>
    <message>
        <source>Knots</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Mach</source>
        <translation>Mach</translation>
    </message>
    <message>
        <source>Meters/hour</source>
        <translation>Meter/Stunde</translation>
    </message>
    <message>
        <source>Meters/min</source>
        <translation>Meter/Min.</translation>
    </message>
    <message>
        <source>Meters/sec</source>
        <translation>Meter/Sek.</translation>
    </message>
    <message>
        <source>Miles/hour</source>
        <translation>Meilen/Stunde</translation>
    </message>
    <message>
        <source>Miles/min</source>
        <translation>Meilen/Min.</translation>
    </message>
    <message>
        <source>Miles/sec</source>
        <translation>Meilen/Sek.</translation>
    </message>
    <message>
        <source>Barrels</source>
        <translation>Barrel</translation>
    </message>
    <message>
        <source>Barrels(oil)</source>
        <translation>Barrel (Öl)</translation>
    </message>
    <message>
        <source>Barrels(UK)</source>
        <translation>Barrel (UK)</translation>
    </message>
    <message>
        <source>Centimeters³</source>
        <translation>Zentimeter³</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Tassen</translation>
    </message>
    <message>
        <source>Feet³</source>
        <translation>Fuß³</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Gallonen</translation>
    </message>
    <message>
        <source>Gallons(UK)</source>
        <translation>Gallonen (UK)</translation>
    </message>
    <message>
        <source>Inches³</source>
        <translation>Zoll³</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Meter³</source>
        <translation>Meter³</translation>
    </message>
    <message>
        <source>Milliliters</source>
        <translation>Milliliter</translation>
    </message>
    <message>
        <source>Ounces(UK)</source>
        <translation>Unzen (UK)</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pints</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Quarts</translation>
    </message>
    <message>
        <source>Steres</source>
        <translation>Ster</translation>
    </message>
    <message>
        <source>Tablespoons</source>
        <translation>Esslöffel</translation>
    </message>
    <message>
        <source>Teaspoons</source>
        <translation>Teelöffel</translation>
    </message>
    <message>
        <source>Yard³</source>
        <translation>Yards³</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Angstroms</source>
        <translation>Ångström</translation>
    </message>
    <message>
        <source>Ounces</source>
        <comment>fluid ounces (volume)</comment>
        <translation>Flüssigunzen</translation>
    </message>
    <message>
        <source>Ounces(UK)</source>
        <comment>fluid ounces (volume)</comment>
        <translation>Flüssigunzen (UK)</translation>
    </message>
    <message>
        <source>DISTANCE</source>
        <translation>LÄNGE</translation>
    </message>
    <message>
        <source>AREA</source>
        <translation>FLÄCHE</translation>
    </message>
    <message>
        <source>MASS</source>
        <translation>GEWICHT</translation>
    </message>
    <message>
        <source>TEMPERATURE</source>
        <translation>TEMPERATUR</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>GESCHWINDIGKEIT</translation>
    </message>
    <message>
        <source>VOLUME</source>
        <translation>VOLUMEN</translation>
    </message>
    <message>
        <source>Centiliters</source>
        <translation>Zentiliter</translation>
    </message>
    <message>
        <source>Deciliters</source>
        <translation>Deziliter</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Pascals</source>
        <translation>Pascal</translation>
    </message>
    <message>
        <source>Hectopascals</source>
        <translation>Hektopascal</translation>
    </message>
    <message>
        <source>Kilopascals</source>
        <translation>Kilopascal</translation>
    </message>
    <message>
        <source>Megapascals</source>
        <translation>Megapascal</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Millibars</source>
        <translation>Millibar</translation>
    </message>
    <message>
        <source>Pounds/inch²</source>
        <translation>Pfund/Zoll²</translation>
    </message>
    <message>
        <source>Atmospheres</source>
        <translation>Atmosphären</translation>
    </message>
    <message>
        <source>Millimeters of mercury</source>
        <translation>Millimeter Quecksilbersäule</translation>
    </message>
    <message>
        <source>Inches of mercury</source>
        <translation>Zoll Quecksilbersäule</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>Torr</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>Joule</translation>
    </message>
    <message>
        <source>Kilojoules</source>
        <translation>Kilojoule</translation>
    </message>
    <message>
        <source>Megajoules</source>
        <translation>Megajoule</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Kalorien</translation>
    </message>
    <message>
        <source>Kilocalories</source>
        <translation>Kilokalorien</translation>
    </message>
    <message>
        <source>Watt-hours</source>
        <translation>Wattstunden</translation>
    </message>
    <message>
        <source>Kilowatt-hours</source>
        <translation>Kilowattstunden</translation>
    </message>
    <message>
        <source>BTU</source>
        <translation>BTU</translation>
    </message>
    <message>
        <source>Watts</source>
        <translation>Watt</translation>
    </message>
    <message>
        <source>Kilowatts</source>
        <translation>Kilowatt</translation>
    </message>
    <message>
        <source>Megawatts</source>
        <translation>Megawatt</translation>
    </message>
    <message>
        <source>Horsepower</source>
        <translation>Horsepower</translation>
    </message>
    <message>
        <source>Metric horsepower</source>
        <translation>Pferdestärken</translation>
    </message>
    <message>
        <source>BTU/hour</source>
        <translation>BTU/Stunde</translation>
    </message>
    <message>
        <source>Liters/100 km</source>
        <translation>Liter/100 km</translation>
    </message>
    <message>
        <source>Kilometers/liter</source>
        <translation>Kilometer/Liter</translation>
    </message>
    <message>
        <source>Miles/gallon</source>
        <translation>Meilen/Gallone</translation>
    </message>
    <message>
        <source>Miles/gallon (UK)</source>
        <translation>Meilen/Gallone (UK)</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Kilobytes</source>
        <translation>Kilobyte</translation>
    </message>
    <message>
        <source>Megabytes</source>
        <translation>Megabyte</translation>
    </message>
    <message>
        <source>Gigabytes</source>
        <translation>Gigabyte</translation>
    </message>
    <message>
        <source>Terabytes</source>
        <translation>Terabyte</translation>
    </message>
    <message>
        <source>Petabytes</source>
        <translation>Petabyte</translation>
    </message>
    <message>
        <source>Kibibytes</source>
        <translation>Kibibyte</translation>
    </message>
    <message>
        <source>Mebibytes</source>
        <translation>Mebibyte</translation>
    </message>
    <message>
        <source>Gibibytes</source>
        <translation>Gibibyte</translation>
    </message>
    <message>
        <source>Tebibytes</source>
        <translation>Tebibyte</translation>
    </message>
    <message>
        <source>Pebibytes</source>
        <translation>Pebibyte</translation>
    </message>
    <message>
        <source>Kilobits</source>
        <translation>Kilobit</translation>
    </message>
    <message>
        <source>Megabits</source>
        <translation>Megabit</translation>
    </message>
    <message>
        <source>Gigabits</source>
        <translation>Gigabit</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiant</translation>
    </message>
    <message>
        <source>Gradians</source>
        <translation>Gon</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Umdrehungen</translation>
    </message>
    <message>
        <source>Arcminutes</source>
        <translation>Winkelminuten</translation>
    </message>
    <message>
        <source>Arcseconds</source>
        <translation>Winkelsekunden</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>Hertz</translation>
    </message>
    <message>
        <source>Kilohertz</source>
        <translation>Kilohertz</translation>
    </message>
    <message>
        <source>Megahertz</source>
        <translation>Megahertz</translation>
    </message>
    <message>
        <source>Gigahertz</source>
        <translation>Gigahertz</translation>
    </message>
    <message>
        <source>Revolutions/minute</source>
        <translation>Umdrehungen/Minute</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>PRESSURE</source>
        <translation>DRUCK</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>ENERGY</source>
        <translation>ENERGIE</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>POWER</source>
        <translation>LEISTUNG</translation>
    </message>
    <message>
        <source>Fuel economy</source>
        <translation>Kraftstoffverbrauch</translation>
    </message>
    <message>
        <source>FUEL ECONOMY</source>
        <translation>KRAFTSTOFFVERBRAUCH</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DATEN</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>WINKEL</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>FREQUENCY</source>
        <translation>FREQUENZ</translation>
    </message>
</context>
<context>
    <name>update_prompt</name>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Velmora cannot write %1, so it cannot check for a new version now:
%2</source>
        <translation>Velmora kann %1 nicht schreiben und daher jetzt nicht nach einer neuen Version suchen:
%2</translation>
    </message>
    <message>
        <source>A new version of the program is currently available.
Do you want to download it?
</source>
        <translation>Eine neue Version des Programms ist verfügbar.
Möchten Sie sie herunterladen?
</translation>
    </message>
    <message>
        <source>Velmora cannot write %1, so the new version was not downloaded:
%2</source>
        <translation>Velmora kann %1 nicht schreiben, daher wurde die neue Version nicht heruntergeladen:
%2</translation>
    </message>
    <message>
        <source>The new version could not be downloaded. Nothing was installed.</source>
        <translation>Die neue Version konnte nicht heruntergeladen werden. Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>The signature of the new version could not be downloaded, so it was not started. Nothing was installed.</source>
        <translation>Die Signatur der neuen Version konnte nicht heruntergeladen werden, daher wurde sie nicht gestartet. Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by its maker and was not started.</source>
        <translation>Die heruntergeladene Aktualisierung ist nicht vom Hersteller signiert und wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>The signed description is for another file, so the download was not started; it was deleted.</source>
        <translation>Die signierte Beschreibung gilt für eine andere Datei, daher wurde der Download nicht gestartet; er wurde gelöscht.</translation>
    </message>
    <message>
        <source>The downloaded file does not match its signed description; it was deleted.</source>
        <translation>Die heruntergeladene Datei entspricht nicht ihrer signierten Beschreibung; sie wurde gelöscht.</translation>
    </message>
    <message>
        <source>The downloaded setup program is not newer than this version of the program (%1) and was not started.</source>
        <translation>Das heruntergeladene Installationsprogramm ist nicht neuer als diese Version des Programms (%1) und wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>The setup program %1 could not be started. Nothing was installed.</source>
        <translation>Das Installationsprogramm %1 konnte nicht gestartet werden. Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>The signed description gives the version &quot;%1&quot;, which is no plain version number such as 1.2, so the download was not started; it was deleted.</source>
        <translation>Die signierte Beschreibung nennt die Version „%1“, die keine einfache Versionsnummer wie 1.2 ist; der Download wurde deshalb nicht gestartet und gelöscht.</translation>
    </message>
    <message>
        <source>Velmora could not check the signature of the new version, because its signature library (libsodium) could not start on this computer. The download was not started; this is a fault of the installation, not of the download.</source>
        <translation>Velmora konnte die Signatur der neuen Version nicht prüfen, weil seine Signaturbibliothek (libsodium) auf diesem Computer nicht starten konnte. Der Download wurde nicht gestartet; das ist ein Fehler der Installation, nicht des Downloads.</translation>
    </message>
</context>
<context>
    <name>velmora</name>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>By %1, %2</source>
        <translation>Von %1, %2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Display information about the program.</source>
        <translation>Informationen über das Programm anzeigen.</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Display help.</source>
        <translation>Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Change the options, the visible units and find a unit.</source>
        <translation>Optionen und sichtbare Einheiten ändern, eine Einheit suchen.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Leave the program.</source>
        <translation>Das Programm beenden.</translation>
    </message>
    <message>
        <source>Type in a number.</source>
        <translation>Geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>Copy the value beside this button.</source>
        <translation>Den Wert neben dieser Schaltfläche kopieren.</translation>
    </message>
    <message>
        <source>Clear the display (Ctrl+Z brings it back).</source>
        <translation>Die Anzeige leeren (Strg+Z holt sie zurück).</translation>
    </message>
    <message>
        <source>Type the name of the unit here or choose it from the list.</source>
        <translation>Geben Sie hier den Namen der Einheit ein oder wählen Sie sie aus der Liste.</translation>
    </message>
    <message>
        <source>%1, English value</source>
        <translation>%1, englischer Wert</translation>
    </message>
    <message>
        <source>%1, metric value</source>
        <translation>%1, metrischer Wert</translation>
    </message>
    <message>
        <source>%1, English unit</source>
        <translation>%1, englische Einheit</translation>
    </message>
    <message>
        <source>%1, metric unit</source>
        <translation>%1, metrische Einheit</translation>
    </message>
    <message>
        <source>Copy the %1 English value</source>
        <translation>Englischen Wert (%1) kopieren</translation>
    </message>
    <message>
        <source>Copy the %1 metric value</source>
        <translation>Metrischen Wert (%1) kopieren</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Umrechnungen</translation>
    </message>
    <message>
        <source>Clear the display</source>
        <translation>Anzeige leeren</translation>
    </message>
    <message>
        <source>Velmora cannot keep its settings:
%1

The options you choose now are lost when Velmora closes.</source>
        <translation>Velmora kann seine Einstellungen nicht speichern:
%1

Die Optionen, die Sie jetzt wählen, gehen verloren, wenn Velmora beendet wird.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>It looks like this is the first time you are starting this program. You are strongly encouraged to view a short tutorial. Do you want to do it now?</source>
        <translation>Es sieht so aus, als starteten Sie dieses Programm zum ersten Mal. Wir empfehlen Ihnen sehr, eine kurze Einführung zu lesen. Möchten Sie das jetzt tun?</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Über Velmora</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Velmora %4&lt;/h2&gt;&lt;p&gt;Copyright &amp;copy; %1&lt;/p&gt;&lt;p&gt;Velmora is a unit converter designed specially for non-technical users.  For more free programs like this visit %2&lt;p&gt;If you want to report any bugs or suggest
improvements, please contact me at %3</source>
        <translation>&lt;h2&gt;Velmora %4&lt;/h2&gt;&lt;p&gt;Copyright &amp;copy; %1&lt;/p&gt;&lt;p&gt;Velmora ist ein Einheitenumrechner, der besonders für Menschen ohne technische Vorkenntnisse gemacht ist. Weitere kostenlose Programme wie dieses finden Sie unter %2&lt;p&gt;Wenn Sie Fehler melden oder Verbesserungen
vorschlagen möchten, schreiben Sie mir bitte an %3</translation>
    </message>
    <message>
        <source>Velmora reads numbers, fractions like 3/4, mixed numbers like 1 1/2, feet and inches like 5&apos;6&quot; and sums like 2+3.</source>
        <translation>Velmora liest Zahlen, Brüche wie 3/4, gemischte Zahlen wie 1 1/2, Fuß und Zoll wie 5&apos;6&quot; und Summen wie 2+3.</translation>
    </message>
    <message>
        <source>Visible Units</source>
        <translation>Sichtbare Einheiten</translation>
    </message>
    <message>
        <source>%1 is hidden in the unit lists. Show it again?</source>
        <translation>%1 ist in den Einheitenlisten ausgeblendet. Wieder anzeigen?</translation>
    </message>
    <message>
        <source>Write %1 or %2</source>
        <translation>Schreiben Sie %1 oder %2</translation>
    </message>
    <message>
        <source>This text is too long: Velmora reads up to %1 characters.</source>
        <translation>Dieser Text ist zu lang: Velmora liest höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>%1 is hidden in the unit lists. Settings, Visible Units shows it again.</source>
        <translation>%1 ist in den Einheitenlisten ausgeblendet. Einstellungen, Sichtbare Einheiten zeigt sie wieder an.</translation>
    </message>
    <message>
        <source>&amp;All units</source>
        <translation>&amp;Alle Einheiten</translation>
    </message>
    <message>
        <source>Show the value last typed in every unit of its panel (Ctrl+L).</source>
        <translation>Den zuletzt eingegebenen Wert in jeder Einheit seines Bereichs zeigen (Strg+L).</translation>
    </message>
    <message>
        <source>%1: type a value to see it in every unit.</source>
        <translation>%1: Geben Sie einen Wert ein, um ihn in jeder Einheit zu sehen.</translation>
    </message>
    <message>
        <source>%1: %2 %3 in every unit</source>
        <translation>%1: %2 %3 in jeder Einheit</translation>
    </message>
    <message>
        <source>%1: %2 in every unit</source>
        <translation>%1: %2 in jeder Einheit</translation>
    </message>
    <message>
        <source>Not a value: %1</source>
        <translation>Kein Wert: %1</translation>
    </message>
    <message>
        <source>Convert &amp;text</source>
        <translation>Text &amp;umrechnen</translation>
    </message>
    <message>
        <source>Convert every quantity in a text you type or paste, such as a recipe (Ctrl+T).</source>
        <translation>Jede Menge in einem getippten oder eingefügten Text umrechnen, etwa in einem Rezept (Strg+T).</translation>
    </message>
    <message>
        <source>Velmora reads numbers, fractions like 3/4, mixed numbers like 1 1/2 and sums like 2+3; feet and inches like 5&apos;6&quot; in the Distance panel.</source>
        <translation>Velmora liest Zahlen, Brüche wie 3/4, gemischte Zahlen wie 1 1/2 und Summen wie 2+3; Fuß und Zoll wie 5&apos;6&quot; im Bereich Länge.</translation>
    </message>
    <message>
        <source>This number is too large for Velmora to hold.</source>
        <translation>Diese Zahl ist zu groß für Velmora.</translation>
    </message>
    <message>
        <source>This number is too small for Velmora to hold; write 0 for nothing.</source>
        <translation>Diese Zahl ist zu klein für Velmora; schreiben Sie 0 für nichts.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Velmora knows no unit &quot;%1&quot; here: choose one from the list, or type its name or symbol.</source>
        <translation>Velmora kennt hier keine Einheit „%1“: Wählen Sie eine aus der Liste, oder geben Sie ihren Namen oder ihr Zeichen ein.</translation>
    </message>
    <message>
        <source>Escape brings back %1.</source>
        <translation>Esc bringt %1 zurück.</translation>
    </message>
</context>
<context>
    <name>visible_units</name>
    <message>
        <source>Visible Units</source>
        <translation>Sichtbare Einheiten</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Enable two way conversion</source>
        <translation>Auch innerhalb eines Systems umrechnen</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;left&quot;&gt;(Use this feature if you, for example, want to convert from miles to feet, or from kilometers to meters.)&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;left&quot;&gt;(Nutzen Sie diese Funktion, wenn Sie zum Beispiel Meilen in Fuß oder Kilometer in Meter umrechnen möchten.)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
