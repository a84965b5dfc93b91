// The main window as built: first run and later runs, its widgets, and its small slots.

#include "build_config.h"
#include "dialogs/help_window.h"
#include "field_marks.h"
#include "my_spin_box.h"
#include "options.h"
#include "test_support.h"
#include "velmora.h"

#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTextEdit>

#include <memory>

using namespace test_support;

namespace {

// Superscript two, U+00B2, made from its code point so the expected names do not depend on the
// encoding of the source. It follows area units, as in "Feet" + degree_two.
const QString degree_two = QString(QChar(0x00b2));
// Superscript three, U+00B3, for the volume names, as in "Meters" + degree_three.
const QString degree_three = QString(QChar(0x00b3));

// Builds a window from whatever the store holds at that moment. It does not prepare the store, so
// the caller writes the settings first; with an empty store the first-run question would come up
// instead.
std::unique_ptr<velmora> later_run_window() {
    return std::make_unique<velmora>();
}

} // namespace

// Qt Test runs each private slot as a test of its own, in the order declared. The tests share no
// members: each makes an Isolation, fills the store as its case needs, and only then builds the
// window, because the window reads its settings while it is being constructed.
class TestMainWindow : public QObject {
    Q_OBJECT

  private slots:
    void marked_text_reads_in_light_and_dark_palettes();
    void first_run_asks_and_writes_defaults();
    void first_run_yes_opens_help_page();
    void interrupted_first_run_starts_over();
    void first_run_keeps_a_unit_already_hidden();
    // Qt Test pairs this slot with the next one by name: the _data suffix makes it the source of
    // rows. Renaming one without the other would leave the test with no rows to fetch.
    void later_run_lists_follow_the_store_data();
    void later_run_lists_follow_the_store();
    void window_is_fixed_with_its_texts();
    void precision_box_steps_but_ignores_typing();
    void clear_all_empties_fields_and_keeps_units();
    void clearing_by_a_slip_is_undone();
    void unit_boxes_complete_what_is_typed();
    void units_and_precision_are_remembered();
    void copy_buttons_copy_whole_value_at_first_click();
    void help_is_shown_inside_the_program();
    void about_box_names_the_program();
    void keyboard_walks_the_window_row_by_row();
    void keys_clear_quit_and_help();
};

// Starts from an empty store, answers No, then checks the question, the stored defaults and the
// lists made from them. A second window then shows that the defaults were enough to make it a
// later run.
void TestMainWindow::first_run_asks_and_writes_defaults() {
    Isolation isolation;
    // The answer has to be queued before the window is built, since the question is asked inside
    // the constructor: the box is already counted on the line after it.
    ModalScript script;
    script.answer(QMessageBox::No);
    velmora window;

    QCOMPARE(script.boxes.size(), 1);
    QCOMPARE(script.boxes[0].title, QStringLiteral("Notice"));
    QCOMPARE(script.boxes[0].text,
             QStringLiteral("It looks like this is the first time you are starting this "
                            "program. You are strongly encouraged to view a short tutorial. "
                            "Do you want to do it now?"));
    // The question comes up before the main window is on screen.
    QVERIFY(!script.boxes[0].parent_visible);

    QCOMPARE(read_setting("first_time").toBool(), false);
    QCOMPARE(read_setting("two_way_check").toBool(), false);
    QVERIFY(has_setting("installation_date"));
    // Every unit's key is written, with the unit's first-run choice.
    for (const units::UnitRow *each : options::units_in_key_order()) {
        const units::UnitRow &row = *each;
        // A missing key reads as an invalid QVariant, and that turns into false. Without the
        // isValid check, a unit hidden at first run would pass even if its key had not been
        // written.
        const QVariant value = read_setting(options::visibility_key(row));
        QVERIFY2(value.isValid(), row.name);
        QCOMPARE(value.toBool(), options::shown_at_first_run(row));
    }
    // The loop compares the store with the program's own table of defaults, so a wrong table would
    // agree with itself. These two keys pin one hidden and one shown unit by name.
    QCOMPARE(read_setting("furlongs_check").toBool(), false);
    QCOMPARE(read_setting("fluid_ounces_check").toBool(), true);

    // Two-way off and the first-run visibility.
    QCOMPARE(items(window.panel(units::Category::Distance).english_box),
             QStringList({"", "Feet", "Inches", "Miles", "Yards"}));
    QCOMPARE(items(window.panel(units::Category::Distance).metric_box),
             QStringList({"", "Centimeters", "Decimeters", "Kilometers", "Meters", "Millimeters"}));
    // With two-way off, Fahrenheit is not offered on the metric side; compare the two-way rows of
    // later_run_lists_follow_the_store_data, where the same box offers it.
    QCOMPARE(items(window.panel(units::Category::Temperature).metric_box),
             QStringList({"", "Celsius"}));
    QCOMPARE(items(window.panel(units::Category::Speed).english_box),
             QStringList({"", "Feet/sec", "Miles/hour"}));
    // Cups, Tablespoons and Teaspoons stand in the metric list even with two-way off.
    QCOMPARE(items(window.panel(units::Category::Volume).metric_box),
             QStringList({"", "Centimeters" + degree_three, "Cups", "Liters",
                          "Meters" + degree_three, "Milliliters", "Tablespoons", "Teaspoons"}));
    QCOMPARE(items(window.panel(units::Category::Mass).english_box),
             QStringList({"", "Ounces", "Pounds", "Tons"}));
    // Building the window logs nothing to the display, and the answer No opens no page.
    QVERIFY(window.controls().display->toPlainText().isEmpty());
    QVERIFY(opened_urls().isEmpty());

    // The second start is a later run: no question.
    ModalScript second;
    // The first window is still alive here, so the defaults must have reached the store during its
    // construction and not when it closes.
    velmora again;
    QCOMPARE(second.boxes.size(), 0);
    QCOMPARE(items(again.panel(units::Category::Distance).english_box),
             items(window.panel(units::Category::Distance).english_box));
}

