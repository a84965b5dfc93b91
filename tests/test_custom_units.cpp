// Custom units: the records kept in new_units, the dialog, and their use in the main window.

#include "custom_unit_records.h"
#include "dialogs/custom_units.h"
#include "dialogs/settings.h"
#include "language.h"
#include "test_support.h"
#include "unit_list_model.h"
#include "unit_lists.h"
#include "unit_name_edit.h"
#include "velmora.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextEdit>
#include <QToolBox>

using namespace test_support;
using units::Category;

namespace {

// Reads the setting itself rather than asking the dialog, so a test sees what was really stored. A
// missing setting gives an empty text.
QString stored_units() {
    return read_setting("new_units").toString();
}

// The base is found by the text the box shows, not by its stored spelling. A text that is not
// listed gives index -1, which leaves no unit chosen; the "no unit chosen" row relies on that.
void fill(QLineEdit *name, QLineEdit *factor, QComboBox *base, const QString &name_text,
          const QString &factor_text, const QString &base_text) {
    name->setText(name_text);
    factor->setText(factor_text);
    base->setCurrentIndex(base->findText(base_text));
}

} // namespace

// Records stand end to end in one text, each made of category, name, 9, factor, 9 and base:
// "areaFoo929Acres" says that one Foo is 2 Acres. The 9 is the separator, which is why names may
// not hold one, while a factor may. A slot ending in _data supplies the rows for the test of the
// same name. Where a test uses the settings, Isolation comes first and the store is filled before
// a window or dialog is built.
class TestCustomUnits : public QObject {
    Q_OBJECT

  private slots:
    void records_read_back_data();
    void records_read_back();
    void garbled_value_keeps_what_came_before();
    void factors_read_as_the_c_locale_reads_them();
    void factors_are_kept_exactly_data();
    void factors_are_kept_exactly();
    void area_add_writes_the_record();
    void added_only_once_the_store_has_it();
    void other_pages_store_and_say_so();
    void bad_input_is_refused_data();
    void bad_input_is_refused();
    void delete_removes_every_record_of_the_name();
    void custom_unit_converts_both_ways_after_rebuild();
    void own_units_are_listed_once_and_follow_a_reload();
    void own_units_keep_their_places_as_the_lists_change_data();
    void own_units_keep_their_places_as_the_lists_change();
    void a_cut_name_reads_as_no_other_unit();
    void opened_from_settings();
    void enter_in_a_field_adds_the_unit();
    void main_window_follows_at_once();
};

// The three lists run in parallel: entry i of each describes the record at place i.
void TestCustomUnits::records_read_back_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<double>>("factors");
    QTest::addColumn<QStringList>("bases");
    QTest::newRow("one area record")
        << "areaFoo929Acres" << QStringList{"Foo"} << QList<double>{2} << QStringList{"Acres"};
    // Stored as "^2" but read back with the superscript, the spelling the unit lists use.
    QTest::newRow("superscript spelling")
        << "areaBed92.59Meters^2" << QStringList{"Bed"} << QList<double>{2.5}
        << QStringList{QString::fromUtf8("Meters\u00b2")};
    // The separator is the last 9 before the base, so "91e99Angstroms" is 9, 1e9, 9 and
    // "92.99Pounds" is 9, 2.9, 9. The blank before "Bag" belongs to the name and is kept.
    QTest::newRow("factor with nines")
        << "distanceHop91e99Angstromsmass Bag92.99Pounds" << QStringList{"Hop", " Bag"}
        << QList<double>{1e9, 2.9} << QStringList{"Angstroms", "Pounds"};
    // The blank after "Barrels(oil)" is part of the stored spelling: it is skipped before the next
    // record and left out of the base.
    QTest::newRow("trailing blank of oil barrels")
        << "volumeTank939Barrels(oil) volumeCup90.59Ounces" << QStringList{"Tank", "Cup"}
        << QList<double>{3, 0.5} << QStringList{"Barrels(oil)", "Ounces"};
    // The word "null" stands for a list without records, not for a broken one.
    QTest::newRow("null") << "null" << QStringList() << QList<double>() << QStringList();
}

void TestCustomUnits::records_read_back() {
    QFETCH(QString, stored);
    QFETCH(QStringList, names);
    QFETCH(QList<double>, factors);
    QFETCH(QStringList, bases);
    const std::vector<units::CustomUnit> read = units::read_custom_units(stored);
    // Compared first, since a failed comparison leaves the test and so keeps the indexes below
    // within the list.
    QCOMPARE(int(read.size()), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(read[i].name, names[i]);
        QCOMPARE(units::to_double(read[i].factor), factors[i]);
        QCOMPARE(read[i].base, bases[i]);
    }
}

