// The panel's decisions without a window: events in, the two fields and the display lines out.
// Each row is a short story of what a person does; the steps are applied the way the window
// applies them (the answer written into its field, its line appended or replacing the newest).

#include "panel_model.h"

#include "conversion.h"
#include "every_unit.h"

#include <QLocale>
#include <QTest>

using namespace units;

namespace {

// One panel and the display, as the window keeps them.
struct Scene {
    // One story's state: the model decides, entries judges which line may be touched, and fields
    // and lines hold what a person would see. Steps go through step(), which hands the model's
    // answers to show().
    explicit Scene(Category category) : model(category) {}
    // The "language" step changes the default locale of the whole process, so it is put back here.
    // Otherwise the rows after a German story would read and write their numbers with a comma.
    ~Scene() { QLocale::setDefault(QLocale::c()); }

    PanelModel model;
    EntryLines entries;
    PanelOptions options;
    std::vector<CustomUnit> custom;
    // Index 0 is the English field and index 1 the metric one; show() and step() both map Side
    // this way.
    QString fields[2];
    QStringList lines;

    // Applies one answer in a fixed order: the target field, then a line taken back, then a line
    // placed. Taking back comes first so that a new line is placed on a display already rid of the
    // old one.
    void show(const std::optional<PanelAnswer> &answer) {
        if (!answer)
            return;
        // The text is written even when it is empty; that is how a stale answer disappears. In the
        // "xyz" story the English field goes from "3.11" to "".
        fields[answer->target == Side::English ? 0 : 1] = answer->text;
        // Two parties must agree before a line goes: the answer asks for it and entries confirms
        // that the last line may still be removed. After entries.forget() it refuses, so the line
        // of a display edited by hand stays. A confirmation needs a line to exist, as removeLast()
        // may not run on an empty list.
        if (answer->take_back_line && entries.take_back(model.category()))
            lines.removeLast();
        if (!answer->line)
            return;
        // The model tells whether the answer belongs to the same entry, but entries has the last
        // word: after "edit display" the line for 13 is appended although the entry for 12 was
        // never finished. A replace is valid with a line already on the display, since last()
        // needs one.
        if (entries.place(model.category(), answer->same_entry) == EntryLines::Action::replace)
            lines.last() = *answer->line;
        else
            lines << *answer->line;
    }