void TestMainWindow::first_run_yes_opens_help_page() {
    Isolation isolation;
    ModalScript script;
    script.answer(QMessageBox::Yes);
    velmora window;
    QCOMPARE(script.boxes.size(), 1);
    // The first-run defaults are in the store before the help page is asked for.
    QCOMPARE(read_setting("two_way_check").toBool(), false);
    // The help window is a child of the main window, which is why findChild reaches it.
    auto *help = window.findChild<help_window *>();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->source(), QUrl("qrc:/help/Velmora.html"));
    // Escape closes it, as it does the other windows.
    QTest::keyClick(help, Qt::Key_Escape);
    // Polls for a while instead of checking once, so the window may also close a little after the
    // key press.
    QTRY_VERIFY(!help->isVisible());
}

// Covers two ways of leaving the question. Closing the box without an answer is the first; the
// second is a process that ended while the box was open, imitated by clearing the store and
// writing back just the installation date.
void TestMainWindow::interrupted_first_run_starts_over() {
    Isolation isolation;
    {
        ModalScript script;
        script.answer(QMessageBox::NoButton); // closed without an answer
        // While the question is open, nothing says the first run is over.
        bool asked = false;
        // Starts as true so that the test fails if the timer's function does not run before the
        // constructor returns.
        bool stored_as_over = true;
        // A zero timer fires only once an event loop runs. The modal question runs one inside the
        // constructor, so the function looks at the store while the box is still open.
        QTimer::singleShot(0, [&] {
            asked = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr;
            stored_as_over = has_setting("first_time");
        });
        velmora window;
        QVERIFY(asked);
        QVERIFY(!stored_as_over);
    }
    QCOMPARE(read_setting("first_time").toBool(), false);

    // The process ended at the question: the store holds no unit keys and no first_time yet.
    clear_store();
    // This key alone must not pass for a finished first run: the next window has to ask again.
    write_setting("installation_date", QDate::currentDate().toString(Qt::TextDate));
    ModalScript script;
    script.answer(QMessageBox::No);
    velmora restarted;
    QCOMPARE(script.boxes.size(), 1);
    QCOMPARE(script.boxes[0].title, QStringLiteral("Notice"));
    QCOMPARE(items(restarted.panel(units::Category::Distance).english_box),
             QStringList({"", "Feet", "Inches", "Miles", "Yards"}));
    // No answer is queued, as no question is expected; the restarted first run has stored what a
    // later run needs.
    ModalScript later_script;
    velmora later;
    QCOMPARE(later_script.boxes.size(), 0);
    QCOMPARE(items(later.panel(units::Category::Distance).english_box),
             items(restarted.panel(units::Category::Distance).english_box));
}

// A first run with one unit key already set to false. The stored choice must survive the first
// run, though it takes effect only in the next window.
void TestMainWindow::first_run_keeps_a_unit_already_hidden() {
    Isolation isolation;
    // This is the only key written. Without first_time the window still takes the start for a
    // first run and asks its question.
    write_setting("barrels_check", false);
    ModalScript script;
    script.answer(QMessageBox::No);
    velmora window;
    // The key was not true, so the first run leaves both it and the lists alone.
    QVERIFY(items(window.panel(units::Category::Volume).english_box).contains("Barrels"));
    QCOMPARE(read_setting("barrels_check").toBool(), false);
    // The later run reads the stored false, and now Barrels drops out of the list.
    velmora later;
    QVERIFY(!items(later.panel(units::Category::Volume).english_box).contains("Barrels"));
}