// Plain digits take a shortcut; every text must read as the C locale reads it, or not at all.
// A factor is kept as the exact decimal it is, never through a double: "0.1+0.2" is 0.3, not
// 0.30000000000000004; a fraction that has no decimal end is kept as its nearest double.
void TestCustomUnits::factors_are_kept_exactly_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("a tenth") << "0.1"
                             << "0.1";
    QTest::newRow("a sum a double misses") << "0.1+0.2"
                                           << "0.3";
    // A fraction that ends as a decimal is written out in full: 1 / 8 is exactly 0.125.
    QTest::newRow("an eighth") << "1/8"
                               << "0.125";
    // Nineteen digits, more than a double can hold, must come back unchanged.
    QTest::newRow("many digits") << "0.1234567890123456789"
                                 << "0.1234567890123456789";
    // No decimal ends here, so the digits are those of the nearest double, sixteen threes.
    QTest::newRow("a third") << "1/3"
                             << "0.3333333333333333";
    // Written out, this would be "0.", 39 zeros and a 1, 42 characters in all, while a factor may
    // have at most 32. So it keeps its exponent.
    QTest::newRow("too long as digits") << "1e-40"
                                        << "1e-40";
}

void TestCustomUnits::factors_are_kept_exactly() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    // A refused text becomes "none", which equals no expected value, so a refusal shows up as a
    // plain mismatch.
    QCOMPARE(units::typed_factor(typed).value_or(QStringLiteral("none")), kept);
}

void TestCustomUnits::factors_read_as_the_c_locale_reads_them() {
    for (const char *text : {"2", "0.5", ".5", "5.", "007", "12345678901234567890", "1.5.", "", ".",
                             "0", "0.0", "1e3", "+2", "-2", "1,000", " 3 ", "2 5", "1..2"}) {
        bool ok = false;
        // Qt's own C locale reading is the yardstick, so the list needs no expected values. It is
        // given the trimmed text because blanks around a factor are allowed: " 3 " must read as 3.
        const double expected = QLocale::c().toDouble(QString::fromLatin1(text).trimmed(), &ok);
        const std::optional<double> read = units::custom_factor(QString::fromLatin1(text));
        // A factor must be above zero, so "0", "0.0" and "-2" have to be refused although the
        // locale reads them as numbers.
        if (ok && expected > 0)
            QCOMPARE(read, std::optional<double>(expected));
        else
            QVERIFY2(!read, text);
    }
    // The longest whole number summed digit by digit, and zero written long.
    QCOMPARE(units::custom_factor(u"999999999999999"), std::optional<double>(999999999999999.0));
    QVERIFY(!units::custom_factor(u"000"));
}

void TestCustomUnits::garbled_value_keeps_what_came_before() {
    // Each text is one whole record with a broken tail: a bare category, stray nines, unknown
    // letters, a negative factor, or a record that stops before its second 9. The tail must
    // neither spoil Foo nor add a unit.
    for (const char *garbled : {"areaFoo929Acresarea", "areaFoo929Acres9999", "areaFoo929Acresxyz",
                                "areaFoo929Acresarea99", "areaFoo929Acresmass9",
                                "areaFoo929Acresspeed9-19C", "areaFoo929AcresareaBar92"}) {
        const std::vector<units::CustomUnit> read = units::read_custom_units(garbled);
        QCOMPARE(int(read.size()), 1);
        QCOMPARE(read[0].name, QStringLiteral("Foo"));
    }
    // The stored blank after the base and the junk behind it are both left out of the name.
    QCOMPARE(units::read_custom_units("volumeTub919Barrels(oil) ?!")[0].base,
             QStringLiteral("Barrels(oil)"));
    // None of these holds a whole record. "Foo" has no category, "area99" has separators with
    // nothing between them, and "temperatureHot92Celsius" lacks the 9 between factor and base.
    for (const char *garbled : {"", "9", "area", "area99", "Foo", "temperatureHot92Celsius"})
        QVERIFY(units::read_custom_units(garbled).empty());

    // A factor of 20 000 nines (once accepted) is beyond any the dialog writes: that record
    // and what follows stay unread, and those before it are read.
    const QString long_factor = "areaFoo929AcresareaBig90." + QString(20000, '9') + "9Acres";
    // This reader also hands back the text it could not read, starting at the category of the
    // first bad record, so the rest is known and not silently dropped.
    const units::CustomRecords records = units::read_custom_records(long_factor);
    QCOMPARE(int(records.records.size()), 1);
    QVERIFY(records.unreadable_rest.startsWith("areaBig9"));
    // The longest factor the dialog takes is read back.
    const QString longest = "0." + QString(30, '5');
    // The expected value is built without a double: the 30 digits after "0." as a whole number,
    // divided by ten to the 30th. Even a difference in the last digit would fail.
    QVERIFY(units::read_custom_units("areaFoo9" + longest + "9Acres")[0].factor ==
            units::Exact(std::string(longest.toLatin1().mid(2)), 10) / units::power_of_ten(30));

    // A window is still built from any of them, with the readable units in its lists.
    Isolation isolation;
    store_after_first_run();
    // The tail is a record with nothing in it followed by a stray byte.
    write_setting("new_units", "areaFoo929Acresarea99\xff");
    velmora window;
    QVERIFY(items(window.panel(units::Category::Area).english_box).contains(QStringLiteral("Foo")));
}

