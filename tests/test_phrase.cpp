// Questions asked in a phrase, in four languages, without any window.

#include "phrase.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRandomGenerator>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace units;

namespace {

// The language's translation (compiled by the build beside the tests) and its numbers.
class InLanguage {
  public:
    // Switches numbers and words together, for as long as the object lives. The tests create it
    // before the reader, so that the reader finds the language already in place.
    explicit InLanguage(const QString &code) {
        QLocale::setDefault(QLocale(code));
        translator_ = std::make_unique<QTranslator>();
        // A missing translation ends the run; otherwise the rows would be compared with
        // untranslated text and fail for a misleading reason. English is loaded like the others.
        if (!translator_->load(QStringLiteral(VELMORA_QM_DIR "/velmora_%1.qm").arg(code)))
            qFatal("No translation for %s", qPrintable(code));
        QCoreApplication::installTranslator(translator_.get());
    }
    // Takes the translator out before the member is destroyed, then sets a fixed locale, so that
    // the next test does not depend on the row that ran last.
    ~InLanguage() {
        QCoreApplication::removeTranslator(translator_.get());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // A copy would uninstall the language at its own end while the first object still counts on
    // it.
    InLanguage(const InLanguage &) = delete;
    InLanguage &operator=(const InLanguage &) = delete;

  private:
    // The application does not take ownership of an installed translator, so it is kept alive
    // here.
    std::unique_ptr<QTranslator> translator_;
};

// A unit that exists in no built-in table: 2 smoots are 2 × 1.7018 = 3.4036 m, expected as 3.40.
PhraseOptions options_with_custom_unit() {
    PhraseOptions options;
    options.custom_units.push_back(
        {Category::Distance, QStringLiteral("smoots"), 1.7018, QStringLiteral("Meters")});
    return options;
}

// Joins all lines of an answer, so a surplus line makes a comparison fail just as a wrong one
// does.
QString lines_of(const PhraseAnswer &answer) {
    QStringList lines;
    for (const PhraseLine &line : answer.lines)
        lines << line.line;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// answers and problems run once per row of their tables, each row in its own language; the other
// four slots set up their language and options themselves.
class TestPhrase : public QObject {
    Q_OBJECT

  private slots:
    void answers_data();
    void answers();
    void problems_data();
    void problems();
    void without_a_target_every_listed_unit();
    void options_of_a_panel_apply();
    void each_answer_names_its_units();
    void any_text_gives_an_answer_or_a_reason();
};

// Each row gives a language, a phrase and the whole line expected. The value comes back as typed,
// while the units come back under their full names in that language.
void TestPhrase::answers_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("line");

    const QString en = QStringLiteral("en");
    QTest::newRow("en: symbols") << en << "5 km in mi"
                                 << "5 Kilometers = 3.11 Miles";
    QTest::newRow("en: no blanks") << en << "5km in mi"
                                   << "5 Kilometers = 3.11 Miles";
    QTest::newRow("en: names, to") << en << "5 kilometres to miles"
                                   << "5 Kilometers = 3.11 Miles";
    // Singular and plural are chosen for each side by the written number: "1" takes Mile, "1.61"
    // takes Kilometers.
    QTest::newRow("en: singular, arrow") << en << "1 mile -> km"
                                         << "1 Mile = 1.61 Kilometers";
    QTest::newRow("en: degree signs, no blank") << en << "72°F to C"
                                                << "72 Fahrenheit = 22.22 Celsius";
    // "c" alone is the speed of light; with a temperature before it, Celsius.
    QTest::newRow("en: any case") << en << "72 f to c"
                                  << "72 Fahrenheit = 22.22 Celsius";
    QTest::newRow("en: equals") << en << "100 C = F"
                                << "100 Celsius = 212.00 Fahrenheit";
    // The comma groups digits here and stays in the repeated value. 1.0005 km is rounded to
    // "1.00", which takes the plural because it is not written as a bare 1.
    QTest::newRow("en: grouping") << en << "1,000.5 m in km"
                                  << "1,000.5 Meters = 1.00 Kilometers";
    QTest::newRow("en: mixed number") << en << "1 1/2 cups to ml"
                                      << "1 1/2 Cups = 354.88 Milliliters";
    // Here "in" is the unit and the equals sign does the joining: 0.75 × 25.4 = 19.05.
    QTest::newRow("en: fraction") << en << "3/4 in = mm"
                                  << "3/4 Inches = 19.05 Millimeters";
    // The marks carry their own units, so the phrase needs no unit name: 5 × 12 + 11 = 71 inches,
    // times 2.54 is 180.34 cm.
    QTest::newRow("en: feet and inches") << en << "5'11\" in cm"
                                         << "5'11\" = 180.34 Centimeters";
    // The sum is worked out before converting, 5 × 0.3048 = 1.524, but the line repeats it as it
    // was typed.
    QTest::newRow("en: sum") << en << "2+3 ft in m"
                             << "2+3 Feet = 1.52 Meters";
    QTest::newRow("en: negative") << en << "-40 C in F"
                                  << "-40 Celsius = -40.00 Fahrenheit";
    // A phrase answers zero in a linear category, unlike the panel, where a typed zero leaves the
    // answer blank.
    QTest::newRow("en: zero") << en << "0 km in mi"
                              << "0 Kilometers = 0.00 Miles";
    // "in" is a unit and a joining word: the reading that answers wins.
    QTest::newRow("en: in in") << en << "5 in in cm"
                               << "5 Inches = 12.70 Centimeters";
    QTest::newRow("en: two-word symbol") << en << "5 fl oz to ml"
                                         << "5 Fluid ounces = 147.87 Milliliters";
    // The target settles which ounce is meant: grams make it a mass (5 × 28.35), and milliliters
    // in the next row make it a fluid ounce.
    QTest::newRow("en: ounces of mass") << en << "5 ounces in g"
                                        << "5 Ounces = 141.75 Grams";
    QTest::newRow("en: ounces of volume") << en << "5 ounces in ml"
                                          << "5 Fluid ounces = 147.87 Milliliters";
    QTest::newRow("en: accents aside") << en << "5 Mètres in feet"
                                       << "5 Meters = 16.40 Feet";
    QTest::newRow("en: blanks") << en << "  5   km   in   mi  "
                                << "5 Kilometers = 3.11 Miles";
    // The custom unit keeps the name its owner gave it, with the small letter, where built-in
    // names appear capitalised.
    QTest::newRow("en: custom unit") << en << "2 smoots in m"
                                     << "2 smoots = 3.40 Meters";
    QTest::newRow("en: into ångströms") << en << "1 mm in Å"
                                        << "1 Millimeter = 10000000.00 Angstroms";
    QTest::newRow("en: vulgar fraction") << en << "½ cup in ml"
                                         << "½ Cups = 118.29 Milliliters";
    // A blank joins a whole number to its fraction while the plus separates the terms: 2.5 + 0.25
    // = 2.75 cups.
    QTest::newRow("en: mixed numbers in a sum") << en << "2 1/2 + 1/4 cups in ml"
                                                << "2 1/2 + 1/4 Cups = 650.62 Milliliters";
    QTest::newRow("en: spelled-out area") << en << "5 square meters in square feet"
                                          << "5 Meters² = 53.82 Feet²";
    // The blank belongs to the number and must not end the value after "1". The target is an
    // English symbol, understood in German too.
    QTest::newRow("de: Quadratmeter, grouped by a space") << "de"
                                                          << "1 000 qm in sq ft"
                                                          << "1 000 Meter² = 10763,91 Fuß²";
    // The unit itself contains a point and blanks, so the phrase cannot simply be split into
    // words.
    QTest::newRow("fr: c. à soupe") << "fr"
                                    << "2 c. à soupe en ml"
                                    << "2 Cuillères à soupe = 29,57 Millilitres";
    // Every everyday quantity, in each language; "degrees" alone is the angle.
    QTest::newRow("en: time") << en << "1 h in min"
                              << "1 Hour = 60.00 Minutes";
    QTest::newRow("en: pressure") << en << "35 psi in bar"
                                  << "35 Pounds/inch² = 2.41 Bars";
    // The two units run opposite ways, so the value is divided into a constant, not multiplied:
    // about 235.21 / 30 = 7.84.
    QTest::newRow("en: fuel economy, reciprocal") << en << "30 mpg in l/100km"
                                                  << "30 Miles/gallon = 7.84 Liters/100 km";
    QTest::newRow("en: energy") << en << "100 kWh in MJ"
                                << "100 Kilowatt-hours = 360.00 Megajoules";
    // Binary against decimal: 1024³ bytes are 1073.74 million bytes.
    QTest::newRow("en: data") << en << "1 GiB in MB"
                              << "1 Gibibyte = 1073.74 Megabytes";
    QTest::newRow("en: angle") << en << "90 degrees in radians"
                               << "90 Degrees = 1.57 Radians";
    // The letter after "degrees" turns the angle of the row above into a temperature.
    QTest::newRow("en: degrees F are a temperature") << en << "72 degrees F in C"
                                                     << "72 Fahrenheit = 22.22 Celsius";
    QTest::newRow("en: frequency") << en << "3000 rpm in Hz"
                                   << "3000 Revolutions/minute = 50.00 Hertz";
    // Not the same unit as the German PS and the French ch further down: 100 of these are 74.57
    // kW, 100 of those 73.55 kW.
    QTest::newRow("en: power") << en << "100 hp in kW"
                               << "100 Horsepower = 74.57 Kilowatts";
    QTest::newRow("de: Stunde") << "de"
                                << "1 Stunde in Minuten"
                                << "1 Stunde = 60,00 Minuten";
    QTest::newRow("de: Grad Celsius") << "de"
                                      << "20 Grad Celsius in F"
                                      << "20 Celsius = 68,00 Fahrenheit";
    QTest::newRow("de: PS") << "de"
                            << "100 PS in kW"
                            << "100 Pferdestärken = 73,55 Kilowatt";
    QTest::newRow("fr: ch") << "fr"
                            << "100 ch en kW"
                            << "100 Chevaux-vapeur = 73,55 Kilowatts";
    QTest::newRow("fr: octets") << "fr"
                                << "2 Go en Mo"
                                << "2 Gigaoctets = 2000,00 Mégaoctets";
    QTest::newRow("es: horas") << "es"
                               << "3 horas a minutos"
                               << "3 Horas = 180,00 Minutos";
    QTest::newRow("es: presión") << "es"
                                 << "2 bar a psi"
                                 << "2 Bares = 29,01 Libras/pulgada²";
    // Ingredients weighed and measured, by the figures of their table.
    QTest::newRow("en: a cup of flour") << en << "1 cup flour in g"
                                        << "1 Cup flour = 125.00 Grams";
    // From mass back to volume the figure divides: at 200 g to the cup, 250 g are 1.25 cups. The
    // ingredient stays on the source side of the line.
    QTest::newRow("en: sugar in cups") << en << "250 g sugar in cups"
                                       << "250 Grams sugar = 1.25 Cups";
    QTest::newRow("en: spoons of butter") << en << "2 tbsp butter in g"
                                          << "2 Tablespoons butter = 28.38 Grams";
    // "of" and the longer name are repeated as typed, and the figure is the same 125 g per cup as
    // for plain flour.
    QTest::newRow("en: of, a longer name") << en << "2 cups of all-purpose flour in grams"
                                           << "2 Cups of all-purpose flour = 250.00 Grams";
    QTest::newRow("en: a teaspoon figure") << en << "1 tsp salt in g"
                                           << "1 Teaspoon salt = 6.00 Grams";
    QTest::newRow("de: Mehl in Tassen") << "de"
                                        << "250 g Mehl in Tassen"
                                        << "250 Gramm Mehl = 2,00 Tassen";
    QTest::newRow("fr: sucre") << "fr"
                               << "100 g de sucre en tasses"
                               << "100 Grammes de sucre = 0,50 Tasses";
    QTest::newRow("es: harina") << "es"
                                << "1 taza de harina a gramos"
                                << "1 Taza de harina = 125,00 Gramos";
    QTest::newRow("es: metros cúbicos") << "es"
                                        << "2 metros cúbicos a litros"
                                        << "2 Metros³ = 2000,00 Litros";

    const QString de = QStringLiteral("de");
    QTest::newRow("de: in") << de << "2,5 km in Meilen"
                            << "2,5 Kilometer = 1,55 Meilen";
    QTest::newRow("de: nach") << de << "2,5 km nach Meilen"
                              << "2,5 Kilometer = 1,55 Meilen";
    QTest::newRow("de: zu, singular") << de << "1 Meile zu km"
                                      << "1 Meile = 1,61 Kilometer";
    // Two points can only be grouping, so this reads as a million. The answer is written without
    // grouping, as 1000,00.
    QTest::newRow("de: grouping") << de << "1.000.000 m in km"
                                  << "1.000.000 Meter = 1000,00 Kilometer";
    // An English joining word works in German as well; the answer still comes in German.
    QTest::newRow("de: English word") << de << "5 km to mi"
                                      << "5 Kilometer = 3,11 Meilen";

    const QString fr = QStringLiteral("fr");
    QTest::newRow("fr: en") << fr << "72 °F en °C"
                            << "72 Fahrenheit = 22,22 Celsius";
    // The English name "miles" is accepted and answered with the French one.
    QTest::newRow("fr: vers") << fr << "5 km vers miles"
                              << "5 Kilomètres = 3,11 Milles";
    QTest::newRow("fr: accents aside") << fr << "5 kilometres en mi"
                                       << "5 Kilomètres = 3,11 Milles";

    const QString es = QStringLiteral("es");
    QTest::newRow("es: a") << es << "3 millas a km"
                           << "3 Millas = 4,83 Kilómetros";
    QTest::newRow("es: en") << es << "3 millas en km"
                            << "3 Millas = 4,83 Kilómetros";
    QTest::newRow("es: decimal comma") << es << "2,5 kg a lb"
                                       << "2,5 Kilogramos = 5,51 Libras";
}

void TestPhrase::answers() {
    QFETCH(QString, language);
    QFETCH(QString, phrase);
    QFETCH(QString, line);
    // Declared first and therefore destroyed last, so the language holds for the reader and for
    // the answer's texts.
    const InLanguage in(language);
    const PhraseReader reader(options_with_custom_unit());
    const PhraseAnswer answer = reader.read(phrase);
    // Checked before the lines, so that a phrase that was refused reports the reason instead of an
    // empty text.
    QVERIFY2(answer.answered(), qPrintable(answer.message));
    QCOMPARE(lines_of(answer), line);
}

// The last column is a part of the message, not all of it; the kind of problem is compared
// exactly.
void TestPhrase::problems_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<PhraseProblem>("problem");
    QTest::addColumn<QString>("message");