// Each row describes changes to a store in which everything is visible: false_keys are set to
// false and missing_keys are removed. The third column is the object name of the combo box to
// read, and the last its full contents in order, beginning with the blank entry.
void TestMainWindow::later_run_lists_follow_the_store_data() {
    QTest::addColumn<QStringList>("false_keys");
    QTest::addColumn<QStringList>("missing_keys");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("expected");

    // With two-way on, the metric box also offers Fahrenheit, which it lacks when two-way is off.
    QTest::newRow("everything visible, two-way on")
        << QStringList() << QStringList() << "m_temperature_combo_box"
        << QStringList({"", "Celsius", "Fahrenheit", "Kelvin", "Rankine", "Reaumur"});
    // An administrator's preset may lack keys: each counts as its first-run default.
    QTest::newRow("a missing key shows a unit shown at first")
        << QStringList() << QStringList({"grams_check", "stones_check"}) << "e_mass_combo_box"
        << QStringList({"", "Carats", "Grains", "Grams", "Kilograms", "Milligrams", "Ounces",
                        "Ounces (Troy)", "Pounds", "Pounds (Troy)", "Tons", "Tons (Metric)",
                        "Tons (UK)"});
    // Each name has a key of its own: hiding Ounces leaves Ounces (Troy) in the list.
    QTest::newRow("mass ounces hidden, mass list")
        << QStringList({"ounces_check"}) << QStringList() << "m_mass_combo_box"
        << QStringList({"", "Carats", "Grains", "Grams", "Kilograms", "Milligrams", "Ounces (Troy)",
                        "Pounds", "Pounds (Troy)", "Stones", "Tons", "Tons (Metric)", "Tons (UK)"});
    // Every volume unit, fluid ounces among them: the catalogue's, in the order shown.
    QStringList every_volume{QString()};
    // The list begins with a null string for the blank entry; Qt compares a null and an empty
    // string as equal, so it matches the box's first item.
    for (const units::UnitRow *row : units::units_in_shown_order(units::Category::Volume))
        every_volume << units::shown_name(*row);
    // The next row is about fluid ounces, but its expected list comes from the catalogue. If the
    // catalogue lacked them, list and box would still agree and the row would prove nothing.
    QVERIFY(every_volume.contains(QStringLiteral("Fluid ounces")));
    QTest::newRow("mass ounces hidden, volume list keeps its own")
        << QStringList({"ounces_check"}) << QStringList() << "e_volume_combo_box" << every_volume;
    // C, Knots and Mach stay in the metric list when two-way is off.
    QTest::newRow("two-way off keeps the shared units")
        << QStringList({"two_way_check"}) << QStringList() << "m_speed_combo_box"
        << QStringList({"", "C", "Centimeters/hour", "Centimeters/min", "Centimeters/sec",
                        "Kilometers/hour", "Kilometers/min", "Kilometers/sec", "Knots", "Mach",
                        "Meters/hour", "Meters/min", "Meters/sec"});
    QTest::newRow("two-way off, English area")
        << QStringList({"two_way_check"}) << QStringList() << "e_area_combo_box"
        << QStringList({"", "Acres", "Feet" + degree_two, "Inches" + degree_two,
                        "Miles" + degree_two, "Perches" + degree_two, "Rods" + degree_two, "Roods",
                        "Sections", "Townships (US)", "Yards" + degree_two});
    // An absent key is not read as false here: the English box still offers Celsius and Kelvin.
    QTest::newRow("missing two-way key means two-way on")
        << QStringList() << QStringList({"two_way_check"}) << "e_temperature_combo_box"
        << QStringList({"", "Celsius", "Fahrenheit", "Kelvin", "Rankine", "Reaumur"});
    // The two filters add up. Of the five scales in the first row, Celsius and Kelvin go by their
    // own keys and Fahrenheit by two-way off, which leaves Rankine and Reaumur after the blank
    // entry.
    QTest::newRow("hidden and two-way off together")
        << QStringList({"two_way_check", "kelvin_check", "celsius_check"}) << QStringList()
        << "m_temperature_combo_box" << QStringList({"", "Rankine", "Reaumur"});
}

// Applies one row to the store, builds a window and compares one combo box, item by item, with the
// expected list.
void TestMainWindow::later_run_lists_follow_the_store() {
    QFETCH(QStringList, false_keys);
    QFETCH(QStringList, missing_keys);
    QFETCH(QString, list);
    QFETCH(QStringList, expected);

    Isolation isolation;
    // The full store comes first and the row's changes after it; the other way round, they would
    // be overwritten. The window is built last, so that it sees the result.
    store_everything_visible();
    for (const QString &key : false_keys)
        write_setting(key, false);
    for (const QString &key : missing_keys)
        remove_setting(key);
    // Nothing is queued, since a store with first_time in place must not bring up the question.
    ModalScript script;
    auto window = later_run_window();
    QCOMPARE(script.boxes.size(), 0);
    auto *box = window->findChild<QComboBox *>(list);
    QVERIFY(box);
    QCOMPARE(items(box), expected);
    // The box starts with a unit it offers, or with none.
    QVERIFY2(expected.contains(box->currentText()), qPrintable(box->currentText()));
}