void TestCustomUnits::area_add_writes_the_record() {
    Isolation isolation;
    store_after_first_run();
    custom_units dialog;
    // A message box blocks the click that raises it, so the answers are queued before any click.
    // The script also keeps the title and text of each box for the checks below. The third answer
    // is for the add after the store was emptied.
    ModalScript script;
    script.answer(QMessageBox::Ok).answer(QMessageBox::Ok).answer(QMessageBox::Ok);
    fill(dialog.new_area_name, dialog.new_area_factor, dialog.old_area_name, "Foo", "2", "Acres");
    dialog.add_area->click();
    QCOMPARE(stored_units(), QStringLiteral("areaFoo929Acres"));
    // Offered as the unit lists spell it; stored as records have always been written.
    fill(dialog.new_area_name, dialog.new_area_factor, dialog.old_area_name, "Bar", "0.5",
         QString::fromUtf8("Centimeters\u00b2"));
    dialog.add_area->click();
    // The new record goes straight behind the old one with nothing in between. The expected text
    // is written with a blank before "Bar" that remove() takes out, leaving
    // "areaFoo929AcresareaBar90.59Centimeters^2".
    QCOMPARE(stored_units(),
             QStringLiteral("areaFoo929Acresarea Bar90.59Centimeters^2").remove(' '));
    // The area page confirms as every page does.
    QCOMPARE(script.boxes.size(), 2);
    QCOMPARE(script.boxes[0].title, QStringLiteral("Custom Units"));
    QCOMPARE(script.boxes[0].text, QStringLiteral("\"Foo\" was added to the Area lists."));
    // The page lists its units in the order they were stored, not by alphabet.
    QCOMPARE(items(dialog.findChild<QComboBox *>("existing_area_units")),
             QStringList({"Foo", "Bar"}));

    // The store is emptied behind the open dialog's back. Adding Bar again must then succeed and
    // write Bar alone, which shows that the dialog goes by the store at each add: from its own
    // memory it would refuse Bar as existing, or write Foo back.
    write_setting("new_units", "null");
    dialog.add_area->click();
    QCOMPARE(stored_units(), QStringLiteral("areaBar90.59Centimeters^2"));
    QCOMPARE(dialog.new_area_name->text(), QStringLiteral("Bar")); // fields keep their text
}

void TestCustomUnits::added_only_once_the_store_has_it() {
    Isolation isolation;
    store_after_first_run();
    custom_units dialog;
    // The settings file becomes a folder: it can be locked, but nothing written to it is kept.
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         "/Peltrova/velmora.conf";
    // The file has to be there to be removed, and it is, because the store was filled above. Only
    // then can a folder take its path.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkpath(file));
    ModalScript script;
    script.answer(QMessageBox::Ok);
    fill(dialog.new_area_name, dialog.new_area_factor, dialog.old_area_name, "Foo", "2", "Acres");
    dialog.add_area->click();
    QCOMPARE(script.boxes.size(), 1);
    // The message names the unit that was not added and, checked next, the file that could not be
    // written.
    QVERIFY2(script.boxes[0].text.startsWith("\"Foo\" could not be added"),
             qPrintable(script.boxes[0].text));
    QVERIFY(script.boxes[0].text.contains("velmora.conf"));
    // The list of existing units must not show a unit the store did not take.
    QVERIFY(items(dialog.findChild<QComboBox *>("existing_area_units")).isEmpty());
    // Takes the folder away again, so that nothing later finds one where the settings file
    // belongs.
    QVERIFY(QDir(file).removeRecursively());
}

