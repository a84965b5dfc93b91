// Conversions through the real window: typing into the fields, choosing units, the display lines.

#include "dialogs/settings.h"
#include "my_spin_box.h"
#include "test_support.h"
#include "velmora.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

using namespace test_support;
using units::Category;
using units::Side;

namespace {

// An empty display gives an empty list; splitting an empty text would give a list with one empty
// line, and tests that expect no lines would fail.
QStringList display_lines(const velmora &window) {
    const QString text = window.controls().display->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Turns the panel title in a data row into its Category. A title that no row of the table has ends
// the whole test program through qFatal, since a mistyped data row cannot be tested.
Category category_named(const QString &name) {
    for (const units::CategoryRow &row : units::category_table()) {
        if (name == QLatin1String(row.title))
            return row.category;
    }
    qFatal("no category %s", qPrintable(name));
    return Category::Distance;
}

// A window with every unit in both lists (two-way on), on a later run.
std::unique_ptr<velmora> open_window() {
    // The visible units are stored before the window is built, so that its lists offer them. The
    // tests rely on this to put, say, Celsius in the English box or Feet in the metric one.
    store_everything_visible();
    return std::make_unique<velmora>();
}

// Sets a unit as a user would. A listed name is selected; any other text goes into the box's edit
// line, which is how unknown units and names the list lacks are entered.
void choose(QComboBox *box, const QString &unit) {
    const int index = box->findText(unit, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        box->setCurrentIndex(index);
        // setCurrentIndex does not emit textActivated, which QComboBox sends for a user's choice
        // alone, so it is emitted by hand.
        emit box->textActivated(unit);
    } else {
        box->setEditText(unit);
    }
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the one it is named after. The tests share no window: each makes its own after an Isolation,
// and the window, declared later, is destroyed first.
class TestConversions : public QObject {
    Q_OBJECT

  private slots:
    void converts_data();
    void converts();
    void typing_gives_one_line_per_entry();
    void feet_field_typed_after_feet_and_inches();
    void a_box_without_a_unit_empties_the_answer();
    void changing_a_unit_converts_from_the_field_typed_last();
    void every_answer_converts_what_was_typed_last();
    void start_values_and_unreadable_input_convert_nothing();
    void unknown_unit_blocks_the_panel();
    void symbols_and_any_case_choose_units_data();
    void symbols_and_any_case_choose_units();
    void half_a_text_gives_no_answer_and_says_so();
    void huge_tiny_zero_and_ambiguous_texts();
    void a_text_that_ends_unreadable_leaves_no_line();
    void escape_on_an_open_list_only_closes_it();
    void stale_answer_is_cleared_data();
    void stale_answer_is_cleared();
    void long_result_shows_its_start();
    void comma_never_gives_a_wrong_result();
    void display_lines_are_plain_text();
    void precision_refresh_redoes_the_last_conversion();
    void precision_replaces_the_entry_line();
    void pasted_feet_and_inches_into_empty_panel();
    void feet_and_inches_typed_key_by_key();
    void feet_and_inches_output();
    void feet_and_inches_output_replaces_a_number();
    void feet_and_inches_typed_in_metric_field();
    void inch_fractions_chosen_in_settings();
};

// The source may stand in either box; from_metric says which, and the target goes into the other
// one. The units do not have to match the box: miles to feet, for instance, uses both boxes for
// English units.
void TestConversions::converts_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("from_metric");
    QTest::addColumn<QString>("source_unit");
    QTest::addColumn<QString>("target_unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("line");

    const QString squared = QString(QChar(0x00b2));
    QTest::newRow("km to miles") << "Distance" << true << "Kilometers"
                                 << "Miles"
                                 << "5" << 2 << "3.11"
                                 << "5 Kilometers = 3.11 Miles";
    QTest::newRow("km to miles at 8 decimals") << "Distance" << true << "Kilometers"
                                               << "Miles"
                                               << "5" << 8 << "3.10685596"
                                               << "5 Kilometers = 3.10685596 Miles";
    // A mixed number is read as a sum: 1 + 1/2 feet is 1.5 × 0.3048 = 0.4572 meters. The line
    // repeats the text as typed.
    QTest::newRow("mixed number of feet") << "Distance" << false << "Feet"
                                          << "Meters"
                                          << "1 1/2" << 2 << "0.46"
                                          << "1 1/2 Feet = 0.46 Meters";
    QTest::newRow("same system, English pair") << "Distance" << false << "Miles"
                                               << "Feet"
                                               << "1" << 2 << "5280.00"
                                               << "1 Mile = 5280.00 Feet";
    QTest::newRow("angstroms as target") << "Distance" << true << "Meters"
                                         << "Angstroms"
                                         << "1" << 2 << "10000000000.00"
                                         << "1 Meter = 10000000000.00 Angstroms";
    // Exact answers, halves rounded away from zero as people round.
    QTest::newRow("12.5 cm is 0.13 m") << "Distance" << true << "Centimeters"
                                       << "Meters"
                                       << "12.5" << 2 << "0.13"
                                       << "12.5 Centimeters = 0.13 Meters";
    // Seven furlongs are 7/8 of a mile, exactly 0.875, and the half goes away from zero to 0.88.
    QTest::newRow("7 furlongs are 0.88 miles") << "Distance" << false << "Furlongs"
                                               << "Miles"
                                               << "7" << 2 << "0.88"
                                               << "7 Furlongs = 0.88 Miles";
    // 0.1 + 0.2 kilograms are exactly 300 grams, and the line shows the sum as it was typed
    // instead of its value.
    QTest::newRow("a sum, exactly") << "Mass" << true << "Kilograms"
                                    << "Grams"
                                    << "0.1+0.2" << 8 << "300.00000000"
                                    << "0.1+0.2 Kilograms = 300.00000000 Grams";
    // Exact definitions: every digit shown is right.
    const struct {
        const char *panel, *from, *to, *typed;
        int precision;
        const char *result;
        const char *said; // the source unit as the line names it: after 1, its singular
        // Null in the rows that leave it out, and the loop below then uses the target's own name.
        const char *target_said = nullptr; // the target unit where the line names it otherwise
    } exact[] = {
        {"Area", "Acres", "Feet\u00b2", "1", 2, "43560.00", "Acre"},
        {"Area", "Acres", "Meters\u00b2", "640", 2, "2589988.11", "Acres"},
        {"Area", "Hectares", "Meters\u00b2", "640", 2, "6400000.00", "Hectares"},
        {"Distance", "Miles", "Feet", "1", 8, "5280.00000000", "Mile"},
        {"Area", "Rods\u00b2", "Perches\u00b2", "1", 8, "1.00000000", "Rod\u00b2"},
        {"Area", "Townships (US)", "Miles\u00b2", "1", 8, "36.00000000", "Township (US)"},
        {"Volume", "Gallons", "Ounces", "1", 8, "128.00000000", "Gallon", "Fluid ounces"},
        {"Speed", "Feet/hour", "Centimeters/hour", "1", 8, "30.48000000", "Foot/hour"},
    };
    // These rows run from the English box to the metric one, whatever their units. A name in the
    // line can differ from the one in the row: "Acre" after 1, "Fluid ounces" for the target
    // "Ounces". 640 acres of 4046.8564224 square meters are 2589988.110336, shown as 2589988.11.
    for (const auto &row : exact) {
        const QString from = QString::fromUtf8(row.from), to = QString::fromUtf8(row.to);
        QTest::addRow("%s %s in %s", row.typed, row.from, row.to)
            << row.panel << false << from << to << row.typed << row.precision << row.result
            << QStringLiteral("%1 %2 = %3 %4")
                   .arg(row.typed, QString::fromUtf8(row.said), row.result,
                        row.target_said ? QString::fromUtf8(row.target_said) : to);
    }
    QTest::newRow("hectares to square metres") << "Area" << true << "Hectares"
                                               << "Meters" + squared << "1" << 2 << "10000.00"
                                               << "1 Hectare = 10000.00 Meters" + squared;
    QTest::newRow("fraction of a pound") << "Mass" << false << "Pounds"
                                         << "Kilograms"
                                         << "3/4" << 2 << "0.34"
                                         << "3/4 Pounds = 0.34 Kilograms";
    // The rows choose units by their short names and the line uses the labels: "Meters/sec" is
    // written as "Meters/second". 10 / 0.3048 = 32.808.
    QTest::newRow("speed labels") << "Speed" << true << "Meters/sec"
                                  << "Feet/sec"
                                  << "10" << 2 << "32.81"
                                  << "10 Meters/second = 32.81 Feet/second";
    QTest::newRow("barrel in gallons") << "Volume" << false << "Barrels"
                                       << "Gallons"
                                       << "1" << 2 << "31.50"
                                       << "1 Barrel = 31.50 Gallons";
    // Temperatures need an offset as well as a factor: -15 × 9 / 5 + 32 = 5.
    QTest::newRow("celsius to fahrenheit") << "Temperature" << true << "Celsius"
                                           << "Fahrenheit"
                                           << "-15" << 2 << "5.00"
                                           << "-15 Celsius = 5.00 Fahrenheit";
    QTest::newRow("fahrenheit to celsius") << "Temperature" << false << "Fahrenheit"
                                           << "Celsius"
                                           << "41" << 2 << "5.00"
                                           << "41 Fahrenheit = 5.00 Celsius";
    // -40 is where both scales meet, so a wrong sign in the factor or the offset shows at once.
    QTest::newRow("minus forty") << "Temperature" << true << "Celsius"
                                 << "Fahrenheit"
                                 << "-40" << 2 << "-40.00"
                                 << "-40 Celsius = -40.00 Fahrenheit";
    // Water boils at 80 Reaumur, so the factor to Celsius is 5/4: 80 × 5 / 4 = 100.
    QTest::newRow("reaumur") << "Temperature" << true << "Reaumur"
                             << "Celsius"
                             << "80" << 2 << "100.00"
                             << "80 Reaumur = 100.00 Celsius";
    // Both scales start at absolute zero, so there is no offset: 300 × 9 / 5 = 540.
    QTest::newRow("kelvin to rankine") << "Temperature" << true << "Kelvin"
                                       << "Rankine"
                                       << "300" << 2 << "540.00"
                                       << "300 Kelvin = 540.00 Rankine";
    // Zero is a temperature like any other, while a 0 typed in the Mass or Volume panel counts as
    // no input.
    QTest::newRow("zero celsius") << "Temperature" << true << "Celsius"
                                  << "Fahrenheit"
                                  << "0" << 2 << "32.00"
                                  << "0 Celsius = 32.00 Fahrenheit";
    QTest::newRow("result of zero") << "Temperature" << false << "Fahrenheit"
                                    << "Celsius"
                                    << "32" << 2 << "0.00"
                                    << "32 Fahrenheit = 0.00 Celsius";
    // The same unit in both boxes is a valid pair and answers the value itself, with the decimals
    // the precision asks for.
    QTest::newRow("minus one is a temperature") << "Temperature" << true << "Celsius"
                                                << "Celsius"
                                                << "-1" << 1 << "-1.0"
                                                << "-1 Celsius = -1.0 Celsius";
    // Feet and inches carry their own units, so the line names none for them: 66 inches × 0.0254 =
    // 1.6764 meters.
    QTest::newRow("pasted feet and inches") << "Distance" << false << "Feet"
                                            << "Meters"
                                            << "5'6\"" << 2 << "1.68"
                                            << "5'6\" = 1.68 Meters";
}

void TestConversions::converts() {
    QFETCH(QString, panel);
    QFETCH(bool, from_metric);
    QFETCH(QString, source_unit);
    QFETCH(QString, target_unit);
    QFETCH(QString, typed);
    QFETCH(int, precision);
    QFETCH(QString, result);
    QFETCH(QString, line);

    Isolation isolation;
    auto window = open_window();
    // The precision and the units are set while the fields are empty, so nothing is converted
    // until the text arrives, and exactly one line can appear.
    window->controls().precision->setValue(precision);
    const PanelWidgets widgets = window->panel(category_named(panel));
    const Side source = from_metric ? Side::Metric : Side::English;
    const Side target = from_metric ? Side::English : Side::Metric;
    choose(widgets.unit_box(source), source_unit);
    choose(widgets.unit_box(target), target_unit);
    widgets.value_field(source)->setText(typed); // one change, as when pasted
    QCOMPARE(widgets.value_field(target)->text(), result);
    QCOMPARE(display_lines(*window), QStringList{line});
    // The text that was typed must not be rewritten by the answer travelling back.
    QCOMPARE(widgets.value_field(source)->text(), typed);
}

void TestConversions::typing_gives_one_line_per_entry() {
    Isolation isolation;
    auto window = open_window();
    window->show();
    // Leaving the field by Tab is part of this test, and keyboard focus needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    choose(window->panel(units::Category::Distance).metric_box, "Kilometers");
    choose(window->panel(units::Category::Distance).english_box, "Miles");
    QLineEdit *kilometers = window->panel(units::Category::Distance).metric_value;
    kilometers->setFocus();
    // Five keys make five conversions, from 1 to 12345, but the entry keeps one line that each new
    // answer rewrites.
    QTest::keyClicks(kilometers, "12345");
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(),
             QStringLiteral("7670.83"));
    QCOMPARE(display_lines(*window), QStringList{"12345 Kilometers = 7670.83 Miles"});
    // The precision answers the same entry again, in its line.
    window->controls().precision->setValue(3);
    QCOMPARE(display_lines(*window), QStringList{"12345 Kilometers = 7670.827 Miles"});
    // Tab ends the entry; typing on starts a new line, and so does another unit.
    kilometers->setFocus();
    QTest::keyClick(kilometers, Qt::Key_Tab);
    QVERIFY(!kilometers->hasFocus());
    kilometers->setFocus();
    // The cursor goes to the end without selecting, so the 8 is appended to give 123458 rather
    // than replacing the text.
    kilometers->end(false);
    QTest::keyClicks(kilometers, "8");
    // Changing the target converts the unchanged source again and leaves the Miles line standing
    // above the new one.
    choose(window->panel(units::Category::Distance).english_box, "Yards");
    QCOMPARE(display_lines(*window), QStringList({"12345 Kilometers = 7670.827 Miles",
                                                  "123458 Kilometers = 76713.245 Miles",
                                                  "123458 Kilometers = 135015310.586 Yards"}));
}

void TestConversions::feet_field_typed_after_feet_and_inches() {
    Isolation isolation;
    // Written before the window opens so that it starts with them; inches are then rounded to
    // sixteenths.
    write_setting("feet_and_inches_check", true);
    write_setting("inch_fraction", 16);
    auto window = open_window();
    choose(window->panel(units::Category::Distance).metric_box, "Meters");
    choose(window->panel(units::Category::Distance).english_box, "Feet");
    QLineEdit *meters = window->panel(units::Category::Distance).metric_value;
    QLineEdit *feet = window->panel(units::Category::Distance).english_value;
    QTest::keyClicks(meters, "2");
    // 2 meters are 78.7402 inches, 6 feet and 6.7402 inches. 0.7402 × 16 = 11.84 rounds to 12
    // sixteenths, written in lowest terms as 3/4.
    QCOMPARE(feet->text(), QStringLiteral("6'6 3/4\""));
    // Typed over, the feet field is the source: its text is never rewritten.
    feet->selectAll();
    // The first key replaces the selected answer and makes feet the source. Writing the meters
    // from it must not set off a conversion back, which would turn "3" into feet and inches. 3 ×
    // 0.3048 = 0.9144.
    QTest::keyClicks(feet, "3");
    QCOMPARE(feet->text(), QStringLiteral("3"));
    QCOMPARE(meters->text(), QStringLiteral("0.91"));
    feet->selectAll();
    QTest::keyClicks(feet, "3.5");
    QCOMPARE(feet->text(), QStringLiteral("3.5"));
    QCOMPARE(meters->text(), QStringLiteral("1.07"));
    meters->selectAll();
    // The sign comes first and alone is no number; once the 2 follows, the minus stands once
    // before the feet and covers the inches too.
    QTest::keyClicks(meters, "-2");
    QCOMPARE(feet->text(), QStringLiteral("-6'6 3/4\""));
    feet->selectAll();
    QTest::keyClicks(feet, "5'6\"");
    QCOMPARE(feet->text(), QStringLiteral("5'6\""));
    QCOMPARE(meters->text(), QStringLiteral("1.68"));
    QCOMPARE(display_lines(*window).last(), QStringLiteral("5'6\" = 1.68 Meters"));
}

void TestConversions::a_box_without_a_unit_empties_the_answer() {
    Isolation isolation;
    auto window = open_window();
    choose(window->panel(units::Category::Distance).metric_box, "Kilometers");
    choose(window->panel(units::Category::Distance).english_box, "Miles");
    QTest::keyClicks(window->panel(units::Category::Distance).metric_value, "5");
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(),
             QStringLiteral("3.11"));
    window->panel(units::Category::Distance).english_box->lineEdit()->selectAll();
    // "xyz" names no unit, so there is nothing to convert to. The old answer has to go, as it
    // would otherwise stand beside a unit it does not belong to.
    QTest::keyClicks(window->panel(units::Category::Distance).english_box->lineEdit(), "xyz");
    QCOMPARE(window->panel(units::Category::Distance).english_box->currentText(),
             QStringLiteral("xyz"));
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(), QString());
    // Back at the unit the box showed: nothing chosen, no second line.
    choose(window->panel(units::Category::Distance).english_box, "Miles");
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(),
             QStringLiteral("3.11"));
    QCOMPARE(display_lines(*window), QStringList{"5 Kilometers = 3.11 Miles"});
    // The largest value a field takes still has its answer: exact arithmetic does not overflow.
    window->panel(units::Category::Distance).metric_value->setText("1e308");
    // 1e308 / 1.609344 = 6.2137e307, written with an exponent and the two decimals of the
    // precision.
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(),
             QStringLiteral("6.21e307"));
}