void TestMainWindow::window_is_fixed_with_its_texts() {
    Isolation isolation;
    store_after_first_run();
    velmora window;
    QCOMPARE(window.objectName(), QStringLiteral("velmora"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Velmora"));
    // Size, minimum and maximum are the same, so the user cannot resize the window and the fixed
    // geometries below hold.
    QCOMPARE(window.size(), QSize(600, 600));
    QCOMPARE(window.minimumSize(), QSize(600, 600));
    QCOMPARE(window.maximumSize(), QSize(600, 600));

    // Qt returns children in the order of the parent's child list, so the first and last names pin
    // that order. A widget added directly to the window changes the count of 57, and one added
    // after text_edit also changes the last name.
    const QList<QWidget *> children = window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(children.size(), 57);
    QCOMPARE(children.first()->objectName(), QStringLiteral("textLabel1_3"));
    QCOMPARE(children.last()->objectName(), QStringLiteral("text_edit"));
    QVERIFY(!window.controls().by_line->isEnabled());
    QCOMPARE(window.controls().pictures[3]->geometry(), QRect(190, 50, 240, 430));
    QCOMPARE(window.panel(units::Category::Speed).english_copy->geometry(), QRect(10, 298, 30, 30));
    QCOMPARE(window.panel(units::Category::Volume).title->text(), QStringLiteral("Volume"));
    QCOMPARE(window.panel(units::Category::Speed).title->text(), QStringLiteral("Speed"));

    QCOMPARE(window.controls().about->toolTip(),
             QStringLiteral("Display information about the program."));
    QCOMPARE(window.controls().help->toolTip(), QStringLiteral("Display help."));
    QCOMPARE(window.controls().quit->toolTip(), QStringLiteral("Leave the program."));
    QVERIFY(!window.controls().settings->toolTip().isEmpty());
    // Direct children only: an editable combo box has a QLineEdit inside it, and a search through
    // all levels would hold that to the rules for value fields.
    for (QLineEdit *field : window.findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly)) {
        QCOMPARE(field->toolTip(), QStringLiteral("Type in a number."));
        // The mask leaves out the vertical part of the alignment, which a line edit also carries
        // and which would make the comparison fail.
        QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
    for (QComboBox *box : window.findChildren<QComboBox *>(Qt::FindDirectChildrenOnly)) {
        // The whole unit name where the box cuts it.
        QVERIFY2(
            box->toolTip() == box->currentText() ||
                box->toolTip() ==
                    QStringLiteral("Type the name of the unit here or choose it from the list."),
            qPrintable(box->toolTip()));
        QVERIFY(box->isEditable());
        // With NoInsert, text typed into the box is not added to its list of units.
        QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
    }
    // One button from each of three panels. The names must match the object names to the letter,
    // and copye_e_speed is spelled that way.
    for (const char *name : {"copy_e_area", "copye_e_speed", "copy_m_volume"}) {
        auto *button = window.findChild<QPushButton *>(name);
        QCOMPARE(button->toolTip(), QStringLiteral("Copy the value beside this button."));
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->icon().isNull());
    }
    QVERIFY(!window.controls().clear_display->icon().isNull());
    QCOMPARE(window.controls().clear_display->toolTip(),
             QStringLiteral("Clear the display (Ctrl+Z brings it back)."));
}

// The box is read-only for typing, yet its value can still be stepped by key or by call, within 0
// to 8.
void TestMainWindow::precision_box_steps_but_ignores_typing() {
    Isolation isolation;
    store_after_first_run();
    velmora window;
    My_Spin_Box *precision = window.controls().precision;
    QCOMPARE(precision->value(), 2);
    QVERIFY(precision->readOnly());
    QTest::keyClick(precision, Qt::Key_Up);
    QCOMPARE(precision->value(), 3);
    // From 3, ten steps up would give 13, and the box stops at 8. Twenty steps down from there
    // would give -12, and it stops at 0.
    precision->stepBy(10);
    QCOMPARE(precision->value(), 8);
    precision->stepBy(-20);
    QCOMPARE(precision->value(), 0);
    // The value is 0 at this point, so a typed 5 that got through would show.
    QTest::keyClick(precision, Qt::Key_Backspace);
    QTest::keyClicks(precision, "5");
    QCOMPARE(precision->value(), 0);
}

// Clearing empties the value fields but leaves the chosen units, the lists and the display as they
// were. It is tried with a click on a panel title and with one on the window itself.
void TestMainWindow::clear_all_empties_fields_and_keeps_units() {
    Isolation isolation;
    store_everything_visible();
    velmora window;
    window.panel(units::Category::Distance).metric_box->setCurrentText("Kilometers");
    window.panel(units::Category::Distance).english_box->setCurrentText("Miles");
    QTest::keyClicks(window.panel(units::Category::Distance).metric_value, "5");
    window.panel(units::Category::Mass).english_value->setText("7");
    // A unit chosen in a panel without a value adds no line to the display, as the text expected
    // below shows.
    window.panel(units::Category::Speed).metric_box->setCurrentText("Knots");
    const QString display = window.controls().display->toPlainText();
    // At two decimals, 5 / 1.609344 = 3.1069 becomes 3.11, and 7 * 0.45359237 = 3.1751 becomes
    // 3.18.
    QCOMPARE(display, QStringLiteral("5 Kilometers = 3.11 Miles\n7 Pounds = 3.18 Kilograms"));
    // Kept to show that clearing neither refills nor shortens a list.
    const int items_before = window.panel(units::Category::Speed).metric_box->count();

    // A press on a panel title reaches the window.
    QTest::mouseClick(window.panel(units::Category::Distance).title, Qt::LeftButton);
    for (QLineEdit *field : window.findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
    QCOMPARE(window.panel(units::Category::Distance).metric_box->currentText(),
             QStringLiteral("Kilometers"));
    QCOMPARE(window.panel(units::Category::Speed).metric_box->currentText(),
             QStringLiteral("Knots"));
    QCOMPARE(window.panel(units::Category::Speed).metric_box->count(), items_before);
    QCOMPARE(window.controls().display->toPlainText(), display);

    // A press on the background does the same.
    window.panel(units::Category::Area).english_value->setText("3");
    // Taken after the area value has logged its own line, so the comparison covers that line as
    // well.
    const QString with_area = window.controls().display->toPlainText();
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(300, 395));
    QVERIFY(window.panel(units::Category::Area).english_value->text().isEmpty());
    QCOMPARE(window.controls().display->toPlainText(), with_area);
    QCOMPARE(window.panel(units::Category::Distance).english_box->currentText(),
             QStringLiteral("Miles"));
}

// A unit box completes a name from its own list as it is typed, in any letter case.
void TestMainWindow::unit_boxes_complete_what_is_typed() {
    Isolation isolation;
    store_after_first_run();
    velmora window;
    window.show();
    // Keyboard focus takes effect only in the active window, and the completion below depends on
    // the box having it.
    QApplication::setActiveWindow(&window);
    QComboBox *english = window.panel(units::Category::Distance).english_box;
    english->setFocus();
    // The box already holds a unit. Selecting it makes the typed letters replace the name instead
    // of adding to it.
    english->lineEdit()->selectAll();
    QTest::keyClicks(english->lineEdit(), "ya");
    QCOMPARE(english->currentText().toLower(), QStringLiteral("yards"));
    // The completed part stays selected, so the next letter typed replaces it: after "ya", the
    // "rds" of Yards.
    QCOMPARE(english->lineEdit()->selectedText(), QStringLiteral("rds"));
    QComboBox *metric = window.panel(units::Category::Speed).metric_box;
    metric->setFocus();
    metric->lineEdit()->selectAll();
    // Typed as far as the H because the metric speeds also include Kilometers/min and
    // Kilometers/sec. The result is compared in lower case, so the case of the typed part does not
    // matter.
    QTest::keyClicks(metric->lineEdit(), "KILOMETERS/H");
    QCOMPARE(metric->currentText().toLower(), QStringLiteral("kilometers/hour"));
}

// Changes units and precision in one window, lets it go, and expects a second window to start with
// the same choices.
void TestMainWindow::units_and_precision_are_remembered() {
    Isolation isolation;
    store_after_first_run();
    {
        velmora window;
        // A newcomer's first number converts at once.
        QTest::keyClicks(window.panel(units::Category::Distance).metric_value, "5");
        QCOMPARE(window.panel(units::Category::Distance).english_value->text(),
                 QStringLiteral("3.11"));
        QCOMPARE(window.panel(units::Category::Temperature).metric_box->currentText(),
                 QStringLiteral("Celsius"));
        QCOMPARE(window.panel(units::Category::Volume).english_box->currentText(),
                 QStringLiteral("Gallons"));
        window.panel(units::Category::Distance)
            .english_box->setCurrentIndex(
                window.panel(units::Category::Distance).english_box->findText("Feet"));
        window.panel(units::Category::Mass).metric_box->lineEdit()->selectAll();
        // One letter is enough: the completion to Grams counts as the chosen unit, and the next
        // window must start with it.
        QTest::keyClicks(window.panel(units::Category::Mass).metric_box->lineEdit(), "g");
        window.controls().precision->setValue(4);
    }
    // The inner block has ended, so the first window is destroyed before the store is read and the
    // second window built.
    QCOMPARE(read_setting("distance_english_unit").toString(), QStringLiteral("Feet"));
    velmora again;
    QCOMPARE(again.panel(units::Category::Distance).english_box->currentText(),
             QStringLiteral("Feet"));
    QCOMPARE(again.panel(units::Category::Distance).metric_box->currentText(),
             QStringLiteral("Kilometers"));
    QCOMPARE(again.panel(units::Category::Mass).metric_box->currentText(), QStringLiteral("Grams"));
    QCOMPARE(again.controls().precision->value(), 4);
    // One conversion proves both settings: 1000 / 0.3048 = 3280.839895 feet, which at four
    // decimals is 3280.8399. Miles or two decimals would give another text.
    QTest::keyClicks(again.panel(units::Category::Distance).metric_value, "1");
    QCOMPARE(again.panel(units::Category::Distance).english_value->text(),
             QStringLiteral("3280.8399"));
}

// Presses the twelve copy buttons in turn, each with a value of its own in the field beside it.
void TestMainWindow::copy_buttons_copy_whole_value_at_first_click() {
    Isolation isolation;
    store_after_first_run();
    velmora window;
    // Pairs of object names, button first and field second.
    const char *buttons[][2] = {
        {"copy_e_area", "e_value_for_area"},    {"copy_e_distance", "e_value_for_distance"},
        {"copy_e_mass", "e_value_for_mass"},    {"copy_e_temperature", "e_value_for_temperature"},
        {"copye_e_speed", "e_value_for_speed"}, {"copy_e_volume", "e_value_for_volume"},
        {"copy_m_area", "m_value_for_area"},    {"copy_m_distance", "m_value_for_distance"},
        {"copy_m_mass", "m_value_for_mass"},    {"copy_m_temperature", "m_value_for_temperature"},
        {"copy_m_speed", "m_value_for_speed"},  {"copy_m_volume", "m_value_for_volume"},
    };
    int serial = 0;
    for (const auto &[button_name, field_name] : buttons) {
        auto *field = window.findChild<QLineEdit *>(field_name);
        // The values run from 12.1 to 12.12, so a button tied to the wrong field would put a
        // different text on the clipboard.
        const QString value = QStringLiteral("12.%1").arg(++serial);
        field->setText(value);
        // With nothing selected in the field, the button has to copy the whole value by itself.
        // The clipboard is emptied next, so that an earlier copy cannot pass for this one.
        field->deselect();
        QApplication::clipboard()->clear();
        QTest::mouseClick(window.findChild<QPushButton *>(button_name), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), value);
    }
}