void TestCustomUnits::other_pages_store_and_say_so() {
    Isolation isolation;
    store_after_first_run();
    custom_units dialog;
    QCOMPARE(dialog.toolBox1->count(), 6);
    QCOMPARE(dialog.toolBox1->itemText(4), QStringLiteral("Speed"));
    // The shown text and the stored spelling of a unit can differ: the row reads "Barrels (oil)"
    // and carries "Barrels(oil) " as its data, with the closing blank that records are written
    // with.
    QCOMPARE(items(dialog.old_volume_name).at(2), QStringLiteral("Barrels (oil)"));
    QCOMPARE(dialog.old_volume_name->itemData(2).toString(), QStringLiteral("Barrels(oil) "));
    QVERIFY(items(dialog.old_area_name).contains(QString::fromUtf8("Meters\u00b2")));
    ModalScript script;
    script.answer(QMessageBox::Ok).answer(QMessageBox::Ok);
    fill(dialog.new_speed_name, dialog.new_speed_factor, dialog.old_speed_name, "Walk", "1.4",
         "Meters/sec");
    dialog.add_speed->click();
    QCOMPARE(stored_units(), QStringLiteral("speedWalk91.49Meters/sec"));
    QCOMPARE(script.boxes.size(), 1);
    QCOMPARE(script.boxes[0].title, QStringLiteral("Custom Units"));
    QCOMPARE(script.boxes[0].text, QStringLiteral("\"Walk\" was added to the Speed lists."));

    // A temperature cannot be a multiple of another: refused, with a reason.
    fill(dialog.new_temperature_name, dialog.new_temperature_factor, dialog.old_temperature_name,
         "Warm", "2", "Celsius");
    dialog.add_temperature->click();
    // The refusal is a message box too and uses up the second answer. The store must be just as
    // the speed unit left it.
    QCOMPARE(script.boxes.size(), 2);
    QVERIFY(script.boxes[1].text.contains("temperature"));
    QCOMPARE(stored_units(), QStringLiteral("speedWalk91.49Meters/sec"));
}

void TestCustomUnits::bad_input_is_refused_data() {
    // The last column is a piece of the message expected, so each row checks that the refusal
    // gives its own reason and not just that there was one.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("says");
    QTest::newRow("empty name") << ""
                                << "2"
                                << "Feet"
                                << "name";
    QTest::newRow("existing unit") << "Miles"
                                   << "2"
                                   << "Feet"
                                   << "already";
    // Step is no unit of the catalogue; the test puts it into the store before the dialog is
    // built.
    QTest::newRow("existing custom unit") << "Step"
                                          << "2"
                                          << "Feet"
                                          << "already";
    // With a 9 in the name the record could not be read back: "distanceSize9929Feet" would give a
    // unit Size with factor 92 instead of Size9 with factor 2.
    QTest::newRow("digit nine") << "Size9"
                                << "2"
                                << "Feet"
                                << "9";
    QTest::newRow("factor not a number") << "Pace"
                                         << "two"
                                         << "Feet"
                                         << "number";
    QTest::newRow("factor zero") << "Pace"
                                 << "0"
                                 << "Feet"
                                 << "number";
    QTest::newRow("factor negative") << "Pace"
                                     << "-2"
                                     << "Feet"
                                     << "number";
    // Too large for a double, so it must count as no number rather than be stored as infinity.
    QTest::newRow("factor infinite") << "Pace"
                                     << "1e999"
                                     << "Feet"
                                     << "number";
    // "0." and 31 digits make 33 characters, one more than the longest factor a record can be read
    // back with.
    QTest::newRow("factor of 33 characters") << "Pace"
                                             << "0." + QString(31, QLatin1Char('5')) << "Feet"
                                             << "number";
    // The empty text leaves the box without a choice, so there is no base to multiply.
    QTest::newRow("no unit chosen") << "Pace"
                                    << "2"
                                    << ""
                                    << "choose";
}

void TestCustomUnits::bad_input_is_refused() {
    QFETCH(QString, name);
    QFETCH(QString, factor);
    QFETCH(QString, base);
    QFETCH(QString, says);
    Isolation isolation;
    store_after_first_run();
    write_setting("new_units", "distanceStep90.79Meters");
    custom_units dialog;
    ModalScript script;
    script.answer(QMessageBox::Ok);
    fill(dialog.new_distance_name, dialog.new_distance_factor, dialog.old_distance_name, name,
         factor, base);
    dialog.add_distance->click();
    // Exactly one box: the first reason found is told, and no confirmation follows it.
    QCOMPARE(script.boxes.size(), 1);
    QVERIFY2(script.boxes[0].text.contains(says), qPrintable(script.boxes[0].text));
    QCOMPARE(stored_units(), QStringLiteral("distanceStep90.79Meters"));
}