    // "type E 5'6\"", "unit M Meters", "precision 3", "finish", "feet-inches 16", "drop Hop",
    // "language de" (its numbers),
    // "edit display", "keys M 12345" (each prefix of the text typed in turn)
    void step(const QString &command) {
        // The first blank ends the verb and the rest is kept whole, blanks included. So "keys M 1
        // 1/2 3" gives the argument "1 1/2 3", and "type M " gives an empty one, which stands for
        // an emptied field.
        const QString verb = command.section(QLatin1Char(' '), 0, 0);
        const QString rest = command.section(QLatin1Char(' '), 1);
        // Computed for every command, but meaningful just for type, keys and unit. For "precision
        // 3" it comes out as Metric and is not used.
        const Side side = rest.startsWith(QLatin1Char('E')) ? Side::English : Side::Metric;
        const QString argument = rest.mid(2);
        // The options hold a pointer to the vector itself, so units added by "custom" or removed
        // by "drop" are seen at the next call without copying them over.
        options.custom_units = &custom;
        if (verb == QLatin1String("type")) {
            // The typed text is in its field before the model answers, as in a real text box. The
            // answer then fills the field of its target side.
            fields[side == Side::English ? 0 : 1] = argument;
            show(model.text_changed(side, argument, options));
        } else if (verb == QLatin1String("keys")) {
            // Starts at one character, so "keys M 123" sends "1", "12" and "123". Each answer is
            // shown, which makes a line left behind by a half-typed text visible in the result.
            for (int length = 1; length <= argument.size(); ++length) {
                fields[side == Side::English ? 0 : 1] = argument.left(length);
                show(model.text_changed(side, argument.left(length), options));
            }
        } else if (verb == QLatin1String("unit")) {
            show(model.unit_changed(side, argument, options));
        } else if (verb == QLatin1String("precision")) {
            // The option changes before the refresh because the model works from the options
            // handed to it; the other way round, the old precision would be shown again.
            options.precision = rest.toInt();
            show(model.refreshed(options));
        } else if (verb == QLatin1String("finish")) {
            // Changes neither field nor line at once. Its effect shows at the next answer, whose
            // line is added below instead of replacing the last one.
            model.finish_entry();
        } else if (verb == QLatin1String("feet-inches")) {
            // Stays on for the rest of the story. A denominator of 0 asks for decimal inches
            // (6'6.74"), 16 for fractions rounded to sixteenths: 0.74 inch is nearest 12/16,
            // written 3/4.
            options.feet_and_inches = true;
            options.inch_denominator = rest.toInt();
            show(model.refreshed(options));
        } else if (verb == QLatin1String("language")) {
            // Numbers read and written as the language does, as the window sets them.
            QLocale::setDefault(QLocale(rest));
            // Nothing is refreshed here, so the new mark shows from the next answer on; the
            // stories set the language before they type.
            options.decimal_mark = QLocale().decimalPoint().front();
        } else if (verb == QLatin1String("custom")) {
            custom.push_back({model.category(), rest.section(QLatin1Char(' '), 0, 0),
                              rest.section(QLatin1Char(' '), 1, 1).toDouble(),
                              rest.section(QLatin1Char(' '), 2)});
        } else if (verb == QLatin1String("drop")) {
            // Removes all custom units, then refreshes, so a panel that was using one has to
            // answer without it.
            custom.clear();
            show(model.refreshed(options));
        } else if (verb == QLatin1String("edit")) {
            // Forgets which line belongs to the running entry while model, fields and lines stay
            // as they are.
            entries.forget();
        } else if (verb == QLatin1String("clear")) {
            // The display lines are left alone: clearing empties the values, not the record of
            // earlier answers.
            model.clear_values();
            fields[0].clear();
            fields[1].clear();
        } else {
            // Aborts the run, because a misspelt step that was skipped would let its story pass
            // without testing anything.
            qFatal("unknown step %s", qPrintable(command));
        }
    }
};

// Finds the category by the title in the category table, so a renamed title stops the tests here
// instead of picking a wrong panel.
Category category_named(const QString &name) {
    for (const CategoryRow &row : category_table()) {
        if (name == QLatin1String(row.title))
            return row.category;
    }
    qFatal("no category %s", qPrintable(name));
    // Never reached, since qFatal does not return.
    return Category::Distance;
}

} // namespace

// Qt Test calls each private slot as a test. A slot ending in _data fills the table for its
// namesake, which then runs once per row; precision_is_monotone has no table and runs once.
class TestPanelModel : public QObject {
    Q_OBJECT

  private slots:
    void stories_data();
    void stories();
    void answer_text_data();
    void answer_text();
    void precision_is_monotone();
    void temperature_zeros_data();
    void temperature_zeros();
    void one_data();
    void one();
    void every_unit_data();
    void every_unit();
};