void TestMainWindow::help_is_shown_inside_the_program() {
    Isolation isolation;
    store_after_first_run();
    opened_urls().clear();
    // No browser, and no page in the working folder: help is there all the same.
    stop_recording_opened_urls();
    velmora window;
    window.show();
    QTest::mouseClick(window.controls().help, Qt::LeftButton);
    auto *help = window.findChild<help_window *>();
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(help->source(), QUrl("qrc:/help/Velmora.html"));
    // The source address alone would not show that the page was loaded; a word from its text does.
    QVERIFY(help->toPlainText().contains("Precision"));
    QVERIFY(!help->windowTitle().isEmpty());
    // Its links are followed inside the window.
    QVERIFY(help->openLinks());
    // Asked for again: the same window, brought forward.
    help->hide();
    // The help window was only hidden, not destroyed. Asking again must show that same object,
    // hence the count of one.
    QTest::mouseClick(window.controls().help, Qt::LeftButton);
    QCOMPARE(window.findChildren<help_window *>().size(), 1);
    QVERIFY(help->isVisible());
    // Recording is switched on again before the list is read, and the list must still be as empty
    // as it was left at the start.
    record_opened_urls();
    QVERIFY(opened_urls().isEmpty());
    QVERIFY(!QFile::exists(isolation.file("Velmora.html")));
}