void TestConversions::changing_a_unit_converts_from_the_field_typed_last() {
    Isolation isolation;
    auto window = open_window();
    choose(window->panel(units::Category::Distance).metric_box, "Meters");
    choose(window->panel(units::Category::Distance).english_box, "Yards");
    QTest::keyClicks(window->panel(units::Category::Distance).metric_value, "1");
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(),
             QStringLiteral("1.09"));
    // The metric field was typed last, so the new target is answered from its 1: 1 / 0.3048 =
    // 3.28. The Yards answer before it plays no part.
    choose(window->panel(units::Category::Distance).english_box, "Feet");
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(),
             QStringLiteral("3.28"));
    // Typing into the field that held the answer turns the direction round: 2 × 0.3048 = 0.6096
    // meters.
    window->panel(units::Category::Distance).english_value->setText("2");
    QCOMPARE(window->panel(units::Category::Distance).metric_value->text(), QStringLiteral("0.61"));
    QCOMPARE(display_lines(*window),
             QStringList({"1 Meter = 1.09 Yards", "1 Meter = 3.28 Feet", "2 Feet = 0.61 Meters"}));
}

void TestConversions::every_answer_converts_what_was_typed_last() {
    Isolation isolation;
    auto window = open_window();
    choose(window->panel(units::Category::Distance).metric_box, "Kilometers");
    choose(window->panel(units::Category::Distance).english_box, "Miles");
    window->panel(units::Category::Distance).metric_value->setText("5");
    // The English field already shows 3.11 as an answer. Text set over it counts as typing, so 5 ×
    // 1.609344 = 8.04672 comes back in the metric field.
    window->panel(units::Category::Distance).english_value->setText("5");
    QCOMPARE(window->panel(units::Category::Distance).metric_value->text(), QStringLiteral("8.05"));
    window->panel(units::Category::Distance).metric_value->setText("5");
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(),
             QStringLiteral("3.11"));
    // The first and last line are equal but belong to two entries, with another between them, so
    // both stay.
    QCOMPARE(display_lines(*window),
             QStringList({"5 Kilometers = 3.11 Miles", "5 Miles = 8.05 Kilometers",
                          "5 Kilometers = 3.11 Miles"}));
}