// The column names and types must match the QFETCH calls in stories(). The last three columns give
// the state after the final step, so what happens in between is checked through the lines it
// leaves.
void TestPanelModel::stories_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("metric");
    QTest::addColumn<QStringList>("lines");

    // Units are chosen before a value is typed, so these steps leave no line and each story's
    // display starts empty.
    const QStringList km_miles{"unit M Kilometers", "unit E Miles"};
    const QStringList metres_feet{"feet-inches 16", "unit M Meters", "unit E Feet"};

    // The language's decimal mark in the answer, its line and feet and inches; the typed text
    // stays as typed.
    QTest::newRow("decimal comma")
        << "Distance" << km_miles + QStringList{"language de", "type M 2,5"} << "1,55"
        << "2,5" << QStringList{"2,5 Kilometers = 1,55 Miles"};
    QTest::newRow("decimal comma in feet and inches")
        << "Distance"
        << QStringList{"feet-inches 0", "unit M Meters", "unit E Feet", "language fr", "type M 2"}
        << "6'6,74\""
        << "2" << QStringList{"2 Meters = 6'6,74\""};
    // Typing in the other field turns the conversion round: feet become the source and 3 × 0.3048
    // = 0.9144 is shown as 0.91. A plain number in the feet field counts as whole feet even while
    // answers there use feet and inches.
    QTest::newRow("feet and inches answer, then the feet field typed in")
        << "Distance" << metres_feet + QStringList{"type M 2", "finish", "type E 3"} << "3"
        << "0.91" << QStringList{"2 Meters = 6'6 3/4\"", "3 Feet = 0.91 Meters"};
    // The keys pass through "3" and "3." to "3.5" within one entry, so one line remains: 3.5 ×
    // 0.3048 = 1.0668, shown as 1.07.
    QTest::newRow("a decimal typed where feet and inches stood")
        << "Distance" << metres_feet + QStringList{"type M 2", "finish", "keys E 3.5"} << "3.5"
        << "1.07" << QStringList{"2 Meters = 6'6 3/4\"", "3.5 Feet = 1.07 Meters"};
    // The minus of the first answer belongs to the whole length and must not leak into the next
    // entry: 5'6" is 66 inches, or +1.6764 m. In a line the marks stand for the unit, so no "Feet"
    // follows.
    QTest::newRow("feet and inches typed after a negative length")
        << "Distance" << metres_feet + QStringList{"type M -2", "finish", "type E 5'6\""} << "5'6\""
        << "1.68" << QStringList{"-2 Meters = -6'6 3/4\"", "5'6\" = 1.68 Meters"};
    // The option is switched on after 2 m was already answered with 6.56 Feet. The refresh
    // rewrites both the field and that same line.
    QTest::newRow("feet and inches replace a number in the feet field")
        << "Distance" << QStringList{"unit M Meters", "unit E Feet", "type M 2", "feet-inches 0"}
        << "6'6.74\""
        << "2" << QStringList{"2 Meters = 6'6.74\""};

    // Equal text is no reason to skip a line: the entry in between was finished and turned the
    // direction round, so the third conversion is a new one although it repeats the first.
    QTest::newRow("the same value typed again in the first field")
        << "Distance"
        << km_miles + QStringList{"type M 5", "finish", "type E 5", "finish", "type M 5"} << "3.11"
        << "5"
        << QStringList{"5 Kilometers = 3.11 Miles", "5 Miles = 8.05 Kilometers",
                       "5 Kilometers = 3.11 Miles"};
    // The answer is blanked, since it would belong to no unit, while the typed 5 and the line of
    // the earlier valid unit stay.
    QTest::newRow("a unit box that names no unit")
        << "Distance" << km_miles + QStringList{"type M 5", "unit E xyz"} << ""
        << "5" << QStringList{"5 Kilometers = 3.11 Miles"};
    // One Hop is 2 m, hence 6.56 feet. Once the unit is gone the answer is emptied, but the line
    // remains as a record of what was true when it was written.
    QTest::newRow("a chosen custom unit deleted")
        << "Distance"
        << QStringList{"custom Hop 2 Meters", "unit M Hop", "unit E Feet", "type M 1", "drop"} << ""
        << "1" << QStringList{"1 Hop = 6.56 Feet"};
    // Exact arithmetic has no overflow: the largest value typed still has its answer.
    QTest::newRow("a huge value is answered")
        << "Distance" << km_miles + QStringList{"type M 5", "type M 1e308"} << "6.21e307"
        << "1e308" << QStringList{"1e308 Kilometers = 6.21e307 Miles"};
    QTest::newRow("no unit on either side yet") << "Mass" << QStringList{"type M 5"} << ""
                                                << "5" << QStringList{};
    // The order of value and units does not matter: the first unit alone leaves the panel without
    // an answer, and the second completes it.
    QTest::newRow("units chosen after typing")
        << "Mass" << QStringList{"type M 5", "unit M Kilograms", "unit E Pounds"} << "11.02"
        << "5" << QStringList{"5 Kilograms = 11.02 Pounds"};
    // 5 cm are 0.0000310686 miles, which two decimals would show as 0.00.
    QTest::newRow("a tiny answer keeps three digits")
        << "Distance" << QStringList{"unit M Centimeters", "unit E Miles", "type M 5"}
        << "0.0000311"
        << "5" << QStringList{"5 Centimeters = 0.0000311 Miles"};

    QTest::newRow("one line while typing, replaced by the precision")
        << "Distance" << km_miles + QStringList{"keys M 12345", "precision 3", "precision 4"}
        << "7670.8274"
        << "12345" << QStringList{"12345 Kilometers = 7670.8274 Miles"};
    // Without "finish" the second run of keys is still the same entry, so its line replaces the
    // one of the first run.
    QTest::newRow("the last line is what was typed last")
        << "Distance" << km_miles + QStringList{"keys M 1.828", "keys M 1.8287"} << "1.14"
        << "1.8287" << QStringList{"1.8287 Kilometers = 1.14 Miles"};
    // Three lines come from two causes: "finish" protects the first, and a change of unit on an
    // answered value adds a line of its own instead of rewriting the second.
    QTest::newRow("a finished entry keeps its line")
        << "Distance"
        << km_miles +
               QStringList{"keys M 12345", "precision 3", "finish", "type M 123458", "unit E Feet"}
        << "405045931.759"
        << "123458"
        << QStringList{"12345 Kilometers = 7670.827 Miles", "123458 Kilometers = 76713.245 Miles",
                       "123458 Kilometers = 405045931.759 Feet"};
    QTest::newRow("a text readable again gets its line again")
        << "Distance" << km_miles + QStringList{"keys M 12", "type M 12x", "type M 12"} << "7.46"
        << "12" << QStringList{"12 Kilometers = 7.46 Miles"};
    // A text that ends unreadable leaves no line of its readable start; finished lines stay.
    for (const char *typed : {"12abc", "5 6", "1 1/2 3", "7*"}) {
        // Each text has a readable beginning, such as "12" or "1 1/2", that gets a line on the
        // way. That line must go once the text stops being a value, and the finished line for 3
        // must not go with it.
        QTest::addRow("%s typed key by key", typed)
            << "Distance"
            << km_miles + QStringList{"type M 3", "finish", "keys M " + QString(typed)} << ""
            << typed << QStringList{"3 Kilometers = 1.86 Miles"};
    }
    // The same keys without "edit display" would remove the line. Here the field is still blanked,
    // but entries no longer claims the line.
    QTest::newRow("a line of another panel is never taken back")
        << "Distance" << km_miles + QStringList{"keys M 12", "edit display", "type M 12x"} << ""
        << "12x" << QStringList{"12 Kilometers = 7.46 Miles"};
    // "5" is a mass and gets an answer, but with the foot mark the text is unreadable and the line
    // goes again. The same happens to "6" with the inch mark.
    QTest::newRow("feet and inches are lengths only")
        << "Mass" << QStringList{"unit M Kilograms", "unit E Pounds", "keys M 5'", "keys E 6\""}
        << "6\""
        << "" << QStringList{};
    QTest::newRow("the display edited: the next answer adds a line")
        << "Distance" << km_miles + QStringList{"keys M 12", "edit display", "type M 13"} << "8.08"
        << "13" << QStringList{"12 Kilometers = 7.46 Miles", "13 Kilometers = 8.08 Miles"};
    // "F" and "Fe" name no unit and give no line. "Feet" then adds one below the line for miles,
    // which had been a complete answer.
    QTest::newRow("a unit typed letter by letter gives one line")
        << "Distance" << km_miles + QStringList{"type M 5", "unit E F", "unit E Fe", "unit E Feet"}
        << "16404.20"
        << "5" << QStringList{"5 Kilometers = 3.11 Miles", "5 Kilometers = 16404.20 Feet"};
    // While the name is retyped the answer may vanish and return, but the conversion already
    // stands on the display and is not written twice.
    QTest::newRow("the same unit typed again gives no line")
        << "Distance" << km_miles + QStringList{"type M 10",   "finish",       "unit E Mil",
                                                "unit E Mile", "unit E Miles", "unit E Miles"}
        << "6.21"
        << "10" << QStringList{"10 Kilometers = 6.21 Miles"};
    // "Feet" was complete for a moment and got its line. "Fee" names nothing, so that line is
    // withdrawn and the finished one for miles above it is kept.
    QTest::newRow("a unit typed past another takes that one's line back")
        << "Distance" << km_miles + QStringList{"type M 10", "finish", "unit E Feet", "unit E Fee"}
        << ""
        << "10" << QStringList{"10 Kilometers = 6.21 Miles"};
    QTest::newRow("emptied source takes its line back")
        << "Distance" << km_miles + QStringList{"type M 5", "type M "} << ""
        << "" << QStringList{};
    // The zero is treated as nothing to convert: the answer is blank and no line is written.
    // Temperatures differ because their scales have shifted zeros, as the next story shows.
    QTest::newRow("zero converts nothing in a linear panel")
        << "Distance" << km_miles + QStringList{"type M 5", "finish", "type M 0"} << ""
        << "0" << QStringList{"5 Kilometers = 3.11 Miles"};
    QTest::newRow("temperatures convert zero")
        << "Temperature" << QStringList{"unit M Celsius", "unit E Fahrenheit", "type M 0"}
        << "32.00"
        << "0" << QStringList{"0 Celsius = 32.00 Fahrenheit"};
    // Clearing also ends the entry: the line for 5 km stays and the next answer is added below it,
    // using the units chosen before.
    QTest::newRow("after clearing, units stay and nothing is answered")
        << "Distance" << km_miles + QStringList{"type M 5", "clear", "type E 1"} << "1"
        << "1.61" << QStringList{"5 Kilometers = 3.11 Miles", "1 Miles = 1.61 Kilometers"};
}