    const QString en = QStringLiteral("en");
    QTest::newRow("misspelt source")
        << en << "5 kilometrs in mi" << PhraseProblem::unknown_unit
        << "Velmora knows no unit \"kilometrs\"; did you mean Kilometers?";
    QTest::newRow("misspelt target") << en << "5 km in milse" << PhraseProblem::unknown_unit
                                     << "Velmora knows no unit \"milse\"; did you mean Miles?";
    // No known name is close enough, so the message makes no suggestion rather than a far-fetched
    // one.
    QTest::newRow("nothing like it") << en << "5 km in parsecs" << PhraseProblem::unknown_unit
                                     << "Velmora knows no unit \"parsecs\".";
    QTest::newRow("two categories") << en << "5 km in l" << PhraseProblem::categories_differ
                                    << "Kilometers measure distance and Liters volume.";
    QTest::newRow("an unknown ingredient is told, not guessed")
        << en << "1 cup flurr in g" << PhraseProblem::unknown_unit
        << "Velmora knows no ingredient \"flurr\"; did you mean flour?";
    // The conversion is a reciprocal, and zero has none. The message names value and units, so it
    // is clear that the phrase itself was understood.
    QTest::newRow("zero fuel economy is told, not divided")
        << en << "0 mpg in L/100 km" << PhraseProblem::no_answer
        << "Velmora has no answer for 0 Miles/gallon in Liters/100 km.";
    QTest::newRow("new categories differ too")
        << en << "5 h in kWh" << PhraseProblem::categories_differ
        << "Hours measure time and Kilowatt-hours energy.";
    // A length written with marks has no unit name of its own, so the message speaks of Inches.
    QTest::newRow("feet and inches are a length")
        << en << "5'11\" in kg" << PhraseProblem::categories_differ
        << "Inches measure distance and Kilograms mass.";
    QTest::newRow("no value") << en << "abc km in mi" << PhraseProblem::unreadable_value
                              << "\"abc\" is no value Velmora reads: a value is a number";
    QTest::newRow("value missing")
        << en << "km in mi" << PhraseProblem::unreadable_value << "Put a value before the unit";
    QTest::newRow("no unit") << en << "5" << PhraseProblem::no_unit << "Name a unit after 5";
    QTest::newRow("empty") << en << "   " << PhraseProblem::empty << "5 km in miles";
    // Well formed but beyond the range of a double, which ends near 1.8e308. The reason given is
    // the size, not the spelling.
    QTest::newRow("too large") << en << "1e400 km in mi" << PhraseProblem::unreadable_value
                               << "\"1e400\" is too large a number for Velmora to hold.";
    // Written out, this number would have a billion digits, so it must be refused by its exponent
    // and not by working it out.
    QTest::newRow("too large, a whole exponent")
        << en << "1e999999999 km in mi" << PhraseProblem::unreadable_value
        << "\"1e999999999\" is too large a number";
    QTest::newRow("too small") << en << "1e-999999999 km in mi" << PhraseProblem::unreadable_value
                               << "\"1e-999999999\" is too small a number";
    // The limit applies to calculations too: each factor is short to type but has over thirty
    // thousand digits.
    QTest::newRow("a step too large") << en << "2^100000*2^100000*2^100000 km in mi"
                                      << PhraseProblem::unreadable_value << "is too large a number";
    // Characters that could disturb a terminal or turn the text's direction are made visible in
    // the message: escape as its symbol U+241B, the carriage return as a blank, the direction mark
    // by its code.
    QTest::newRow("control characters shown")
        << en << QStringLiteral("5 km\x1b[2J\r\u202e in mi") << PhraseProblem::unknown_unit
        << QStringLiteral("km\u241b[2J <U+202E>\"");
    QTest::newRow("de: too large")
        << "de"
        << "1e400 km nach Meilen" << PhraseProblem::unreadable_value << "ist eine zu große Zahl";
    // One character over the limit, so the row follows the constant if that changes.
    QTest::newRow("too long") << en << QString(longest_phrase + 1, QLatin1Char('1'))
                              << PhraseProblem::too_long << "up to";
    // A single point before three digits may group or may be a decimal point typed out of habit.
    // The phrase is refused with both readings instead of choosing one; with two points, as in
    // 1.000.000, there is no doubt.
    QTest::newRow("de: ambiguous point") << "de"
                                         << "2.500 m in km" << PhraseProblem::unreadable_value
                                         << "„2.500“ könnte 2500 oder 2,5 sein";
    QTest::newRow("de: two categories") << "de"
                                        << "5 km in l" << PhraseProblem::categories_differ
                                        << "Kilometer messen die Länge und Liter das Volumen.";
    // The expected text includes the no-break space that French sets before a question mark.
    QTest::newRow("fr: misspelt") << "fr"
                                  << "5 kilometrs en mi" << PhraseProblem::unknown_unit
                                  << "vouliez-vous dire Kilomètres\u00a0?";
    QTest::newRow("es: no unit") << "es"
                                 << "5" << PhraseProblem::no_unit << "5 km a millas";
}

void TestPhrase::problems() {
    QFETCH(QString, language);
    QFETCH(QString, phrase);
    QFETCH(PhraseProblem, problem);
    QFETCH(QString, message);
    const InLanguage in(language);
    // Built from plain options, so no custom unit is around to be matched or suggested.
    const PhraseReader reader{PhraseOptions{}};
    const PhraseAnswer answer = reader.read(phrase);
    QCOMPARE(answer.problem, problem);
    // A problem and lines exclude each other; a caller never gets half an answer next to a reason.
    QVERIFY(answer.lines.empty());
    QVERIFY2(answer.message.contains(message), qPrintable(answer.message));
}

void TestPhrase::without_a_target_every_listed_unit() {
    const InLanguage in(QStringLiteral("en"));
    PhraseOptions options;
    // The source's own unit is left out: 5 km are 5 km.
    options.listed_units[std::size_t(Category::Distance)] = {
        QStringLiteral("Miles"), QStringLiteral("Kilometers"), QStringLiteral("Meters")};
    const PhraseAnswer listed = PhraseReader(options).read(u"5 km");
    QVERIFY2(listed.answered(), qPrintable(listed.message));
    // With no target in the phrase the field stays empty, and the units must be taken from the
    // lines.
    QCOMPARE(listed.target_unit, QString());
    // The lines keep the order of the list, not that of the unit table, and Kilometers is passed
    // over because it is the source.
    QCOMPARE(lines_of(listed),
             QStringLiteral("5 Kilometers = 3.11 Miles\n5 Kilometers = 5000.00 Meters"));
    QCOMPARE(listed.lines.front().with_unit, QStringLiteral("3.11 Miles"));

    // Nothing listed: every unit of the category, hidden ones too.
    const PhraseAnswer every = PhraseReader(PhraseOptions{}).read(u"1 Pound");
    QCOMPARE(every.category, Category::Mass);
    // Compared with the table's own size, less the source, so the test stays right when units are
    // added.
    QCOMPARE(qsizetype(every.lines.size()), unit_names(Category::Mass).size() - 1);
}

void TestPhrase::options_of_a_panel_apply() {
    const InLanguage in(QStringLiteral("en"));
    PhraseOptions options;
    options.panel.precision = 0;
    // Each check builds a new reader after the change, so it sees the options as they are at that
    // moment.
    QCOMPARE(lines_of(PhraseReader(options).read(u"5 km in mi")),
             QStringLiteral("5 Kilometers = 3 Miles"));
    options.panel.precision = 2;
    options.panel.feet_and_inches = true;
    // The denominator has not been set yet, and inches appear as decimals; with 4 below, 0.74 inch
    // goes to the nearest quarter, 3/4.
    QCOMPARE(lines_of(PhraseReader(options).read(u"2 m in ft")),
             QStringLiteral("2 Meters = 6'6.74\""));
    options.panel.inch_denominator = 4;
    QCOMPARE(lines_of(PhraseReader(options).read(u"2 m in ft")),
             QStringLiteral("2 Meters = 6'6 3/4\""));
}

// The unit fields keep the English names that the tables use, whatever the language, while
// value_text and with_unit are in German. Code that converts further needs the former, a display
// the latter.
void TestPhrase::each_answer_names_its_units() {
    const InLanguage in(QStringLiteral("de"));
    const PhraseAnswer answer = PhraseReader(PhraseOptions{}).read(u"2,5 km nach Meilen");
    QCOMPARE(answer.category, Category::Distance);
    QCOMPARE(answer.source_unit, QStringLiteral("Kilometers"));
    QCOMPARE(answer.target_unit, QStringLiteral("Miles"));
    QCOMPARE(answer.value_text, QStringLiteral("2,5"));
    QCOMPARE(answer.lines.front().with_unit, QStringLiteral("1,55 Meilen"));
}

// Whatever comes in, an answer or a reason; never a crash or a hang (the sanitizers watch).
void TestPhrase::any_text_gives_an_answer_or_a_reason() {
    const InLanguage in(QStringLiteral("en"));
    const PhraseReader reader{PhraseOptions{}};
    const QStringList pieces = {"5",  "1/2", " ",  "km",     "in",     "to",     "=",
                                "->", "'",   "\"", "°",      "F",      "e",      "+",
                                "-",  "(",   ")",  ",",      ".",      "mi",     "²",
                                "fl", "oz",  "a",  "\u00e8", "\ufffd", "\u0000", "9x"};
    // A fixed seed gives the same phrases in each run, so a failure can be repeated.
    QRandomGenerator random(20261216);
    for (int round = 0; round < 3000; ++round) {
        QString phrase;
        // The upper bound is exclusive: a phrase has one to eleven pieces, repeats allowed.
        const int count = random.bounded(1, 12);
        for (int i = 0; i < count; ++i)
            phrase += pieces[random.bounded(qsizetype(pieces.size()))];
        const PhraseAnswer answer = reader.read(phrase);
        // An answer must have at least one line and a refusal must give its reason. The phrase is
        // printed on failure, as it is not written down anywhere else.
        QVERIFY2(answer.answered() ? !answer.lines.empty() : !answer.message.isEmpty(),
                 qPrintable(phrase));
    }
    // Long texts stay quick: every cut is looked at near the end only.
    const PhraseAnswer long_sum =
        reader.read(QStringLiteral("1+").repeated(longest_value_text / 2 - 1) + "1 m in in");
    // The sum nearly fills the longest value allowed, and its end, "m in in", can be cut in more
    // than one way. Either outcome is accepted, because the point is that the call returns.
    QVERIFY(!long_sum.message.isEmpty() || long_sum.answered());
}

// Creates a QCoreApplication without a window system; InLanguage needs it to install its
// translators.
QTEST_GUILESS_MAIN(TestPhrase)
#include "test_phrase.moc"