void TestConversions::start_values_and_unreadable_input_convert_nothing() {
    Isolation isolation;
    auto window = open_window();
    choose(window->panel(units::Category::Mass).metric_box, "Kilograms");
    choose(window->panel(units::Category::Mass).english_box, "Pounds");
    // None of these is an amount to convert: a zero mass, a word, nothing, a division by zero, a
    // number too large, and a fraction without its lower part. The message of each check names the
    // text that failed.
    for (const char *typed : {"0", "abc", "", "3/0", "1e999", "3/"}) {
        window->panel(units::Category::Mass).metric_value->setText(typed);
        QVERIFY2(window->panel(units::Category::Mass).english_value->text().isEmpty(), typed);
    }
    QVERIFY(display_lines(*window).isEmpty());
    // A minus sign is accepted outside temperatures too: -1.5 / 0.45359237 = -3.3069.
    window->panel(units::Category::Mass).metric_value->setText("-1.5");
    QCOMPARE(window->panel(units::Category::Mass).english_value->text(), QStringLiteral("-3.31"));
    QCOMPARE(display_lines(*window).size(), 1);
}

void TestConversions::stale_answer_is_cleared_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("source_unit");
    QTest::addColumn<QString>("target_unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("answer_after");

    const struct {
        const char *panel, *source, *target, *typed, *answer;
    } panels[] = {{"Volume", "Gallons", "Liters", "2", "7.57"},
                  {"Temperature", "Celsius", "Fahrenheit", "100", "212.00"}};
    // Two panels with six later texts each make twelve rows. Volume stands for the panels where 0
    // is no input and Temperature for the one where it is a value: 0 Celsius gives 32.00.
    for (const auto &p : panels) {
        const bool temperature = QByteArray(p.panel) == "Temperature";
        // Temperatures convert 0; everywhere else 0 is no input.
        const QStringList cleared = {"abc", "1/0", "", "1/", "1e999"};
        for (const QString &after : cleared + QStringList{"0"}) {
            const QString answer_after =
                after == "0" && temperature ? QStringLiteral("32.00") : QString();
            // The row name needs a word for the empty text, which would otherwise leave the row
            // hard to recognise in a report.
            QTest::addRow("%s %s", p.panel, qPrintable(after.isEmpty() ? "emptied" : after))
                << p.panel << p.source << p.target << p.typed << p.answer << after << answer_after;
        }
    }
}