void TestPanelModel::stories() {
    QFETCH(QString, panel);
    QFETCH(QStringList, steps);
    QFETCH(QString, english);
    QFETCH(QString, metric);
    QFETCH(QStringList, lines);
    // A failing comparison leaves this function early, yet the scene's destructor still runs and
    // puts the locale back for the next row.
    Scene scene(category_named(panel));
    for (const QString &step : steps)
        scene.step(step);
    QCOMPARE(scene.fields[0], english);
    QCOMPARE(scene.fields[1], metric);
    QCOMPARE(scene.lines, lines);
}

// Pairs that should meet at exactly zero, and neighbours that should not. In doubles, a scale
// factor and an offset can leave a remainder near 1e-14, which answer_text() would print in
// scientific form instead of 0.00.
void TestPanelModel::temperature_zeros_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 K in Rankine") << "Kelvin"
                                    << "Rankine" << 0.0 << "0.00";
    QTest::newRow("-273.15 C in Rankine") << "Celsius"
                                          << "Rankine" << -273.15 << "0.00";
    QTest::newRow("-459.67 F in Rankine") << "Fahrenheit"
                                          << "Rankine" << -459.67 << "0.00";
    QTest::newRow("-459.67 F in Kelvin") << "Fahrenheit"
                                         << "Kelvin" << -459.67 << "0.00";
    // The counterpart: a source of zero gives the bare offset, so a zero going in must not be
    // mistaken for a zero coming out.
    QTest::newRow("0 R in Celsius") << "Rankine"
                                    << "Celsius" << 0.0 << "-273.15";
    QTest::newRow("32 F in Celsius") << "Fahrenheit"
                                     << "Celsius" << 32.0 << "0.00";
    // Multiplying by 4/5 keeps the sign of a negative zero, which must not reach the text as
    // "-0.00".
    QTest::newRow("-0 C in Reaumur") << "Celsius"
                                     << "Reaumur" << -0.0 << "0.00";
    // Tiny temperatures keep their digits where no sum is involved.
    QTest::newRow("1e-20 K in Rankine") << "Kelvin"
                                        << "Rankine" << 1e-20 << "1.80e-20";
    QTest::newRow("1e-20 K in Kelvin") << "Kelvin"
                                       << "Kelvin" << 1e-20 << "1.00e-20";
    // Celsius and Reaumur share their zero, so this is a plain factor of 0.8 and the small value
    // survives as 8.00e-21.
    QTest::newRow("1e-20 C in Reaumur") << "Celsius"
                                        << "Reaumur" << 1e-20 << "8.00e-21";
}