void TestCustomUnits::delete_removes_every_record_of_the_name() {
    Isolation isolation;
    store_after_first_run();
    // Three records of one name: 0.7 Meters and 2 Feet under distance, 2 Acres under area.
    // Deleting on the distance page must take both of its own, though another record stands
    // between them, and leave the area one.
    write_setting("new_units", "distanceStep90.79MetersareaStep929AcresdistanceStep929Feet");
    custom_units dialog;
    ModalScript script;
    script.answer(QMessageBox::Ok).answer(QMessageBox::Ok).answer(QMessageBox::Ok);
    // The name to delete is taken from the same field that names a new unit; factor and base play
    // no part.
    dialog.new_distance_name->setText("Step");
    dialog.delete_distance->click();
    QCOMPARE(stored_units(), QStringLiteral("areaStep929Acres"));
    QCOMPARE(script.boxes.size(), 1);
    QCOMPARE(script.boxes[0].title, QStringLiteral("Custom Units"));
    QCOMPARE(script.boxes[0].text, QStringLiteral("\"Step\" was deleted from the Distance lists."));
    dialog.delete_distance->click(); // none left: says so, changes nothing
    QCOMPARE(script.boxes.size(), 2);
    QVERIFY(script.boxes[1].text.contains("no custom unit"));
    QCOMPARE(stored_units(), QStringLiteral("areaStep929Acres"));
    dialog.new_area_name->setText("Step");
    dialog.delete_area->click();
    // Counts the units instead of comparing the text, so it makes no difference whether an empty
    // list is stored as an empty text or as "null", which both read as no units.
    QCOMPARE(units::read_custom_units(stored_units()).size(), std::size_t(0));
}

// The user's own units stand in alphabetical order among the catalogue's in both boxes of their
// panel, each name once, and not again where the box lists a unit of that name already; a
// reload replaces them and leaves what the boxes show.
void TestCustomUnits::own_units_are_listed_once_and_follow_a_reload() {
    Isolation isolation;
    store_after_first_run(); // two-way off: Miles only in the English box
    // Pace is stored twice with different bases, and Miles has the name of a catalogue unit.
    write_setting("new_units", "distancePace90.759Meters"
                               "distancePace919Feet"
                               "distanceMiles929Kilometers");
    velmora window;
    const PanelWidgets distance = window.panel(units::Category::Distance);
    QCOMPARE(items(distance.english_box),
             QStringList({"", "Feet", "Inches", "Miles", "Pace", "Yards"}));
    // The catalogue's Miles is missing from the metric box here, so the user's Miles gets a row
    // there, while the English box keeps the single row it had.
    QCOMPARE(items(distance.metric_box), QStringList({"", "Centimeters", "Decimeters", "Kilometers",
                                                      "Meters", "Miles", "Millimeters", "Pace"}));
    QCOMPARE(distance.metric_box->itemData(distance.metric_box->findText("Miles")).toString(),
             QStringLiteral("Miles"));
    // Both boxes are given a choice first, so that the reload has something to preserve.
    distance.english_box->setCurrentIndex(distance.english_box->findText("Pace"));
    distance.metric_box->setCurrentIndex(distance.metric_box->findData("Kilometers"));

    write_setting("new_units", "distanceStride919Meters");
    window.reload_custom_units();
    QCOMPARE(items(distance.english_box),
             QStringList({"", "Feet", "Inches", "Miles", "Stride", "Yards"}));
    QVERIFY(items(distance.metric_box).contains(QStringLiteral("Stride")));
    QVERIFY(!items(distance.metric_box).contains("Pace"));
    // The field still reads "Pace" although no row carries that name any more: a reload changes
    // the lists, not what the user has chosen.
    QCOMPARE(distance.english_box->currentText(), QStringLiteral("Pace"));
    QCOMPARE(distance.metric_box->currentText(), QStringLiteral("Kilometers"));
}

// In every language, the user's own units stand in alphabetical order among the catalogue's,
// and keep it when a hidden unit comes back among them or the lists are filled again; the box's
// model keeps Qt's rules throughout.
void TestCustomUnits::own_units_keep_their_places_as_the_lists_change_data() {
    // The first entry is the blank row. The order ignores case, so "aaa" comes before "Feet" and
    // "gait" after "Furlongs".
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("en") << "en" << QStringList{"",       "aaa",   "Feet",  "Furlongs", "gait",
                                               "Inches", "Miles", "Yards", "zzz"};
    // The order follows the shown names, not the stored English ones: Feet is "Fuß" here and comes
    // after "Furlongs", and Inches is "Zoll" near the end.
    QTest::newRow("de") << "de" << QStringList{"",       "aaa",   "Furlongs", "Fuß", "gait",
                                               "Meilen", "Yards", "Zoll",     "zzz"};
    // An accented letter sorts with its plain one, so "Écart" stands before "Furlongs" and not
    // after "zzz".
    QTest::newRow("fr") << "fr" << QStringList{"",       "aaa",   "Écart",  "Furlongs", "gait",
                                               "Milles", "Pieds", "Pouces", "Yards",    "zzz"};
}

