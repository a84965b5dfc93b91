// Whole texts converted, quantity by quantity, without any window.

#include "text_conversion.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace units;

class TestTextConversion : public QObject {
    Q_OBJECT

  private slots:
    void texts_data();
    void texts();
    void added_conversions_are_marked();
    void everyday_numbers_data();
    void everyday_numbers();
};

void TestTextConversion::texts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("converted");

    const QString en = QStringLiteral("en");
    QTest::newRow("recipe")
        << en << "Bake at 350°F. Mix 2 cups flour and 1 1/2 tsp salt in a 9 inch pan. Walk 5 km.\n"
        << "Bake at 350°F (177 °C). Mix 2 cups (473 ml) flour and 1 1/2 tsp (7.39 ml) salt in a "
           "9 inch (22.9 cm) pan. Walk 5 km (3.11 mi).\n";
    QTest::newRow("spec sheet") << en << "15.6 inch screen, 2.1 kg, 65 W charger"
                                << "15.6 inch (39.6 cm) screen, 2.1 kg (4.63 lb), 65 W charger";
    QTest::newRow("metric to English") << en << "500 g butter, 200 ml milk, 180 °C, 2 m"
                                       << "500 g (1.10 lb) butter, 200 ml (6.76 fl oz) milk, "
                                          "180 °C (356 °F), 2 m (6.56 ft)";
    QTest::newRow("ranges and sizes")
        << en << "2-3 cups, a 9x13 inch pan, 350–375 °F"
        << "2-3 cups (473-710 ml), a 9x13 inch (22.9x33 cm) pan, 350–375 °F (177–191 °C)";
    QTest::newRow("fractions") << en << "½ cup, 1½ cups, 3/4 lb"
                               << "½ cup (118 ml), 1½ cups (355 ml), 3/4 lb (340 g)";
    QTest::newRow("hyphen, feet and inches") << en << "a 9-inch pan; 5'11\" tall; 12\" pizza"
                                             << "a 9-inch (22.9 cm) pan; 5'11\" (1.80 m) tall; "
                                                "12\" (30.5 cm) pizza";
    QTest::newRow("negative") << en << "at -18 °C"
                              << "at -18 °C (-0.400 °F)";
    QTest::newRow("in at the end") << en << "a pan of 12 in."
                                   << "a pan of 12 in (30.5 cm).";
    // Words that only look like units stay as they are.
    const QString traps = QStringLiteral(
        "I'm in m. A 2 in 1 tool. Room 5 in Block C. Wait 25 minutes. The 21st time, 2nd try. "
        "A4 paper, v1.2, 3 a.m., 5K run, $5 k, 1/2/2024.");
    QTest::newRow("traps") << en << traps << traps;
    QTest::newRow("nothing to convert") << en << "Nothing here.\r\n\ttabs  and  blanks\n"
                                        << "Nothing here.\r\n\ttabs  and  blanks\n";
    QTest::newRow("empty") << en << ""
                           << "";
    QTest::newRow("English reads no decimal comma") << en << "2,5 kg"
                                                    << "2,5 kg";

    QTest::newRow("German") << "de"
                            << "2,5 kg Mehl, 500 g Zucker, 180 °C, 3 Meilen"
                            << "2,5 kg (5,51 lb) Mehl, 500 g (1,10 lb) Zucker, 180 °C (356 °F), "
                               "3 Meilen (4,83 km)";
    QTest::newRow("French") << "fr"
                            << "Cuire à 180 °C, 250 g de farine"
                            << "Cuire à 180 °C (356 °F), 250 g (8,82 oz) de farine";
    QTest::newRow("Spanish") << "es"
                             << "2 tazas de harina, 5 km"
                             << "2 tazas (473 ml) de harina, 5 km (3,11 mi)";
}

void TestTextConversion::texts() {
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, converted);
    QLocale::setDefault(QLocale(language));
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(VELMORA_QM_DIR "/velmora_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    const ConvertedText result = TextConverter().convert(text);
    QCoreApplication::removeTranslator(&translator);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(result.text, converted);
}

void TestTextConversion::added_conversions_are_marked() {
    const ConvertedText result = TextConverter().convert(u"Walk 5 km, then 2 mi.");
    QCOMPARE(result.text, QStringLiteral("Walk 5 km (3.11 mi), then 2 mi (3.22 km)."));
    QCOMPARE(result.added.size(), std::size_t(2));
    QStringList marked;
    for (const AddedConversion &added : result.added)
        marked << result.text.mid(added.start, added.length);
    QCOMPARE(marked, QStringList({QStringLiteral("(3.11 mi)"), QStringLiteral("(3.22 km)")}));
}

void TestTextConversion::everyday_numbers_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("hundreds: whole") << 176.667 << "177";
    QTest::newRow("thousands: whole") << 3106.856 << "3107";
    QTest::newRow("tens") << 22.86 << "22.9";
    QTest::newRow("ones, trailing zero kept") << 1.1023 << "1.10";
    QTest::newRow("decimals all zero") << 33.02 << "33";
    QTest::newRow("below one") << 0.25 << "0.250";
    QTest::newRow("rounds up a digit") << 9.9996 << "10";
    QTest::newRow("negative") << -0.4 << "-0.400";
    QTest::newRow("zero") << 0.0 << "0";
}

void TestTextConversion::everyday_numbers() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(everyday_number(value), text);
}

QTEST_GUILESS_MAIN(TestTextConversion)
#include "test_text_conversion.moc"