// A temperature formula's remainder is no answer: an exact zero is shown as zero.
void TestPanelModel::temperature_zeros() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, value);
    QFETCH(QString, text);
    const std::optional<double> converted =
        units::convert(Category::Temperature, Side::Metric, from, to, value);
    // Stops the test before the optional is read; reading an empty one is undefined.
    QVERIFY(converted);
    QCOMPARE(units::answer_text(*converted, 2), text);
}

// The precision counts decimals for ordinary sizes. Where these would hide a small value,
// significant digits take over, and beyond that the scientific form.
void TestPanelModel::answer_text_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");
    QTest::newRow("ordinary") << 3.10686 << 2 << "3.11";
    QTest::newRow("zero stays zero") << 0.0 << 2 << "0.00";
    QTest::newRow("tiny") << 3.10686e-5 << 2 << "0.0000311";
    QTest::newRow("tiny and negative") << -3.10686e-5 << 2 << "-0.0000311";
    // Three digits of 0.000999999 round up to the next power of ten. The number of decimals has to
    // fit the rounded value, or the text would read 0.001000.
    QTest::newRow("rounds up to a new digit") << 0.000999999 << 2 << "0.00100";
    QTest::newRow("precision zero: its first digit") << 0.4 << 0 << "0.4";
    QTest::newRow("precision one: its first digit") << 0.03 << 1 << "0.03";
    // A higher precision keeps the digits a lower one showed: never 0.004 after 0.00400.
    QTest::newRow("the lower precision's digits kept") << 0.004 << 3 << "0.00400";
    // Plain rounding would give 0.002 here and 0.0017 at precision 4. Three significant digits
    // give the same text at 3, 4 and 5, so raising the precision never makes the number look
    // different.
    QTest::newRow("5'6\" in km at 3") << 0.0016764 << 3 << "0.00168";
    QTest::newRow("5'6\" in km at 4") << 0.0016764 << 4 << "0.00168";
    QTest::newRow("5'6\" in km at 5") << 0.0016764 << 5 << "0.00168";
    // Two decimals already show a digit that is not zero, so the rule for small values does not
    // step in; for 0.004 in the next row they would show 0.00, and it does.
    QTest::newRow("a half that rounds up keeps its digit") << 0.005 << 2 << "0.01";
    QTest::newRow("just under half the last digit") << 0.004 << 2 << "0.00400";
    // Fifteen significant digits at most: the eighth decimal here is the double's noise.
    QTest::newRow("123456.789 Furlongs in Feet") << 123456.789 * 660 << 8 << "81481480.7400000";
    QTest::newRow("fifteen digits before the point") << 123456789012345.6 << 2 << "123456789012346";
    // Huge and tiny: scientific form with the precision's digits.
    QTest::newRow("1e20 km in inches") << 1e23 / 0.0254 << 2 << "3.94e24";
    // The lower edge of the scientific form for large values: 1e15 has sixteen digits before the
    // point, one more than the row above, which is still written out.
    QTest::newRow("just 1e15") << 1e15 << 2 << "1.00e15";
    QTest::newRow("huge at precision 0") << 3.9370078740157e24 << 0 << "4e24";
    QTest::newRow("huge and negative") << -1e300 / 1609.344 * 1000 << 3 << "-6.214e299";
    QTest::newRow("1e-300 mm in miles") << 1e-303 / 1609.344 << 2 << "6.21e-307";
    QTest::newRow("tiny at precision 8") << 5e-7 << 8 << "5.00000000e-7";
    // The form is chosen after rounding: 9.996e-7 becomes 1.00e-6 with three digits, and 1e-6
    // itself is still written as a decimal.
    QTest::newRow("rounds up to 1e-6") << 9.996e-7 << 2 << "0.00000100";
    QTest::newRow("tiny and negative below 1e-6") << -2.5e-9 << 4 << "-2.5000e-9";
    // Below 1e-6 even precision 0 and 1 keep three significant digits.
    QTest::newRow("tiny at precision 0") << 2.5e-9 << 0 << "2.50e-9";
    QTest::newRow("tiny at precision 1") << 2.5e-9 << 1 << "2.50e-9";
    // Zero is never negative.
    QTest::newRow("negative zero") << -0.0 << 2 << "0.00";
}