void TestConversions::stale_answer_is_cleared() {
    QFETCH(QString, panel);
    QFETCH(QString, source_unit);
    QFETCH(QString, target_unit);
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(QString, after);
    QFETCH(QString, answer_after);

    Isolation isolation;
    auto window = open_window();
    const PanelWidgets widgets = window->panel(category_named(panel));
    // Celsius goes into the English box and Fahrenheit into the metric one, so the typed field is
    // the English one in both panels.
    choose(widgets.english_box, source_unit);
    choose(widgets.metric_box, target_unit);
    widgets.english_value->setText(typed);
    QCOMPARE(widgets.metric_value->text(), answer);
    widgets.english_value->setText(after);
    QCOMPARE(widgets.metric_value->text(), answer_after);
    QCOMPARE(widgets.english_value->text(), after); // the typed field is left alone
    // Still the same entry: its line shows its latest answer, or is taken back without one.
    QCOMPARE(display_lines(*window).size(), answer_after.isEmpty() ? 0 : 1);
    // Choosing the unit already chosen changes nothing; the input's return answers again.
    choose(widgets.metric_box, target_unit);
    QCOMPARE(widgets.metric_value->text(), answer_after);
    // Setting the first text again is a real change of the field, so it converts without the unit
    // being touched.
    widgets.english_value->setText(typed);
    QCOMPARE(widgets.metric_value->text(), answer);
    QCOMPARE(display_lines(*window).last(),
             typed + " " + source_unit + " = " + answer + " " + target_unit);
}

void TestConversions::long_result_shows_its_start() {
    Isolation isolation;
    auto window = open_window();
    // The window is shown so that the fields have their laid-out width, which decides whether a
    // value fits.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->controls().precision->setValue(8);
    choose(window->panel(units::Category::Distance).metric_box, "Kilometers");
    choose(window->panel(units::Category::Distance).english_box, "Miles");
    window->panel(units::Category::Distance).metric_value->setText("12345");
    QLineEdit *answer = window->panel(units::Category::Distance).english_value;
    QCOMPARE(answer->text(), QStringLiteral("7670.82736817"));
    // QLineEdit scrolls to keep its cursor in view, so position 0 leaves the leading digits
    // visible; with the cursor at the end, a cut-off answer could pass for a smaller number.
    QCOMPARE(answer->cursorPosition(), 0);
    QCOMPARE(answer->toolTip(), QStringLiteral("7670.82736817"));
    // A value that fits keeps the field's own tool tip.
    window->panel(units::Category::Distance).metric_value->setText("1");
    QCOMPARE(answer->toolTip(), QStringLiteral("Type in a number."));
}

void TestConversions::comma_never_gives_a_wrong_result() {
    Isolation isolation;
    // A default-constructed QLocale is the default of this moment, kept because setDefault changes
    // the whole process and later tests would inherit it.
    const QLocale previous;
    auto window = open_window();
    choose(window->panel(units::Category::Distance).metric_box, "Kilometers");
    choose(window->panel(units::Category::Distance).english_box, "Miles");
    QLocale::setDefault(QLocale("en_US"));
    // In English a comma groups thousands and needs three digits after it. "1,5" has one, so it is
    // refused instead of read as 15 or 1.5, while "2,000" is 2000: 2000 / 1.609344 = 1242.74.
    window->panel(units::Category::Distance).metric_value->setText("1,5");
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(), QString());
    window->panel(units::Category::Distance).metric_value->setText("2,000");
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(),
             QStringLiteral("1242.74"));
    QTest::keyClick(window->panel(units::Category::Distance).metric_value,
                    Qt::Key_Return); // the entry is done
    QLocale::setDefault(QLocale("de_DE"));
    window->panel(units::Category::Distance).metric_value->setText("1,5");
    // The default is put back before the next checks because a failing check leaves the function
    // at once.
    QLocale::setDefault(previous);
    // Answered with the language's decimal mark, as it was read.
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(),
             QStringLiteral("0,93"));
    QCOMPARE(display_lines(*window),
             QStringList({"2,000 Kilometers = 1242.74 Miles", "1,5 Kilometers = 0,93 Miles"}));
}