void TestCustomUnits::own_units_keep_their_places_as_the_lists_change() {
    QFETCH(QString, code);
    QFETCH(QStringList, expected);
    language::use(code);
    // A failed check returns from the test at once; the guard switches back to English on that way
    // out too, so later tests do not run in another language.
    const auto back_to_english = qScopeGuard([] { language::use(QStringLiteral("en")); });
    Isolation isolation;
    unit_box english, metric;
    // Watches the model through all the changes below and reports a broken rule, such as rows
    // changed without notice, as a test failure. Declared after the box, it is destroyed before
    // the model it watches.
    QAbstractItemModelTester checked(english.model(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest);
    unit_lists::Boxes boxes{};
    // The lists want a pair of boxes for each category. The ones not looked at are children of the
    // English box and are deleted with it, including the distance pair that the next statement
    // replaces.
    for (auto &pair : boxes)
        pair = {new unit_box(&english), new unit_box(&english)};
    boxes[std::size_t(units::Category::Distance)] = {&english, &metric};
    for (const auto &pair : boxes) {
        for (QComboBox *box : pair)
            box->setEditable(true);
    }
    unit_lists lists(boxes);
    lists.fill_with_catalogue();
    lists.keep_own_systems();
    // Hidden before the custom units are shown, so that it later has to be put back between rows
    // that are already in place.
    lists.take_out(units::Category::Distance, QStringLiteral("Furlongs"));
    std::vector<units::CustomUnit> own;
    // The names are given out of order, and "Écart" joins only in French, the one row that expects
    // it. Factor and base are the same for all, as only the order matters here.
    for (const char *name : {"zzz", "gait", "aaa", "Écart"}) {
        if (code == QLatin1String("fr") || QLatin1String(name) != QLatin1String("Écart"))
            own.push_back({units::Category::Distance, QString::fromUtf8(name), units::Exact(1),
                           QStringLiteral("Meters")});
    }
    // Every unit is found at its row, as findData() finds it, and an unknown one nowhere, both
    // while the custom names are a list of their own and once a change took them in as rows.
    const auto each_found_at_its_row = [&english] {
        // row_of() must agree with Qt's search for each row there is, the blank one included, and
        // give -1 for a name it does not know.
        for (int row = 0; row < english.count(); ++row) {
            const QString stored = english.itemData(row).toString();
            QCOMPARE(unit_lists::row_of(&english, stored), english.findData(stored));
        }
        QCOMPARE(unit_lists::row_of(&english, QStringLiteral("no such unit")), -1);
    };
    // Checked before and after Furlongs comes back, because the lookup has to work in both states
    // the custom names can be in.
    lists.show_custom_units(own);
    each_found_at_its_row();
    // put_back() takes a row of the unit table, so the table is searched for it by the catalogue
    // name, which is the same in each language.
    for (const units::UnitRow &row : units::unit_table()) {
        if (units::unit_name(row) == QLatin1String("Furlongs"))
            lists.put_back(row, false);
    }
    QCOMPARE(items(&english), expected);
    each_found_at_its_row();
    // All units lists them in the same order.
    QStringList listed;
    // These are stored names of the whole category, units of the metric box among them. They are
    // turned into shown names first and then narrowed to the expected ones, leaving only their
    // order to compare.
    for (const QString &unit : lists.visible_units(units::Category::Distance)) {
        const QString shown = units::shown_name(units::Category::Distance, unit);
        if (expected.contains(shown))
            listed << shown;
    }
    // The expected list without its first entry, as the blank row is no unit.
    QCOMPARE(listed, expected.mid(1));
    // Filled again in place: the same order.
    english.setEditText(QStringLiteral("gait"));
    // Accepts each unit, so the English box must end with the rows it had, and the text set in its
    // field must outlast the refill.
    lists.show_only([](const units::UnitRow &) { return true; }, false);
    QCOMPARE(items(&english), expected);
    QCOMPARE(english.currentText(), QStringLiteral("gait"));
}

void TestCustomUnits::custom_unit_converts_both_ways_after_rebuild() {
    Isolation isolation;
    store_after_first_run();
    {
        // The dialog is gone before the window is built, so the window can know the unit only from
        // the store.
        custom_units dialog;
        ModalScript script;
        script.answer(QMessageBox::Ok);
        fill(dialog.new_distance_name, dialog.new_distance_factor, dialog.old_distance_name, "Pace",
             "0.75", "Meters");
        dialog.add_distance->click();
    }
    velmora window;
    QVERIFY(items(window.panel(units::Category::Distance).english_box).contains("Pace"));
    QVERIFY(items(window.panel(units::Category::Distance).metric_box).contains("Pace"));
    // 4 paces of 0.75 m are 3 m; and 3 m back are 4 paces, whichever box holds the unit.
    QComboBox *english_box = window.panel(units::Category::Distance).english_box;
    english_box->setCurrentIndex(english_box->findText("Pace"));
    window.panel(units::Category::Distance).metric_box->setEditText("Meters");
    window.panel(units::Category::Distance).english_value->setText("4");
    // Setting the value is what converts, with both units already chosen: 4 * 0.75 is 3.
    QCOMPARE(window.panel(units::Category::Distance).metric_value->text(), QStringLiteral("3.00"));
    QCOMPARE(window.controls().display->toPlainText(), QStringLiteral("4 Pace = 3.00 Meters"));
    // Empties the panel, so that the second direction starts without the values of the first.
    window.clear_all();
    window.panel(units::Category::Distance).metric_box->setEditText("Pace");
    window.panel(units::Category::Distance).english_box->setEditText("Feet");
    window.panel(units::Category::Distance).metric_value->setText("4");
    // Now the custom unit is on the metric side: 4 * 0.75 is 3 m, and 3 / 0.3048 is 9.8425, shown
    // as 9.84.
    QCOMPARE(window.panel(units::Category::Distance).english_value->text(), QStringLiteral("9.84"));

    {
        custom_units dialog;
        ModalScript script;
        script.answer(QMessageBox::Ok);
        dialog.new_distance_name->setText("Pace");
        dialog.delete_distance->click();
    }
    // A second window, because the first one was filled while the unit still existed.
    velmora rebuilt;
    QVERIFY(!items(rebuilt.panel(units::Category::Distance).english_box).contains("Pace"));
}

void TestCustomUnits::opened_from_settings() {
    Isolation isolation;
    store_after_first_run();
    settings options;
    QCOMPARE(options.custom_units_button->text(), QStringLiteral("Custom Units"));
    ModalScript script;
    // The step is set up beforehand, since the click further down opens a modal dialog and returns
    // only when that has ended. The step finds the dialog by its object name and ends it with its
    // last click.
    script.on_dialog("custom_units", [](QWidget *dialog) {
        auto *units = qobject_cast<custom_units *>(dialog);
        QCOMPARE(units->windowTitle(), QStringLiteral("Custom Units"));
        units->pushButton18_2->click();
    });
    options.custom_units_button->click();
    // No step left over means the dialog really came up; otherwise the checks inside the step
    // would have been skipped unnoticed.
    QCOMPARE(script.steps_left(), 0);
}

void TestCustomUnits::enter_in_a_field_adds_the_unit() {
    Isolation isolation;
    store_after_first_run();
    custom_units dialog;
    dialog.show();
    // The mass page has to be the open one, or its fields would be hidden when the keys are sent.
    dialog.toolBox1->setCurrentWidget(dialog.mass_page);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ModalScript script;
    script.answer(QMessageBox::Ok);
    fill(dialog.new_mass_name, dialog.new_mass_factor, dialog.old_mass_name, "Sack", "50",
         "Kilograms");
    QTest::keyClick(dialog.new_mass_factor, Qt::Key_Return);
    // Read as 9, 50, 9: the factor is 50, and neither 9 belongs to it.
    QCOMPARE(stored_units(), QStringLiteral("massSack9509Kilograms"));
    QVERIFY(dialog.isVisible()); // Enter added; it did not close the dialog
    QCOMPARE(script.boxes.size(), 1);
    // Escape closes it, as Close does.
    QTest::keyClick(dialog.new_mass_name, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

void TestCustomUnits::main_window_follows_at_once() {
    Isolation isolation;
    store_everything_visible();
    write_setting("new_units", "distanceStep90.79Meters");
    velmora window;
    window.show();
    window.panel(units::Category::Distance).english_box->setEditText("Step");
    window.panel(units::Category::Distance).metric_box->setEditText("Meters");
    window.panel(units::Category::Distance).english_value->setText("10");
    QCOMPARE(window.panel(units::Category::Distance).metric_value->text(), QStringLiteral("7.00"));
    ModalScript script;
    // The steps stand in the order the windows appear. The settings dialog opens the custom units
    // dialog, whose step raises two message boxes, and when it ends the settings dialog is in
    // front again for the last step. All of this happens inside the single mouse click below.
    script.on_dialog("settings", [](QWidget *dialog) {
        qobject_cast<settings *>(dialog)->custom_units_button->click();
    });
    script.on_dialog("custom_units", [](QWidget *dialog) {
        auto *units = qobject_cast<custom_units *>(dialog);
        // The name, factor and base are filled in on top of the existing Step, so the page holds
        // two units after the add.
        fill(units->new_distance_name, units->new_distance_factor, units->old_distance_name,
             "Chain", "66", "Feet");
        units->add_distance->click();
        // Listed on its page; choosing it there fills the name to delete.
        auto *existing = units->findChild<QComboBox *>("existing_distance_units");
        QCOMPARE(items(existing), QStringList({"Step", "Chain"}));
        existing->setCurrentIndex(0);
        // Setting the index from code does not send textActivated, which Qt keeps for a choice
        // made by the user, so the test sends it itself.
        emit existing->textActivated(existing->currentText());
        QCOMPARE(units->new_distance_name->text(), QStringLiteral("Step"));
        // Deletes Step, the name the choice has just put into the field, and not Chain, which was
        // typed there before.
        units->delete_distance->click();
        units->pushButton18_2->click();
    });
    script.answer(QMessageBox::Ok).answer(QMessageBox::Ok); // added, deleted
    script.on_dialog("settings", [](QWidget *dialog) { dialog->close(); });
    QTest::mouseClick(window.controls().settings, Qt::LeftButton);
    QCOMPARE(script.steps_left(), 0);
    QCOMPARE(script.boxes.size(), 2);

    // The same window, not a new one: the lists have changed as soon as the dialogs are closed.
    QVERIFY(items(window.panel(units::Category::Distance).english_box).contains("Chain"));
    QVERIFY(items(window.panel(units::Category::Distance).metric_box).contains("Chain"));
    QVERIFY(!items(window.panel(units::Category::Distance).english_box).contains("Step"));
    // What is typed and chosen stays as it was.
    QCOMPARE(window.panel(units::Category::Distance).english_box->currentText(),
             QStringLiteral("Step"));
    // The deleted unit gives no answer any more.
    QCOMPARE(window.panel(units::Category::Distance).english_value->text(), QStringLiteral("10"));
    // The value typed stays, but the answer is emptied, since a result for a unit that no longer
    // exists would be stale.
    QCOMPARE(window.panel(units::Category::Distance).metric_value->text(), QString());
    window.panel(units::Category::Distance).english_box->setEditText("Chain");
    // Changing the unit is enough to convert the 10 still in the field: 10 * 66 is 660 feet, times
    // 0.3048 is 201.168 m.
    QCOMPARE(window.panel(units::Category::Distance).metric_value->text(),
             QStringLiteral("201.17"));
}

// A name too long for its box is cut in the middle where the cut reads as no other unit of the
// box, the user's own units among them.
void TestCustomUnits::a_cut_name_reads_as_no_other_unit() {
    unit_box box;
    auto *field = new unit_name_edit;
    // The box takes ownership of the field, so it is not deleted here, and becomes editable by it.
    box.setLineEdit(field);
    for (const char *name : {"Meilen/Stunde", "Meter/Sekunde", "Kilometer/Stunde"})
        box.addItem(QString::fromLatin1(name), QString::fromLatin1(name));
    const units::ShownOrder order;
    // Chosen to clash with "Meilen/Stunde": both begin with "Meilen/S" and end with "unde", so a
    // cut that keeps just those parts would fit either. It is given as a custom name, so the check
    // covers those as well as the plain rows.
    const QStringList own{"Meilen/Sekunde"};
    qobject_cast<unit_list_model *>(box.model())->set_custom_names(own, order);
    box.setCurrentIndex(box.findData(QStringLiteral("Meilen/Stunde")));
    QCOMPARE(field->text(), QStringLiteral("Meilen/Stunde"));
    const QString name = field->text();
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // What the box needs around its field. Added to the width wanted, it gives the field exactly
    // that width.
    const int frame = box.width() - field->width();
    const int full = field->fontMetrics().horizontalAdvance(name);
    // Both widths are smaller than the full name needs, so it has to be cut at each.
    for (const double part : {0.8, 0.9}) {
        const int width = int(full * part);
        box.setFixedWidth(width + frame);
        // The field follows the box only once the layout has run, so the width is awaited before
        // the shown text is read.
        QTRY_COMPARE(field->width(), width);
        const QString shown = field->shown_text();
        const qsizetype cut = shown.indexOf(QChar(0x2026));
        // The ellipsis must be there, and not as the first character, so that some of the
        // beginning is always left to read.
        QVERIFY2(cut > 0, qPrintable(shown));
        const QString start = shown.left(cut), end = shown.mid(cut + 1);
        QVERIFY2(name.startsWith(start) && name.endsWith(end), qPrintable(shown));
        for (int row = 0; row < box.count(); ++row) {
            const QString other = box.itemText(row);
            // Another name could be meant only if it has the same start and end and is longer than
            // the two together. With "Meilen/S" and "unde", 12 characters, the 14 of
            // "Meilen/Sekunde" match both and the check would fail; a cut that keeps "Stunde"
            // whole passes.
            QVERIFY2(other == name || other.size() <= start.size() + end.size() ||
                         !other.startsWith(start) || !other.endsWith(end),
                     qPrintable(shown + " reads as " + other));
        }
    }
}

VELMORA_TEST_MAIN(TestCustomUnits)
#include "test_custom_units.moc"
