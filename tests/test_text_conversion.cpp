// Whole texts converted, quantity by quantity, without any window.

#include "text_conversion.h"
#include "value_entry.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace units;

// Runs whole sentences through TextConverter in four languages and compares each result, character
// by character, with a literal expectation. A row of texts() sets the default locale, installs a
// translator, converts, and then restores both, because the whole process shares them and later
// slots expect US English. Two more slots check where added conversions are marked, and that a
// number inside a text gets the value read_value() gives it. The last one pins down
// everyday_number(), whose rounding shows in the brackets of the expected texts.
class TestTextConversion : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls the slot ending in _data first and then runs its partner once per row, so the
    // two names must stay in step.
    void texts_data();
    void texts();
    void added_conversions_are_marked();
    void reads_every_value_form_as_a_panel_does_data();
    void reads_every_value_form_as_a_panel_does();
    void everyday_numbers_data();
    void everyday_numbers();
};

void TestTextConversion::texts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("converted");

    const QString en = QStringLiteral("en");
    // A volume turned into a weight depends on the ingredient, so its bracket follows the
    // ingredient: 2 cups flour at 125 g a cup gives "flour (250 g)". A plain change of unit stands
    // right behind the unit: 9 inch is 22.86 cm, shown as 22.9 before "pan".
    QTest::newRow("recipe")
        << en << "Bake at 350°F. Mix 2 cups flour and 1 1/2 tsp salt in a 9 inch pan. Walk 5 km.\n"
        << "Bake at 350°F (177 °C). Mix 2 cups flour (250 g) and 1 1/2 tsp salt (9 g) in a "
           "9 inch (22.9 cm) pan. Walk 5 km (3.11 mi).\n";
    // Watts stay as they are, though the kilowatts of a later row become horsepower. 2.1 kg is
    // 4.6297 lb, cut to three digits as 4.63.
    QTest::newRow("spec sheet") << en << "15.6 inch screen, 2.1 kg, 65 W charger"
                                << "15.6 inch (39.6 cm) screen, 2.1 kg (4.63 lb), 65 W charger";
    // Butter is measured out in cups and carries its bracket after the word, while milk goes from
    // one volume to another and carries it after "ml". 200 / 29.5735 gives 6.76 fl oz.
    QTest::newRow("metric to English") << en << "500 g butter, 200 ml milk, 180 °C, 2 m"
                                       << "500 g butter (2.20 cups), 200 ml (6.76 fl oz) milk, "
                                          "180 °C (356 °F), 2 m (6.56 ft)";
    // Both ends of a range or size are converted into one shared unit, and the joining sign is
    // copied: hyphen, x or en dash. 2 and 3 cups are 473.2 and 709.8 ml, hence 473-710.
    QTest::newRow("ranges and sizes")
        << en << "2-3 cups, a 9x13 inch pan, 350–375 °F"
        << "2-3 cups (473-710 ml), a 9x13 inch (22.9x33 cm) pan, 350–375 °F (177–191 °C)";
    // The fraction sign, the sign glued to a whole number and the slash form each have to count in
    // full: 1½ cups is 354.9 ml, where a lone ½ would give 118.
    QTest::newRow("fractions") << en << "½ cup, 1½ cups, 3/4 lb"
                               << "½ cup (118 ml), 1½ cups (355 ml), 3/4 lb (340 g)";
    // Feet and inches are added up before converting: 5'11" is 71 inches, or 1.8034 m. A double
    // quote without feet before it is read as inches.
    QTest::newRow("hyphen, feet and inches") << en << "a 9-inch pan; 5'11\" tall; 12\" pizza"
                                             << "a 9-inch (22.9 cm) pan; 5'11\" (1.80 m) tall; "
                                                "12\" (30.5 cm) pizza";
    // -18 × 9/5 + 32 is -0.4. The minus belongs to the number, and three significant digits make
    // it -0.400.
    QTest::newRow("negative") << en << "at -18 °C"
                              << "at -18 °C (-0.400 °F)";
    // The full stop belongs to the sentence and not to the unit, so the bracket goes in before it.
    QTest::newRow("in at the end") << en << "a pan of 12 in."
                                   << "a pan of 12 in (30.5 cm).";
    // Words that only look like units stay as they are.
    const QString traps = QStringLiteral(
        "I'm in m. A 2 in 1 tool. Room 5 in Block C. Wait 25 minutes. The 21st time, 2nd try. "
        "A4 paper, v1.2, 3 a.m., 5K run, $5 k, 1/2/2024.");
    // One string serves as input and expectation, so a single added bracket or altered blank fails
    // the row.
    QTest::newRow("traps") << en << traps << traps;
    // Line ends, tabs and doubled blanks have to come through untouched, including the carriage
    // return.
    QTest::newRow("nothing to convert") << en << "Nothing here.\r\n\ttabs  and  blanks\n"
                                        << "Nothing here.\r\n\ttabs  and  blanks\n";
    QTest::newRow("empty") << en << ""
                           << "";
    // A comma groups thousands here, and "2,5" is no such group. The row also guards against
    // picking out the "5 kg" behind the comma.
    QTest::newRow("English reads no decimal comma") << en << "2,5 kg"
                                                    << "2,5 kg";

    // Grouped thousands are read whole, in every language.
    QTest::newRow("grouped by blanks")
        << en << "1 500 ft up, 10\u00a0000 km away, 1,500 ft"
        << "1 500 ft (457 m) up, 10\u00a0000 km (6214 mi) away, 1,500 ft (457 m)";
    // Areas and cubic volumes go to the other system, in the unit people there write.
    QTest::newRow("areas and cubic volumes")
        << en << "168 sq ft, 3 sq mi, 2 cu ft, 3 cubic feet, 2 cu yd, 5 square meters, 12 sq in"
        << "168 sq ft (15.6 m²), 3 sq mi (7.77 km²), 2 cu ft (56.6 L), 3 cubic feet (85 L), "
           "2 cu yd (1.53 m³), 5 square meters (53.8 ft²), 12 sq in (77.4 cm²)";
    // The target unit depends on the amount: 2 L goes to cups, 50 L to gallons. 56 cm is 22.05 in,
    // which rounds to 22.0 and loses its zero decimal, while 180 cm is 70.87 in, rounded to 71 in
    // and written 5'11".
    QTest::newRow("metric volumes and sizes")
        << en << "50 Liter, 10 m³, 2 L, 56 cm, 180 cm tall"
        << "50 Liter (13.2 gal), 10 m³ (353 ft³), 2 L (8.45 cups), 56 cm (22 in), "
           "180 cm (5'11\") tall";
    // The two amounts lie on either side of a change of target: 200 ml is still given in fluid
    // ounces, 250 ml already in cups (250 / 236.588 = 1.06).
    QTest::newRow("centilitres and decilitres") << en << "Add 25 cl wine and 2 dl cream."
                                                << "Add 25 cl (1.06 cups) wine and 2 dl "
                                                   "(6.76 fl oz) cream.";
    // A lone scale letter is a temperature only where the words around speak of one.
    QTest::newRow("labels") << en << "Seat 14C, gate 22F, apartment 5C, row 3F."
                            << "Seat 14C, gate 22F, apartment 5C, row 3F.";
    // The counterpart to the labels row: the same bare C counts as Celsius once an oven is
    // mentioned.
    QTest::newRow("scale letter in an oven") << en << "Heat the oven to 180 C."
                                             << "Heat the oven to 180 C (356 °F).";
    // Each end of a range is rounded by itself to three digits, so decimals may differ: 45 °F is
    // 7.22 °C and 60 °F is 15.6 °C. Degrees without a scale, as in an angle, stay.
    QTest::newRow("temperatures in words")
        << en << "Preheat to 425 degrees F, or 425 ° F. Keep at 45 to 60 °F. A 45 degrees angle."
        << "Preheat to 425 degrees F (218 °C), or 425 ° F (218 °C). Keep at 45 to 60 °F "
           "(7.22 to 15.6 °C). A 45 degrees angle.";
    // Two amounts merge when the second is less than one of the first unit: 7 lb 6 oz is 7.375 lb,
    // or 3.35 kg. 20 oz is more than the 16 in a pound, so "3 lb 20 oz" stays two amounts with a
    // bracket each.
    QTest::newRow("compound amounts")
        << en << "He weighed 7 lb 6 oz and is 5 ft 11 in tall; 2 kg 300 g; 3 lb 20 oz."
        << "He weighed 7 lb 6 oz (3.35 kg) and is 5 ft 11 in (1.80 m) tall; 2 kg 300 g (5.07 lb); "
           "3 lb (1.36 kg) 20 oz (567 g).";
    // In a size joined by x, the foot mark belongs to the last number alone, so 8'6" (102 inches,
    // 2.59 m) is converted and 2x4 is not. A slash parts two heights, and the apostrophe in "90's"
    // is no foot mark.
    QTest::newRow("feet after a size's x or a slash")
        << en << "A 2x4x8'6\" board; 6'1\"/5'11\" twins; the 90's."
        << "A 2x4x8'6\" (2.59 m) board; 6'1\" (1.85 m)/5'11\" (1.80 m) twins; the 90's.";
    // The joining word is repeated in the bracket. Both ends share a unit, here litres once the
    // amounts pass 1000 ml: 5 cups is 1183 ml, written 1.18.
    QTest::newRow("ranges in words") << en << "2 to 3 cups, 5 or 6 cups"
                                     << "2 to 3 cups (473 to 710 ml), 5 or 6 cups (1.18 or 1.42 L)";
    // Tyres, cars and engines go to the other system; time, data, angles and frequencies stay.
    QTest::newRow("pressure, consumption, power")
        << en
        << "Tire pressure 35 psi, 30 mpg. 2.2 bar, 6.5 L/100 km, 150 hp, 110 kW, 100 PS. "
           "2 bars of soap. Takes 5 min, 2 GB, 90 degrees, 50 Hz."
        << "Tire pressure 35 psi (2.41 bar), 30 mpg (7.84 L/100 km). 2.2 bar (31.9 psi), "
           "6.5 L/100 km (36.2 mpg), 150 hp (112 kW), 110 kW (148 hp), 100 PS (98.6 hp). "
           "2 bars of soap. Takes 5 min, 2 GB, 90 degrees, 50 Hz.";
    // Ingredients: a volume weighed, a weight measured out; liquids and traps as they were.
    QTest::newRow("recipe with ingredients")
        << en
        << "Whisk 2 1/4 cups all-purpose flour with 1 cup sugar. Add 1 cup milk, 2 eggs, a pinch "
           "of salt, 1 tsp salt and 1/2 cup of chopped walnuts."
        << "Whisk 2 1/4 cups all-purpose flour (281 g) with 1 cup sugar (200 g). Add 1 cup "
           "(237 ml) milk, 2 eggs, a pinch of salt, 1 tsp salt (6 g) and 1/2 cup of chopped "
           "walnuts (58.5 g).";
    // Weights become cups or spoons depending on size: 250 g of flour is 2 cups, but 100 g of
    // sugar, half a cup, is given as 8 spoons of 12.5 g. Brackets use the decimal comma.
    QTest::newRow("German recipe")
        << "de"
        << "250 g Mehl, 100 g Zucker, 200 ml Milch, 2 Eier, eine Prise Salz"
        << "250 g Mehl (2 Tassen), 100 g Zucker (8 EL), 200 ml (6,76 fl oz) Milch, 2 Eier, "
           "eine Prise Salz";
    // "de" may stand between measure and ingredient. The eggs have a number but no unit, so they
    // stay.
    QTest::newRow("French recipe") << "fr"
                                   << "250 g de farine, 1 cuillère à soupe de sucre, 3 œufs"
                                   << "250 g de farine (2 tasses), 1 cuillère à soupe de sucre "
                                      "(12,5 g), 3 œufs";
    // The pinch stays although a digit stands before it, unlike the spelled-out pinch of the
    // German row.
    QTest::newRow("Spanish recipe") << "es"
                                    << "250 g de harina, 2 tazas de azúcar, 1 pizca de sal"
                                    << "250 g de harina (2 tazas), 2 tazas de azúcar (400 g), "
                                       "1 pizca de sal";
    // Converting the last term alone would put 59.1 ml behind a sum that means far more, so the
    // whole expression is left alone.
    QTest::newRow("a sum is not its last term") << en << "2 1/2 + 1/4 cups"
                                                << "2 1/2 + 1/4 cups";
    // Things with numbers that are no amounts.
    const QString more_traps = QStringLiteral(
        "Version 2.3.1, on 12/25/2024 at 10:30, costs $5.99 or 5,99 EUR. Model X5 in 2 in 1. "
        "Call 555-1234. Flight LH400, 5K run, 3D, 4G, 90s music.");
    QTest::newRow("more traps") << en << more_traps << more_traps;

    // A point before three digits groups thousands: 2.345 m is 2345 m, or 7694 ft, not 7.69 ft.
    // "Grad" needs a word such as "Ofen" nearby to count as a temperature, so the angle at the end
    // stays.
    QTest::newRow("German grouping, spoons, degrees")
        << "de"
        << "2.345 m, 1.500 m, 2 bis 3 Tassen, Den Ofen auf 180 Grad vorheizen. 3 Quadratmeter, "
           "20 qm, 2 Kubikmeter, 2 EL Zucker, 1 TL Salz, 1 cup, 90 Grad Winkel"
        << "2.345 m (7694 ft), 1.500 m (4921 ft), 2 bis 3 Tassen (473 bis 710 ml), Den Ofen auf "
           "180 Grad (356 °F) vorheizen. 3 Quadratmeter (32,3 ft²), 20 qm (215 ft²), "
           "2 Kubikmeter (70,6 ft³), 2 EL Zucker (25 g), 1 TL Salz (6 g), 1 cup (237 ml), "
           "90 Grad Winkel";
    // Small volumes go to teaspoons: 5 / 4.929 is 1.01.
    QTest::newRow("German kitchen measures") << "de"
                                             << "250 ml Milch, 5 ml"
                                             << "250 ml (1,06 Tassen) Milch, 5 ml (1,01 TL)";
    // The narrow no-break space and the plain blank both group digits. The same 2500 g becomes 20
    // cups when flour follows (2500 / 125) and 5.51 lb when nothing does.
    QTest::newRow("French grouping, spoons, degrees")
        << "fr"
        << "2\u202f500 g de farine, 2 500 g, 2 c. à soupe, 1 c. à café, de 180 à 200 °C, "
           "four à 180 degrés, 5 mètres carrés, 250 ml"
        << "2\u202f500 g de farine (20 tasses), 2 500 g (5,51 lb), 2 c. à soupe (29,6 ml), "
           "1 c. à café (4,93 ml), de 180 à 200 °C (356 à 392 °F), four à 180 degrés (356 °F), "
           "5 mètres carrés (53,8 ft²), 250 ml (1,06 tasses)";
    // "a" joins a range only between two numbers: "2 a 3 tazas" is one, "hornear a 180 grados" is
    // a single temperature.
    QTest::newRow("Spanish grouping, spoons, degrees")
        << "es"
        << "2.345 m, 2 cucharadas, 1 cucharadita, hornear a 180 grados, 5 metros cuadrados, "
           "2 a 3 tazas, 250 ml"
        << "2.345 m (7694 ft), 2 cucharadas (29,6 ml), 1 cucharadita (4,93 ml), hornear a "
           "180 grados (356 °F), 5 metros cuadrados (53,8 ft²), 2 a 3 tazas (473 a 710 ml), "
           "250 ml (1,06 tazas)";

    // The comma is the decimal mark here, so 2,5 kg is 2500 g and gives 20 cups, where the English
    // row leaves the same digits alone.
    QTest::newRow("German")
        << "de"
        << "2,5 kg Mehl, 500 g Zucker, 180 °C, 3 Meilen"
        << "2,5 kg Mehl (20 Tassen), 500 g Zucker (2,50 Tassen), 180 °C (356 °F), "
           "3 Meilen (4,83 km)";
    QTest::newRow("French") << "fr"
                            << "Cuire à 180 °C, 250 g de farine"
                            << "Cuire à 180 °C (356 °F), 250 g de farine (2 tasses)";
    QTest::newRow("Spanish") << "es"
                             << "2 tazas de harina, 5 km"
                             << "2 tazas de harina (250 g), 5 km (3,11 mi)";
}