void TestPanelModel::answer_text() {
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(QString, text);
    QCOMPARE(units::answer_text(value, precision), text);
}

// A higher precision never shows fewer significant digits, for values of every size.
void TestPanelModel::precision_is_monotone() {
    // Counts digits from the first one that is not zero and leaves out the exponent: "0.00168"
    // gives 3, "0.00400" also 3, "0.01" gives 1. Sign and point are no digits.
    const auto significant = [](const QString &text) {
        const QString mantissa = text.section(QLatin1Char('e'), 0, 0);
        int count = 0;
        for (const QChar c : mantissa)
            count += c.isDigit() && (count > 0 || c != QLatin1Char('0')) ? 1 : 0;
        return count;
    };
    for (const double value : {0.0016764, 0.004, 0.005, 0.0049, 0.03, 0.049, 0.25, 0.4, 0.5,
                               0.000999999, 0.0000311, 1.5, 3.10686, 1234.5678}) {
        // Starts again for each value, since digit counts are comparable just between precisions
        // of the same number.
        int shown = 0;
        for (int precision = 0; precision <= 8; ++precision) {
            const QString text = units::answer_text(value, precision);
            QVERIFY2(
                significant(text) >= shown,
                qPrintable(
                    QStringLiteral("%1 at precision %2: %3").arg(value).arg(precision).arg(text)));
            shown = significant(text);
        }
    }
}