void TestConversions::unknown_unit_blocks_the_panel() {
    Isolation isolation;
    auto window = open_window();
    choose(window->panel(units::Category::Speed).metric_box, "Knots");
    // No unit, a known name with more text after it, and a unit of another category.
    for (const char *unit : {"", "Knots x", "Miles"}) {
        window->panel(units::Category::Speed).english_box->setEditText(unit);
        // The lengths plus 2 give 2, 9 and 7, three different texts, so the field changes on each
        // turn and a conversion is attempted.
        window->panel(units::Category::Speed)
            .metric_value->setText(QStringLiteral("%1").arg(qstrlen(unit) + 2));
        QVERIFY2(window->panel(units::Category::Speed).english_value->text().isEmpty(), unit);
    }
    QVERIFY(display_lines(*window).isEmpty());
    // A unit typed in full is recognised even when the list does not offer it.
    window->panel(units::Category::Speed)
        .english_box->removeItem(
            window->panel(units::Category::Speed).english_box->findText("Mach"));
    // The field still holds 7 from the last turn, and entering a valid unit is enough to convert
    // it: 7 knots are about 3.6 meters per second, roughly a hundredth of Mach 1.
    window->panel(units::Category::Speed).english_box->setEditText("Mach");
    QCOMPARE(window->panel(units::Category::Speed).english_value->text(), QStringLiteral("0.01"));
}

void TestConversions::symbols_and_any_case_choose_units_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("metric");
    QTest::addColumn<QString>("typed"); // in the metric field
    QTest::addColumn<QString>("line");
    QTest::newRow("distance") << "Distance"
                              << "mi"
                              << "km"
                              << "5"
                              << "5 Kilometers = 3.11 Miles";
    QTest::newRow("names in any case") << "Distance"
                                       << "FEET"
                                       << "meters"
                                       << "2"
                                       << "2 Meters = 6.56 Feet";
    QTest::newRow("area") << "Area"
                          << "ac"
                          << "ha"
                          << "2"
                          << "2 Hectares = 4.94 Acres";
    // A plain 2 after the letters and the raised one are both taken: "ft2" and "m²" choose Feet²
    // and Meters².
    QTest::newRow("area as typed on a keyboard") << "Area"
                                                 << "ft2"
                                                 << "m\u00b2"
                                                 << "2"
                                                 << "2 Meters\u00b2 = 21.53 Feet\u00b2";
    QTest::newRow("mass") << "Mass"
                          << "lb"
                          << "kg"
                          << "2"
                          << "2 Kilograms = 4.41 Pounds";
    // "ozt" has to be told from the common ounce: 100 / 31.1034768 = 3.215 troy ounces, where
    // common ones would give 3.53.
    QTest::newRow("troy ounces") << "Mass"
                                 << "ozt"
                                 << "g"
                                 << "100"
                                 << "100 Grams = 3.22 Ounces (Troy)";
    QTest::newRow("temperature") << "Temperature"
                                 << "\u00b0F"
                                 << "\u00b0C"
                                 << "100"
                                 << "100 Celsius = 212.00 Fahrenheit";
    QTest::newRow("speed") << "Speed"
                           << "mph"
                           << "km/h"
                           << "100"
                           << "100 Kilometers/hour = 62.14 Miles/hour";
    // "kph" here and "km/h" in the row before choose the same unit. 100 / 1.852 = 53.996, rounded
    // to 54.00.
    QTest::newRow("knots") << "Speed"
                           << "kn"
                           << "kph"
                           << "100"
                           << "100 Kilometers/hour = 54.00 Knots";
    QTest::newRow("volume") << "Volume"
                            << "gal"
                            << "L"
                            << "10"
                            << "10 Liters = 2.64 Gallons";
    QTest::newRow("fluid ounces") << "Volume"
                                  << "fl oz"
                                  << "mL"
                                  << "100"
                                  << "100 Milliliters = 3.38 Fluid ounces";
}

void TestConversions::symbols_and_any_case_choose_units() {
    QFETCH(QString, panel);
    QFETCH(QString, english);
    QFETCH(QString, metric);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    Isolation isolation;
    auto window = open_window();
    const PanelWidgets widgets = window->panel(category_named(panel));
    for (auto [box, text] :
         {std::pair{widgets.english_box, english}, {widgets.metric_box, metric}}) {
        // Selecting lets the typed symbol replace the unit already shown, and Return completes it,
        // after which the box shows the full name.
        box->lineEdit()->selectAll();
        type_text(box->lineEdit(), text);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    }
    QTest::keyClicks(widgets.metric_value, typed);
    QCOMPARE(display_lines(*window), QStringList{line});
    // Once typed, each box shows its unit's name.
    QVERIFY2(line.endsWith(" " + widgets.english_box->currentText()),
             qPrintable(widgets.english_box->currentText()));
    QVERIFY2(line.contains(" " + widgets.metric_box->currentText() + " = "),
             qPrintable(widgets.metric_box->currentText()));
}

void TestConversions::half_a_text_gives_no_answer_and_says_so() {
    Isolation isolation;
    auto window = open_window();
    choose(window->panel(units::Category::Distance).metric_box, "Kilometers");
    choose(window->panel(units::Category::Distance).english_box, "Miles");
    QLineEdit *kilometers = window->panel(units::Category::Distance).metric_value;
    // Taken while the field is empty, as the colour that stands for a text without fault.
    const QColor normal = kilometers->palette().color(QPalette::Text);
    QTest::keyClicks(kilometers, "2+3");
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(),
             QStringLiteral("3.11"));
    // Each of these has a readable beginning: 12, 5, 1 1/2 or 2. Converting that part would give a
    // plausible answer to something the user did not type.
    for (const char *partial : {"12abc", "5 6", "1 1/2 3", "2+"}) {
        kilometers->setText(partial);
        QVERIFY2(window->panel(units::Category::Distance).english_value->text().isEmpty(), partial);
        QVERIFY2(kilometers->palette().color(QPalette::Text) != normal, partial);
        QVERIFY(kilometers->toolTip().startsWith("Velmora reads numbers"));
    }
    // The entry ended unreadable: its line is taken back.
    QCOMPARE(display_lines(*window), QStringList{});
    // An empty field is no mistake.
    kilometers->clear();
    QCOMPARE(kilometers->palette().color(QPalette::Text), normal);
    QCOMPARE(kilometers->toolTip(), QStringLiteral("Type in a number."));
    // A space before a group of three digits separates thousands, so this is 1000, whereas "5 6"
    // above is two numbers.
    kilometers->setText("1 000");
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(),
             QStringLiteral("621.37"));
}