void TestTextConversion::texts() {
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, converted);
    QLocale::setDefault(QLocale(language));
    QTranslator translator;
    // English needs its compiled file as well. A file that does not load fails the row before
    // anything is converted.
    QVERIFY(translator.load(QStringLiteral(VELMORA_QM_DIR "/velmora_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    const ConvertedText result = TextConverter().convert(text);
    // Translator and locale are put back before the comparison, because QCOMPARE leaves the
    // function when it fails and would carry this row's language into the next test.
    QCoreApplication::removeTranslator(&translator);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(result.text, converted);
}

// Sets no language itself: the decimal points expected here rest on the default locale that
// texts() leaves behind.
void TestTextConversion::added_conversions_are_marked() {
    const ConvertedText result = TextConverter().convert(u"Walk 5 km, then 2 mi.");
    QCOMPARE(result.text, QStringLiteral("Walk 5 km (3.11 mi), then 2 mi (3.22 km)."));
    QCOMPARE(result.added.size(), std::size_t(2));
    QStringList marked;
    for (const AddedConversion &added : result.added)
        marked << result.text.mid(added.start, added.length);
    // Start and length count in the converted text, not in the input, and cover the brackets but
    // not the blank before them: the first span starts at 10 and is 9 long.
    QCOMPARE(marked, QStringList({QStringLiteral("(3.11 mi)"), QStringLiteral("(3.22 km)")}));
}

// Every form of number a panel or a phrase reads, in each language, is read to the same value in
// a text: the conversion written after "<value> °F" is that value's. Only "2.500" where the
// comma is the decimal mark differs: a panel asks, a text is read as its language writes it.
void TestTextConversion::reads_every_value_form_as_a_panel_does_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("value");
    const QStringList shared = {"5",      "1 500",   "1\u00a0500", "3/4", "2 1/4",
                                "\u00bd", "1\u00bd", "1 \u00be",   "-18", "1\u202f000\u202f000"};
    const QStringList point = {"2.5", "1,500", "1,500.25", "0.125"};
    const QStringList comma = {"2,5", "1.500", "1.500,25", "0,125", "2.345"};
    for (const char *const language : {"en", "de", "fr", "es"}) {
        QStringList forms = shared;
        forms += QLatin1String(language) == QLatin1String("en") ? point : comma;
        // French drops the three forms that group by points and keeps 2,5 and 0,125, which leaves
        // it 12 forms against 15 for German and Spanish and 14 for English.
        if (QLatin1String(language) == QLatin1String("fr"))
            forms.removeAll(QStringLiteral("1.500")), forms.removeAll(QStringLiteral("1.500,25")),
                forms.removeAll(QStringLiteral("2.345"));
        for (const QString &form : forms)
            QTest::addRow("%s %s", language, qPrintable(form))
                << QString::fromLatin1(language) << form;
    }
}

void TestTextConversion::reads_every_value_form_as_a_panel_does() {
    QFETCH(QString, language);
    QFETCH(QString, value);
    QLocale::setDefault(QLocale(language));
    ValueReading reading = read_value(value);
    // For "1.500" a panel cannot tell 1.5 from 1500 and reports the doubt. A text takes the
    // grouped reading, so that one is read again: 1500 °F, shown as 816 °C.
    if (reading.problem == ReadProblem::ambiguous_point)
        reading = read_value(reading.as_grouped);
    const ConvertedText result = TextConverter().convert(value + QStringLiteral(" \u00b0F"));
    // Fetched while the row's language is still the default, since the next line switches back to
    // US English.
    const QChar mark = QLocale().decimalPoint().front();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY2(reading.exact, qPrintable(value));
    // Kept as a fraction until everyday_number() rounds it, so the expectation is rounded just
    // once: 2.5 gives -295/18, written -16.4.
    const Exact celsius = (*reading.exact - 32) * Exact(5, 9);
    QCOMPARE(result.text, value + QStringLiteral(" \u00b0F (") + everyday_number(celsius, mark) +
                              QStringLiteral(" \u00b0C)"));
}

// The rows spell out the rule: three significant digits, whole numbers from a hundred up, and
// decimals dropped when they are all zero. So 1.1023 keeps the zero of 1.10, while 33.02 rounds to
// 33.0 and becomes 33.
void TestTextConversion::everyday_numbers_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("hundreds: whole") << 176.667 << "177";
    QTest::newRow("thousands: whole") << 3106.856 << "3107";
    QTest::newRow("tens") << 22.86 << "22.9";
    QTest::newRow("ones, trailing zero kept") << 1.1023 << "1.10";
    QTest::newRow("decimals all zero") << 33.02 << "33";
    QTest::newRow("below one") << 0.25 << "0.250";
    // Rounding to two decimals carries into a new digit, 10.00, and the zero decimals are then
    // dropped.
    QTest::newRow("rounds up a digit") << 9.9996 << "10";
    QTest::newRow("negative") << -0.4 << "-0.400";
    QTest::newRow("zero") << 0.0 << "0";
}

void TestTextConversion::everyday_numbers() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(everyday_number(value), text);
}

// Creates a QCoreApplication without a window system; installing a translator needs that object.
QTEST_GUILESS_MAIN(TestTextConversion)
#include "test_text_conversion.moc"