void TestMainWindow::about_box_names_the_program() {
    Isolation isolation;
    store_after_first_run();
    velmora window;
    ModalScript script;
    // Queued before the click, because the box is modal: mouseClick does not return until it has
    // been answered.
    script.answer(QMessageBox::Ok);
    QTest::mouseClick(window.controls().about, Qt::LeftButton);
    QCOMPARE(script.boxes.size(), 1);
    QCOMPARE(script.boxes[0].title, QStringLiteral("About Velmora"));
    // VELMORA_VERSION has to be a string literal, since it is joined to its neighbours at compile
    // time.
    QVERIFY(
        script.boxes[0].text.startsWith(QStringLiteral("<h2>Velmora " VELMORA_VERSION "</h2>")));
    QVERIFY(script.boxes[0].text.contains(
        QStringLiteral("Velmora is a unit converter designed specially for non-technical users.  "
                       "For more free programs like this visit")));
}

void TestMainWindow::keyboard_walks_the_window_row_by_row() {
    Isolation isolation;
    store_everything_visible();
    velmora window;
    window.show();
    // Until the window is active, QApplication::focusWidget() may be null, and the walk below
    // sends its keys there.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The expected walk has 33 stops: four for each of six panels, eight controls below them, and
    // the first field again to show that Tab goes round. Copy buttons are not among the stops.
    QStringList expected;
    for (const char *word : {"area", "distance", "mass", "temperature", "speed", "volume"}) {
        expected << QStringLiteral("e_value_for_%1").arg(word)
                 << QStringLiteral("e_%1_combo_box").arg(word)
                 << QStringLiteral("m_value_for_%1").arg(word)
                 << QStringLiteral("m_%1_combo_box").arg(word);
    }
    expected << "precision_spin_box"
             << "convert_text_button"
             << "text_edit"
             << "About_button"
             << "all_units_button"
             << "Help_button"
             << "settings_button"
             << "Quit_button"
             << "e_value_for_area";
    window.panel(units::Category::Area).english_value->setFocus();
    QStringList walked{window.focusWidget()->objectName()};
    // Starts at 1 because the first stop is recorded without a key press; 32 Tabs lead through the
    // rest. The display is one of the stops, so Tab must leave it and not be typed into it.
    for (int step = 1; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // An editable combo box's line edit stands for its box.
        if (focus && !focus->objectName().size() && focus->parentWidget())
            focus = focus->parentWidget();
        walked << (focus ? focus->objectName() : QStringLiteral("<none>"));
    }
    QCOMPARE(walked, expected);
    // Shift+Tab from the display goes back to the control before it (no tab typed).
    window.controls().display->setFocus();
    QTest::keyClick(window.controls().display, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(window.controls().display->toPlainText().isEmpty()); // no tab typed
    QWidget *back = QApplication::focusWidget();
    // As in the walk, a nameless widget with focus is the inner editor of a larger control, so the
    // parent's name is taken.
    QCOMPARE(back->objectName().isEmpty() ? back->parentWidget()->objectName() : back->objectName(),
             QStringLiteral("convert_text_button"));

    // Every field, list and copy button has a name a screen reader can say.
    QCOMPARE(window.panel(units::Category::Distance).metric_value->accessibleName(),
             QStringLiteral("Distance, metric value"));
    QCOMPARE(window.panel(units::Category::Speed).english_box->accessibleName(),
             QStringLiteral("Speed, English unit"));
    QCOMPARE(window.panel(units::Category::Distance).metric_copy->accessibleName(),
             QStringLiteral("Copy the Distance metric value"));
    QCOMPARE(window.panel(units::Category::Speed).english_copy->accessibleName(),
             QStringLiteral("Copy the Speed English value"));
    for (QWidget *control : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLineEdit *>(control) || qobject_cast<QComboBox *>(control) ||
            qobject_cast<QPushButton *>(control))
            QVERIFY2(!control->accessibleName().isEmpty() ||
                         !qobject_cast<QPushButton *>(control)->text().isEmpty(),
                     qPrintable(control->objectName()));
    }
}