// Every digit shown is one the value holds; a text that reads two ways gives nothing and says
// how to write it; a text longer than the reader takes says so.
void TestConversions::huge_tiny_zero_and_ambiguous_texts() {
    Isolation isolation;
    const QLocale previous;
    auto window = open_window();
    const PanelWidgets distance = window->panel(Category::Distance);
    choose(distance.metric_box, "Kilometers");
    choose(distance.english_box, "Inches");
    distance.metric_value->setText("1e20");
    // 1e20 kilometers are 1e23 meters, and 1e23 / 0.0254 = 3.937e24 inches. An answer this large
    // is written with an exponent.
    QCOMPARE(distance.english_value->text(), QStringLiteral("3.94e24"));
    QCOMPARE(display_lines(*window), QStringList{"1e20 Kilometers = 3.94e24 Inches"});
    // Pasted back, the answer is read as the value it shows.
    const QString answer = distance.english_value->text();
    // QLineEdit reports no change when it is given the text it already holds, so the answer has to
    // be cleared before it is pasted back. 3.94e24 inches are 1.0008e20 kilometers, shown as
    // 1.00e20.
    distance.english_value->clear();
    distance.english_value->setText(answer);
    QCOMPARE(distance.metric_value->text(), QStringLiteral("1.00e20"));
    distance.metric_value->setText("1e-300");
    QCOMPARE(distance.english_value->text(), QStringLiteral("3.94e-296"));

    const PanelWidgets temperature = window->panel(Category::Temperature);
    choose(temperature.metric_box, "Kelvin");
    choose(temperature.english_box, "Rankine");
    temperature.metric_value->setText("0");
    QCOMPARE(temperature.english_value->text(), QStringLiteral("0.00"));

    QLocale::setDefault(QLocale("de_DE"));
    const QColor normal = distance.english_value->palette().color(QPalette::Text);
    // In German the point groups thousands, yet "2.500" may also be a decimal number written the
    // English way. It is refused with both spellings offered.
    distance.metric_value->setText("2.500");
    QCOMPARE(distance.english_value->text(), QString());
    QVERIFY(distance.metric_value->palette().color(QPalette::Text) != normal);
    QCOMPARE(distance.metric_value->toolTip(), QStringLiteral("Write 2500 or 2,5"));
    // Two points can only be groups of thousands, so this is a million kilometers: 1e9 / 0.0254 =
    // 39370078740.157 inches.
    distance.metric_value->setText("1.000.000");
    QCOMPARE(distance.english_value->text(), QStringLiteral("39370078740,16"));
    QLocale::setDefault(previous);

    // A readable sum grows by two characters at a time until it passes the limit, so its length is
    // the one reason left to refuse it.
    QString sum = QStringLiteral("1");
    while (sum.size() <= units::longest_value_text)
        sum += QStringLiteral("+1");
    distance.metric_value->setText(sum);
    QCOMPARE(distance.english_value->text(), QString());
    QVERIFY(distance.metric_value->toolTip().contains(QLatin1String("too long")));
}

// Typed key by key, a text that ends unreadable takes back the line of its readable start; the
// lines of finished entries stay; feet and inch marks are read in the Distance panel only.
void TestConversions::a_text_that_ends_unreadable_leaves_no_line() {
    Isolation isolation;
    auto window = open_window();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const PanelWidgets distance = window->panel(Category::Distance);
    choose(distance.metric_box, "Kilometers");
    choose(distance.english_box, "Miles");
    distance.metric_value->setFocus();
    QTest::keyClicks(distance.metric_value, "5");
    // Return finishes this entry, so its line has to survive whatever is typed afterwards.
    QTest::keyClick(distance.metric_value, Qt::Key_Return);
    // In the first text, the keys "1" and "12" give answers and a line before "a" makes it
    // unreadable. That line is withdrawn, and the finished 5 kilometers stay.
    for (const char *typed : {"12abc", "5 6", "1 1/2 3"}) {
        distance.metric_value->clear();
        QTest::keyClicks(distance.metric_value, typed);
        QVERIFY2(distance.english_value->text().isEmpty(), typed);
        QCOMPARE(display_lines(*window), QStringList{"5 Kilometers = 3.11 Miles"});
    }
    const PanelWidgets mass = window->panel(Category::Mass);
    choose(mass.metric_box, "Kilograms");
    choose(mass.english_box, "Pounds");
    mass.metric_value->setFocus();
    // The 5 alone would be converted to Pounds; the foot mark after it makes the whole text
    // unreadable in this panel.
    QTest::keyClicks(mass.metric_value, "5'");
    QCOMPARE(mass.english_value->text(), QString());
    QVERIFY(mass.metric_value->property("unreadable").toBool());
    QCOMPARE(display_lines(*window), QStringList{"5 Kilometers = 3.11 Miles"});
}

void TestConversions::escape_on_an_open_list_only_closes_it() {
    Isolation isolation;
    auto window = open_window();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const PanelWidgets volume = window->panel(Category::Volume);
    choose(volume.metric_box, "Liters");
    choose(volume.english_box, "Gallons");
    volume.metric_value->setFocus();
    QTest::keyClicks(volume.metric_value, "2.5");
    QCOMPARE(volume.english_value->text(), QStringLiteral("0.66"));
    volume.english_box->setFocus();
    volume.english_box->showPopup();
    // The list may need some turns of the event loop to open or close, so the test waits for it
    // instead of looking once.
    QTRY_VERIFY(QApplication::activePopupWidget());
    // Through the popup's window, as the window system delivers it: the shortcut's chance
    // comes after the list has closed itself.
    QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // The popup used up the Escape: the typed value and its answer are still there.
    QCOMPARE(volume.metric_value->text(), QStringLiteral("2.5"));
    QCOMPARE(volume.english_value->text(), QStringLiteral("0.66"));
    // Escape with no list open empties the values and keeps the units.
    // Offscreen, no window manager gives the focus back to the window once the list is gone.
    QApplication::setActiveWindow(window.get());
    // The window must be active again before the next Escape, since a window's shortcut works only
    // while that window is active.
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    volume.metric_value->setFocus();
    QTest::keyClick(volume.metric_value, Qt::Key_Escape);
    QCOMPARE(volume.metric_value->text(), QString());
    QCOMPARE(volume.english_value->text(), QString());
    QCOMPARE(volume.english_box->currentText(), QStringLiteral("Gallons"));
}