// The text decides, not the value: "2/2" and "1.00" equal one but take the plural, while "-1"
// takes the singular with a hyphen or with the true minus sign U+2212.
void TestPanelModel::one_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("one");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("with blanks") << " 1 " << true;
    QTest::newRow("minus one") << "-1" << true;
    QTest::newRow("minus sign") << "\u2212"
                                   "1"
                                << true;
    QTest::newRow("1 with decimals") << "1.00" << false;
    QTest::newRow("1 with the decimal comma") << "1,00" << false;
    QTest::newRow("one as a fraction") << "2/2" << false;
    QTest::newRow("eleven") << "11" << false;
    QTest::newRow("ten") << "10" << false;
    QTest::newRow("empty") << "" << false;
}

// The singular goes after a number written as exactly one.
void TestPanelModel::one() {
    QFETCH(QString, text);
    QFETCH(bool, one);
    QCOMPARE(units::is_one(text), one);
}

// Settings use the same words as the steps of a story, and each expected row joins the unit, its
// shown text and the text for copying.
void TestPanelModel::every_unit_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("settings"); // precision N, feet-inches D, comma, custom ...
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QStringList>("rows"); // "unit: text | copied", a * after the typed unit

    const QStringList distance{"Kilometers", "Meters", "Miles", "Feet", "Yards"};
    QTest::newRow("5 km") << "Distance" << 5.0 << "Kilometers" << QStringList{} << distance
                          << QStringList{"Kilometers*: 5.00 | 5.00 Kilometers",
                                         "Meters: 5000.00 | 5000.00 Meters",
                                         "Miles: 3.11 | 3.11 Miles",
                                         "Feet: 16404.20 | 16404.20 Feet",
                                         "Yards: 5468.07 | 5468.07 Yards"};
    QTest::newRow("precision 4") << "Distance" << 5.0 << "Kilometers" << QStringList{"precision 4"}
                                 << QStringList{"Miles"}
                                 << QStringList{"Miles: 3.1069 | 3.1069 Miles"};
    // Just the Feet row changes its notation; Inches remain a plain number. The copied feet and
    // inches carry no unit name, as their marks already name it.
    QTest::newRow("feet and inches")
        << "Distance" << 2.0 << "Meters" << QStringList{"feet-inches 0"}
        << QStringList{"Feet", "Inches"}
        << QStringList{"Feet: 6'6.74\" | 6'6.74\"", "Inches: 78.74 | 78.74 Inches"};
    QTest::newRow("feet and inches in sixteenths")
        << "Distance" << 2.0 << "Meters" << QStringList{"feet-inches 16"} << QStringList{"Feet"}
        << QStringList{"Feet: 6'6 3/4\" | 6'6 3/4\""};
    QTest::newRow("the language's comma")
        << "Volume" << 2.5 << "Liters" << QStringList{"comma"} << QStringList{"Liters", "Gallons"}
        << QStringList{"Liters*: 2,50 | 2,50 Liters", "Gallons: 0,66 | 0,66 Gallons"};
    QTest::newRow("temperatures") << "Temperature" << 100.0 << "Celsius" << QStringList{}
                                  << QStringList{"Celsius", "Fahrenheit", "Kelvin"}
                                  << QStringList{"Celsius*: 100.00 | 100.00 Celsius",
                                                 "Fahrenheit: 212.00 | 212.00 Fahrenheit",
                                                 "Kelvin: 373.15 | 373.15 Kelvin"};
    QTest::newRow("huge and tiny in one list")
        << "Distance" << 1e20 << "Kilometers" << QStringList{} << QStringList{"Inches", "Miles"}
        << QStringList{"Inches: 3.94e24 | 3.94e24 Inches", "Miles: 6.21e19 | 6.21e19 Miles"};
    // 5 km are 5000 m, or 2500 Hops of 2 m. The name that is no unit gets no row at all, so the
    // result may be shorter than the list of units asked for.
    QTest::newRow("a custom unit, and one that is no unit")
        << "Distance" << 5.0 << "Kilometers" << QStringList{"custom Hop 2 Meters"}
        << QStringList{"Hop", "xyz"} << QStringList{"Hop: 2500.00 | 2500.00 Hop"};
}