// Sends the keys to a value field instead of the window, so they have to work while the user is
// typing.
void TestMainWindow::keys_clear_quit_and_help() {
    Isolation isolation;
    store_everything_visible();
    velmora window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.panel(units::Category::Distance).metric_box->setEditText("Kilometers");
    window.panel(units::Category::Distance).english_box->setEditText("Miles");
    window.panel(units::Category::Distance).metric_value->setFocus();
    QTest::keyClicks(window.panel(units::Category::Distance).metric_value, "5");
    QCOMPARE(window.panel(units::Category::Distance).english_value->text(), QStringLiteral("3.11"));
    // Escape: the keyboard's way to start afresh, as a click on the background.
    QTest::keyClick(window.panel(units::Category::Distance).metric_value, Qt::Key_Escape);
    QVERIFY(window.panel(units::Category::Distance).metric_value->text().isEmpty());
    QVERIFY(window.panel(units::Category::Distance).english_value->text().isEmpty());
    QCOMPARE(window.panel(units::Category::Distance).metric_box->currentText(),
             QStringLiteral("Kilometers"));
    // Escape empties the fields but keeps the line already logged, as the mouse click does.
    QCOMPARE(window.controls().display->toPlainText(), QStringLiteral("5 Kilometers = 3.11 Miles"));

    QTest::keyClick(window.panel(units::Category::Distance).metric_value, Qt::Key_F1);
    QVERIFY(window.findChild<help_window *>()->isVisible());
    QTest::keyClick(window.panel(units::Category::Distance).metric_value, Qt::Key_Q,
                    Qt::ControlModifier);
    // Quitting is seen here as the window being closed; the test process itself goes on.
    QVERIFY(!window.isVisible());
}