void TestConversions::display_lines_are_plain_text() {
    Isolation isolation;
    // The user's own unit names may look like markup.
    write_setting("new_units", "distance<b>Hop929Meters");
    auto window = open_window();
    write_setting("new_units", "distance<b>Hop929Metersdistance&amp;929Meters");
    // The second unit is stored while the window is open, and this call brings it into the lists
    // without building a new window.
    window->reload_custom_units();
    choose(window->panel(units::Category::Distance).metric_box, "<b>Hop");
    choose(window->panel(units::Category::Distance).english_box, "Meters");
    window->panel(units::Category::Distance).metric_value->setText("5");
    QTest::keyClick(window->panel(units::Category::Distance).metric_value, Qt::Key_Return);
    choose(window->panel(units::Category::Distance).metric_box, "&amp;");
    // Read as markup, "<b>" would vanish from the line and "&amp;" would become "&". Both must
    // come out as stored.
    QCOMPARE(display_lines(*window),
             QStringList({"5 <b>Hop = 10.00 Meters", "5 &amp; = 10.00 Meters"}));
    const QTextBlock first = window->controls().display->document()->firstBlock();
    // The block's format and that of its first stretch of characters are separate in Qt's text
    // model, so both are checked for bold.
    QCOMPARE(first.charFormat().fontWeight(), QFont::Normal);
    QCOMPARE(first.begin().fragment().charFormat().fontWeight(), QFont::Normal);
}

void TestConversions::precision_refresh_redoes_the_last_conversion() {
    Isolation isolation;
    auto window = open_window();
    // Nothing converted yet: a refresh has nothing to redo.
    window->controls().precision->setValue(1);
    QVERIFY(display_lines(*window).isEmpty());

    // Two panels get an entry each, Area first, so Distance holds the newest one when the
    // precision changes.
    choose(window->panel(units::Category::Area).metric_box, "Meters" + QString(QChar(0x00b2)));
    choose(window->panel(units::Category::Area).english_box, "Feet" + QString(QChar(0x00b2)));
    window->panel(units::Category::Area).metric_value->setText("2");
    choose(window->panel(units::Category::Distance).metric_box, "Kilometers");
    choose(window->panel(units::Category::Distance).english_box, "Miles");
    window->panel(units::Category::Distance).metric_value->setText("5");
    QCOMPARE(display_lines(*window).last(), QStringLiteral("5 Kilometers = 3.1 Miles"));
    // Kept now because the change of precision below rewrites the field.
    const QString area_result = window->panel(units::Category::Area).english_value->text();

    window->controls().precision->setValue(2);
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(),
             QStringLiteral("3.11"));
    QCOMPARE(window->panel(units::Category::Distance).metric_value->text(), QStringLiteral("5"));
    // Every answer on screen follows; only the newest entry's line says so, in its place.
    QCOMPARE(area_result, QStringLiteral("21.5"));
    QCOMPARE(window->panel(units::Category::Area).english_value->text(), QStringLiteral("21.53"));
    // 2 square meters are 21.5278 square feet. The field moves from 21.5 to 21.53, but the line of
    // that older entry keeps the 21.5 it was given.
    QCOMPARE(display_lines(*window),
             QStringList({"2 Meters\u00b2 = 21.5 Feet\u00b2", "5 Kilometers = 3.11 Miles"}));

    // After clearing, nothing is redone and no old line comes back.
    window->clear_all();
    // clear_all leaves the finished lines in the display and drops the entries, so the count stays
    // at 2.
    window->controls().precision->setValue(3);
    QCOMPARE(display_lines(*window).size(), 2);
}

void TestConversions::precision_replaces_the_entry_line() {
    Isolation isolation;
    auto window = open_window();
    choose(window->panel(units::Category::Distance).metric_box, "Centimeters");
    choose(window->panel(units::Category::Distance).english_box, "Inches");
    window->panel(units::Category::Distance).metric_value->setText("5");
    window->controls().precision->setValue(3);
    // 5 / 2.54 = 1.9685 is first shown as 1.97 and then as 1.969, in one and the same line.
    QCOMPARE(display_lines(*window), QStringList{"5 Centimeters = 1.969 Inches"});
}

void TestConversions::pasted_feet_and_inches_into_empty_panel() {
    Isolation isolation;
    auto window = open_window();
    // Feet and inches are read as such whatever the box says; the box keeps its unit.
    choose(window->panel(units::Category::Distance).english_box, "Yards");
    choose(window->panel(units::Category::Distance).metric_box, "Meters");
    // The marks decide the units and the box's Yards are ignored: 5 × 12 + 6 = 66 inches, 1.6764
    // meters.
    window->panel(units::Category::Distance).english_value->setText("5'6\"");
    QCOMPARE(window->panel(units::Category::Distance).english_box->currentText(),
             QStringLiteral("Yards"));
    QCOMPARE(window->panel(units::Category::Distance).metric_value->text(), QStringLiteral("1.68"));
    QCOMPARE(display_lines(*window), QStringList{"5'6\" = 1.68 Meters"});
    // No Return or Tab came in between, so this belongs to the same entry and its answer replaces
    // the 5'6" line. That is why the list at the end of the test begins with 5'7".
    window->panel(units::Category::Distance).english_value->setText("5'7\"");
    QCOMPARE(window->panel(units::Category::Distance).metric_value->text(), QStringLiteral("1.70"));
    QCOMPARE(display_lines(*window).last(), QStringLiteral("5'7\" = 1.70 Meters"));

    // A Feet box keeps its unit, so a plain number typed next still converts.
    window->clear_all();
    choose(window->panel(units::Category::Distance).english_box, "Feet");
    choose(window->panel(units::Category::Distance).metric_box, "Meters");
    window->panel(units::Category::Distance).english_value->setText("5' 6 1/2\"");
    QCOMPARE(window->panel(units::Category::Distance).english_box->currentText(),
             QStringLiteral("Feet"));
    QCOMPARE(window->panel(units::Category::Distance).metric_value->text(), QStringLiteral("1.69"));
    // A plain number takes its unit from the box again: 10 feet are 3.048 meters.
    window->panel(units::Category::Distance).english_value->setText("10");
    QCOMPARE(window->panel(units::Category::Distance).metric_value->text(), QStringLiteral("3.05"));
    QCOMPARE(display_lines(*window), QStringList({"5'7\" = 1.70 Meters", "10 Feet = 3.05 Meters"}));
}

void TestConversions::feet_and_inches_typed_key_by_key() {
    Isolation isolation;
    auto window = open_window();
    choose(window->panel(units::Category::Distance).english_box, "Feet");
    choose(window->panel(units::Category::Distance).metric_box, "Meters");
    // The keys pass through "5", "5'" and "5'6" before the inch mark completes the text; whatever
    // these gave on the way, one line is left.
    QTest::keyClicks(window->panel(units::Category::Distance).english_value, "5'6\"");
    QCOMPARE(window->panel(units::Category::Distance).metric_value->text(), QStringLiteral("1.68"));
    // The result on screen is the entry's line.
    QCOMPARE(display_lines(*window), QStringList{"5'6\" = 1.68 Meters"});
}