// One value in every unit given, as the panel would answer in each.
void TestPanelModel::every_unit() {
    QFETCH(QString, panel);
    QFETCH(double, value);
    QFETCH(QString, unit);
    QFETCH(QStringList, settings);
    QFETCH(QStringList, units);
    QFETCH(QStringList, rows);
    PanelOptions options;
    std::vector<CustomUnit> custom;
    for (const QString &setting : settings) {
        // Split at each blank, so a custom unit needs exactly one word each for name, factor and
        // base unit here.
        const QStringList words = setting.split(QLatin1Char(' '));
        if (words[0] == QLatin1String("precision")) {
            options.precision = words[1].toInt();
        } else if (words[0] == QLatin1String("feet-inches")) {
            options.feet_and_inches = true;
            options.inch_denominator = words[1].toInt();
        } else if (words[0] == QLatin1String("comma")) {
            options.decimal_mark = QLatin1Char(',');
        } else if (words[0] == QLatin1String("custom")) {
            custom.push_back({category_named(panel), words[1], words[2].toDouble(), words[3]});
        }
    }
    // The options keep a pointer, so the vector has to live until the answers below are made.
    options.custom_units = &custom;
    QStringList shown;
    for (const UnitAnswer &row :
         answers_in_every_unit(category_named(panel), {value, unit}, units, options)) {
        // The four texts go into one arg() call, which fills all places in a single pass, so
        // nothing inside a text can be taken for another placeholder.
        shown << QStringLiteral("%1%2: %3 | %4")
                     .arg(row.unit, row.source ? QStringLiteral("*") : QString(), row.text,
                          row.copy_text);
    }
    QCOMPARE(shown, rows);
}

// No application object is created, as none of these tests needs one. The moc file is included
// below because the class with Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(TestPanelModel)
#include "test_panel_model.moc"