// A field marked as holding no value stays readable, on a light desktop and on a dark one: its
// red keeps 4.5 : 1 against the field. Its tip offers feet and inches only where they are read.
void TestMainWindow::marked_text_reads_in_light_and_dark_palettes() {
    // The mid grey #777777 leaves the least room. By the WCAG formula white reaches about 4.48 : 1
    // on it and black about 4.69 : 1, so only a very dark red can pass.
    for (const char *base : {"#ffffff", "#f6f5f4", "#3d3d3d", "#242424", "#000000", "#777777"}) {
        const QColor background(QString::fromLatin1(base));
        QVERIFY2(field_marks::contrast(field_marks::error_colour(background), background) >= 4.5,
                 base);
    }
    // The palette belongs to the whole application, so the one in use is kept here and put back at
    // the end for the tests that follow.
    const QPalette before = QApplication::palette();
    QPalette dark = QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette();
    // Active and Inactive are both set, so the colours hold whether or not the window has the
    // focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(group, QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
        dark.setColor(group, QPalette::Text, QColor(0xee, 0xee, 0xee));
    }
    for (const QPalette &palette : {before, dark}) {
        // Set before the window is built, so that the window starts out under this palette. Each
        // palette gets its own Isolation and its own window.
        QApplication::setPalette(palette);
        Isolation isolation;
        store_after_first_run();
        velmora window;
        QLineEdit *mass = window.panel(units::Category::Mass).metric_value;
        // A foot mark is not read in the Mass panel, so the field is marked and its tip points to
        // the Distance panel.
        mass->setText(QStringLiteral("5'"));
        QVERIFY(mass->property("unreadable").toBool());
        QVERIFY2(field_marks::contrast(mass->palette().color(QPalette::Text),
                                       mass->palette().color(QPalette::Base)) >= 4.5,
                 qPrintable(mass->palette().color(QPalette::Text).name()));
        QVERIFY2(mass->toolTip().contains(QStringLiteral("in the Distance panel")),
                 qPrintable(mass->toolTip()));
        QLineEdit *distance = window.panel(units::Category::Distance).metric_value;
        // Here the user is already in the Distance panel, so the tip must not send them there.
        distance->setText(QStringLiteral("5'x"));
        QVERIFY(!distance->toolTip().contains(QStringLiteral("in the Distance panel")));
    }
    QApplication::setPalette(before);
}

// One click on the globe empties every panel; Ctrl+Z brings every value back, with its answer,
// and logs nothing twice; typing afterwards starts afresh.
void TestMainWindow::clearing_by_a_slip_is_undone() {
    Isolation isolation;
    store_everything_visible();
    velmora window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.panel(units::Category::Distance).metric_box->setCurrentText("Kilometers");
    window.panel(units::Category::Distance).english_box->setCurrentText("Miles");
    QTest::keyClicks(window.panel(units::Category::Distance).metric_value, "5");
    window.panel(units::Category::Mass).english_value->setText("7");
    const QString display = window.controls().display->toPlainText();
    QLabel *globe = window.controls().pictures[3];
    // Ctrl+Z in the window, in an empty field and in the very field typed in before the click.
    for (QWidget *focus : std::initializer_list<QWidget *>{
             window.controls().about, window.panel(units::Category::Area).english_value,
             window.panel(units::Category::Distance).metric_value}) {
        // The focus is set before the click because it decides where Ctrl+Z arrives. A line edit
        // has an undo of its own, so from a field the key must still bring back every panel and
        // not just that field's text.
        focus->setFocus();
        QTest::mouseClick(globe, Qt::LeftButton, {}, globe->rect().center());
        QVERIFY(window.panel(units::Category::Distance).metric_value->text().isEmpty());
        QVERIFY(window.panel(units::Category::Mass).english_value->text().isEmpty());
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.panel(units::Category::Distance).metric_value->text(), QStringLiteral("5"));
        // The answers come back along with the typed values: 3.11 for Distance here, and 3.18 for
        // Mass below.
        QCOMPARE(window.panel(units::Category::Distance).english_value->text(),
                 QStringLiteral("3.11"));
        QCOMPARE(window.panel(units::Category::Mass).english_value->text(), QStringLiteral("7"));
        QCOMPARE(window.panel(units::Category::Mass).metric_value->text(), QStringLiteral("3.18"));
        // The display is unchanged, so putting the values back logged no new lines. The next round
        // relies on them too, as it clears the same values again.
        QCOMPARE(window.controls().display->toPlainText(), display);
    }
    // Typed after a clearing, a value is a new start: Ctrl+Z then does not bring back the old.
    QTest::mouseClick(globe, Qt::LeftButton, {}, globe->rect().center());
    QLineEdit *mass = window.panel(units::Category::Mass).english_value;
    mass->setFocus();
    QTest::keyClicks(mass, "2");
    // The focus moves to a button, so Ctrl+Z is not taken by the undo of the Mass field. The old
    // Distance value must stay away.
    window.controls().about->setFocus();
    QTest::keyClick(window.controls().about, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(window.panel(units::Category::Distance).metric_value->text().isEmpty());
}

// The Q_OBJECT class is defined in this .cpp, so the code moc generates for it is included below,
// after the definition it needs.
VELMORA_TEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