void TestConversions::feet_and_inches_output() {
    Isolation isolation;
    write_setting("feet_and_inches_check", true);
    auto window = open_window();
    choose(window->panel(units::Category::Distance).english_box, "Feet");
    choose(window->panel(units::Category::Distance).metric_box, "Meters");
    // Every change of the metric field rewrites the feet and inches; a line per entry.
    QTest::keyClicks(window->panel(units::Category::Distance).metric_value, "1.8");
    // 1.8 meters are 70.8661 inches: 5 feet take 60, leaving 10.87. The precision's two decimals
    // apply to the inches.
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(),
             QStringLiteral("5'10.87\""));
    QTest::keyClick(window->panel(units::Category::Distance).metric_value, Qt::Key_Return);
    window->panel(units::Category::Distance).metric_value->setText("25");
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(),
             QStringLiteral("82'0.25\""));
    QCOMPARE(display_lines(*window),
             QStringList({"1.8 Meters = 5'10.87\"", "25 Meters = 82'0.25\""}));
    window->panel(units::Category::Distance).metric_value->setText("-2");
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(),
             QStringLiteral("-6'6.74\""));
    window->panel(units::Category::Distance).metric_value->setText("1.8288");
    // 1.8288 meters are exactly 72 inches, and must read as 6 feet and no inches rather than
    // 5'12.00".
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(),
             QStringLiteral("6'0.00\""));
    // The -2 and 1.8288 were set without ending the entry, so they rewrote the second line instead
    // of adding two more.
    QCOMPARE(display_lines(*window).size(), 2);

    // Switched off by another program, the window sees it within a second (it looks at the
    // settings file no more often, so that typing opens no file): decimal feet again.
    write_setting("feet_and_inches_check", false);
    window->clear_all();
    choose(window->panel(units::Category::Distance).english_box, "Feet");
    choose(window->panel(units::Category::Distance).metric_box, "Meters");
    QLineEdit *meters = window->panel(units::Category::Distance).metric_value;
    // Each try clears the field first, because setting the same "2" again would be no change and
    // convert nothing. The comma expression does the typing and yields the comparison; 2 meters
    // are 6.56 feet.
    QTRY_VERIFY_WITH_TIMEOUT(
        (meters->clear(), meters->setText("2"),
         window->panel(units::Category::Distance).english_value->text() == QStringLiteral("6.56")),
        5000);
}

void TestConversions::feet_and_inches_output_replaces_a_number() {
    Isolation isolation;
    write_setting("feet_and_inches_check", true);
    auto window = open_window();
    choose(window->panel(units::Category::Distance).english_box, "Feet");
    choose(window->panel(units::Category::Distance).metric_box, "Meters");
    window->panel(units::Category::Distance).english_value->setText("3");
    QCOMPARE(window->panel(units::Category::Distance).metric_value->text(), QStringLiteral("0.91"));
    // The field that was typed in now receives the answer, and its plain 3 gives way to feet and
    // inches.
    window->panel(units::Category::Distance).metric_value->setText("2");
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(),
             QStringLiteral("6'6.74\""));
    QCOMPARE(display_lines(*window).last(), QStringLiteral("2 Meters = 6'6.74\""));
}

void TestConversions::feet_and_inches_typed_in_metric_field() {
    Isolation isolation;
    auto window = open_window();
    choose(window->panel(units::Category::Distance).metric_box, "Feet");
    choose(window->panel(units::Category::Distance).english_box, "Inches");
    // The marks are read in either box of the panel; 1 foot is 12 inches.
    window->panel(units::Category::Distance).metric_value->setText("1'0\"");
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(),
             QStringLiteral("12.00"));
    QCOMPARE(display_lines(*window), QStringList{"1'0\" = 12.00 Inches"});

    // With Meters beside it and feet and inches as output: one line, the typed text stays.
    window->clear_all();
    write_setting("feet_and_inches_check", true);
    // The new window is built with the changed setting; the old one is destroyed only afterwards,
    // when the pointer is reassigned.
    window = open_window();
    choose(window->panel(units::Category::Distance).metric_box, "Meters");
    choose(window->panel(units::Category::Distance).english_box, "Feet");
    // No decimals, so the inches come out as a bare 6. With the precision at 2 the answer would be
    // 5'6.00".
    window->controls().precision->setValue(0);
    // The first key alone means 5 meters; the foot mark then turns it into 5 feet whatever the box
    // says.
    QTest::keyClicks(window->panel(units::Category::Distance).metric_value, "5'6\"");
    QCOMPARE(window->panel(units::Category::Distance).metric_value->text(),
             QStringLiteral("5'6\""));
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(),
             QStringLiteral("5'6\""));
    QCOMPARE(display_lines(*window), QStringList{"5'6\" = 5'6\""});
}

void TestConversions::inch_fractions_chosen_in_settings() {
    Isolation isolation;
    auto window = open_window();
    window->show();
    ModalScript script;
    // The step is given before the click because the open dialog holds up the test until it is
    // closed; the step runs from within it.
    script.on_dialog("settings", [](QWidget *dialog) {
        auto *options = qobject_cast<settings *>(dialog);
        options->feet_and_inches_check->setChecked(true);
        options->inch_fraction->setCurrentIndex(options->inch_fraction->findText("1/16"));
        // The button is pressed by key so that the dialog saves and closes along its usual path.
        QTest::keyClick(options->ok_button, Qt::Key_Space);
    });
    QTest::mouseClick(window->controls().settings, Qt::LeftButton);
    // No step left proves that the dialog really opened and the step was carried out.
    QCOMPARE(script.steps_left(), 0);
    // The setting holds the lower number of the fraction, 16 for 1/16.
    QCOMPARE(read_setting("inch_fraction").toInt(), 16);

    choose(window->panel(units::Category::Distance).english_box, "Feet");
    choose(window->panel(units::Category::Distance).metric_box, "Meters");
    window->controls().precision->setValue(5); // not used for the inches
    window->panel(units::Category::Distance).metric_value->setText("2");
    QCOMPARE(window->panel(units::Category::Distance).english_value->text(),
             QStringLiteral("6'6 3/4\""));
    QCOMPARE(display_lines(*window), QStringList{"2 Meters = 6'6 3/4\""});
    // The written text converts back when pasted into the other field's place.
    window->clear_all();
    choose(window->panel(units::Category::Distance).english_box, "Feet");
    choose(window->panel(units::Category::Distance).metric_box, "Millimeters");
    // 6 feet 6 3/4 inches are 78.75 inches, and 78.75 × 25.4 = 2000.25 millimeters: the quarter of
    // a millimeter over the 2 meters comes from rounding to sixteenths. Five decimals appear
    // because the precision is still 5.
    window->panel(units::Category::Distance).english_value->setText("6'6 3/4\"");
    QCOMPARE(window->panel(units::Category::Distance).metric_value->text(),
             QStringLiteral("2000.25000"));
}

VELMORA_TEST_MAIN(TestConversions)
#include "test_conversions.moc"
