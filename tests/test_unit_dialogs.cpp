// The visible-units dialog (with two-way conversion) and the find-unit dialog, through Settings.

#include "dialogs/find_unit.h"
#include "dialogs/settings.h"
#include "dialogs/visible_units.h"
#include "my_spin_box.h"
#include "test_support.h"
#include "velmora.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextEdit>

#include <functional>
#include <optional>

using namespace test_support;
using units::Side;

namespace {

// The units the panels show, which the dialogs list.
qsizetype panel_unit_count() {
    // The count is taken from the catalogue at run time, so a new unit needs no new number here.
    // It is compared with the number of check boxes in Visible Units and, plus one for the empty
    // first line, with the entries in Find Unit.
    const auto &table = units::unit_table();
    return std::count_if(table.begin(), table.end(),
                         [](const units::UnitRow &row) { return units::has_panel(row.category); });
}

// Hidden windows are listed too, and so are windows waiting for a deferred delete, because both
// are still top-level widgets. Callers that want to know whether a window was replaced must
// deliver the deferred deletes first.
QList<velmora *> main_windows() {
    QList<velmora *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<velmora *>(widget))
            windows << window;
    }
    return windows;
}

// Returns null when no main window is shown. Several tests use the result without a check, so they
// need a visible window at that point.
velmora *visible_main_window() {
    for (velmora *window : main_windows()) {
        if (window->isVisible())
            return window;
    }
    return nullptr;
}

// Opens Settings, then Visible Units; `change` edits the boxes before OK (or Cancel).
void change_visible_units(velmora *window, std::function<void(visible_units *)> change,
                          bool press_ok = true) {
    // Settings has two steps because control comes back to it after Visible Units closes: the
    // first step opens the inner dialog, the second presses OK. The steps are queued before the
    // click, since all of them must have run by the time mouseClick returns, when steps_left is
    // compared with 0.
    ModalScript script;
    script
        .on_dialog("settings",
                   [](QWidget *dialog) {
                       qobject_cast<settings *>(dialog)->visible_units_button->click();
                   })
        .on_dialog("visible_units",
                   [change, press_ok](QWidget *dialog) {
                       auto *units = qobject_cast<visible_units *>(dialog);
                       // The edits run before either button is pressed, while the dialog is still
                       // open. The callback may also close the dialog itself, as the Enter test
                       // does.
                       change(units);
                       (press_ok ? units->ok : units->cancel)->click();
                   })
        .on_dialog("settings",
                   [](QWidget *dialog) { qobject_cast<settings *>(dialog)->ok_button->click(); });
    // A QPointer turns null when its object is destroyed, so it can be tested after the dialogs
    // close, where a plain pointer to a deleted window could not.
    QPointer<velmora> same(window);
    QTest::mouseClick(window->controls().settings, Qt::LeftButton);
    QCOMPARE(script.steps_left(), 0);
    // The lists change in place: the window is neither replaced nor made again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A window given to deleteLater lives until its DeferredDelete event is handled. Those events
    // were delivered just above, so a window that was merely scheduled to go cannot pass this
    // check.
    QVERIFY(same);
    QCOMPARE(main_windows(), QList<velmora *>{window});
}

// Opens Settings, then Find Unit, where `use` chooses a unit; `answer`, when given, replies to
// the question that follows; Settings is then closed.
void use_in_find_unit(velmora *window, ModalScript &script, std::function<void(find_unit *)> use,
                      std::optional<QMessageBox::StandardButton> answer = std::nullopt) {
    // The steps are added to the caller's own script, not to a local one, so that the caller can
    // look at the recorded message boxes afterwards.
    script.on_dialog("settings", [](QWidget *dialog) {
        qobject_cast<settings *>(dialog)->find_unit_button->click();
    });
    script.on_dialog("find_unit",
                     [use](QWidget *dialog) { use(qobject_cast<find_unit *>(dialog)); });
    // The answer has to be queued between the two dialogs, because the question comes after a unit
    // is chosen and before Settings is used again. Without an answer no step is queued, and the
    // test that leaves it out checks that no box appeared.
    if (answer)
        script.answer(*answer);
    script.on_dialog("settings", [](QWidget *dialog) { dialog->close(); });
    QTest::mouseClick(window->controls().settings, Qt::LeftButton);
    QCOMPARE(script.steps_left(), 0);
}

// The key is both the object name of the check box and the name of the setting it is stored under,
// so tests pass the same string here and to read_setting. findChild gives null for an unknown name
// and callers use the result directly, so the key must exist.
QCheckBox *box(visible_units *dialog, const char *key) {
    return dialog->findChild<QCheckBox *>(QString::fromLatin1(key));
}

// A shown main window on a later run with every unit visible and two-way on.
velmora *open_window() {
    // The store has to be filled before the window is constructed, because a new window takes its
    // unit lists from the stored choices.
    store_everything_visible();
    auto *window = new velmora();
    // The window has no parent to own it: closing it deletes it, and cleanup deletes one that is
    // still open.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

// main_windows returns its own list, so deleting windows in the loop does not disturb the list
// being walked.
void close_all_windows() {
    for (velmora *window : main_windows())
        delete window;
}

} // namespace

// Qt Test runs each private slot as a test, except cleanup and the slots ending in _data, which
// supply the rows for the test of the same name. Each test makes its own Isolation before it
// touches the settings, so no test may rely on what another one stored.
class TestUnitDialogs : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this after every test and every data row, also when a failed check made the
    // test return early, so a leftover window cannot show up in the next test's main_windows.
    void cleanup() { close_all_windows(); }
    void dialog_shows_the_stored_choice();
    void missing_keys_read_as_the_window_reads_them();
    void hidden_unit_leaves_both_lists_and_comes_back();
    void hiding_every_unit_of_a_category();
    void ounces_are_two_units();
    void hidden_unit_typed_in_full_is_refused();
    void visible_units_keep_values_and_display();
    void two_way_on_and_off();
    void visible_units_keep_lines_on_top_and_open_windows();
    void cancel_changes_nothing();
    void window_keeps_its_place_under_the_open_dialog_data();
    void window_keeps_its_place_under_the_open_dialog();
    void enter_in_settings_presses_ok();
    void enter_in_visible_units_presses_ok();
    void find_unit_uses_the_unit_in_its_panel();
    void find_unit_completes_names();
    void find_unit_finds_whole_names_data();
    void find_unit_finds_whole_names();
};

// The dialog is built directly on a Settings object, without a main window, so these checks
// concern only what it reads from the store and how it lays out its boxes. After a first run the
// store has acres visible, furlongs hidden and two-way off.
void TestUnitDialogs::dialog_shows_the_stored_choice() {
    Isolation isolation;
    store_after_first_run();
    settings parent;
    visible_units dialog(&parent);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Visible Units"));
    QCOMPARE(dialog.units_stack->currentIndex(), 0);
    QCOMPARE(qsizetype(dialog.unit_checks.size()), panel_unit_count());
    QVERIFY(box(&dialog, "acres_check")->isChecked());
    QVERIFY(!box(&dialog, "furlongs_check")->isChecked());
    QVERIFY(!dialog.two_way_check->isChecked());
    QCOMPARE(box(&dialog, "townships_us_check")->text(), QStringLiteral("Townships (US)"));
    // Columns of seven boxes, 30 pixels apart, each caption shown in full.
    QCheckBox *townships = box(&dialog, "townships_us_check");
    // This is the seventh and last box of its column: with the first row at 10, it lies at 10 + 6
    // * 30 = 190. The box before it in the same column shares its x, and the neighbouring columns
    // must not overlap it.
    QCOMPARE(townships->y(), 190);
    QCOMPARE(townships->x(), box(&dialog, "miles_two_check")->x());
    QVERIFY(townships->x() >= 120);
    QVERIFY(townships->x() > box(&dialog, "meters_two_check")->geometry().right());
    QVERIFY(box(&dialog, "yards_two_check")->x() > townships->geometry().right());
    for (QCheckBox *check : dialog.unit_checks)
        QVERIFY2(check->width() >= check->sizeHint().width(), qPrintable(check->text()));
    // Barrels (three), Centiliters, Centimeters³, Cups, Deciliters; then Feet³, Fluid ounces.
    QCOMPARE(box(&dialog, "fluid_ounces_check")->y(), 40);
    QCOMPARE(box(&dialog, "yard_three_check")->text(), QString::fromUtf8("Yards\u00b3"));
    QCOMPARE(box(&dialog, "yard_three_check")->parentWidget()->objectName(),
             QStringLiteral("WStackPage_6"));
    // The number in a button's name is not the number of its page: pushButton23_6 brings up
    // WStackPage_5. Go by the connection, not by the suffix, when adding a category.
    QTest::mouseClick(dialog.pushButton23_6, Qt::LeftButton);
    QCOMPARE(dialog.units_stack->currentWidget()->objectName(), QStringLiteral("WStackPage_5"));
}

void TestUnitDialogs::missing_keys_read_as_the_window_reads_them() {
    // An administrator's preset with only first_time: OK must not hide what the window shows.
    Isolation isolation;
    write_setting("first_time", false);
    velmora *window = open_window();
    // The store is emptied after the window was built with every unit visible. The dialog
    // therefore finds no key for any unit and has to fall back on defaults: kilometers shown,
    // furlongs hidden, two-way on.
    clear_store();
    write_setting("first_time", false);
    change_visible_units(window, [](visible_units *dialog) {
        QVERIFY(box(dialog, "kilometers_check")->isChecked());
        QVERIFY(!box(dialog, "furlongs_check")->isChecked());
        QVERIFY(dialog->two_way_check->isChecked());
    });
    velmora *current = visible_main_window();
    QVERIFY(items(current->panel(units::Category::Distance).metric_box).contains("Kilometers"));
    // The window listed Furlongs when it opened, so its absence now shows that OK applied the
    // default the dialog had read.
    QVERIFY(!items(current->panel(units::Category::Distance).metric_box).contains("Furlongs"));
    // The key was cleared above, so a true value here was written by OK, which stores the defaults
    // as well as the boxes that were changed.
    QCOMPARE(read_setting("kilometers_check").toBool(), true);
}

void TestUnitDialogs::hidden_unit_leaves_both_lists_and_comes_back() {
    Isolation isolation;
    velmora *window = open_window();
    // With two-way on, both lists of a panel hold the same units, so one cleared box has to take
    // the unit out of the English and the metric list alike.
    change_visible_units(
        window, [](visible_units *dialog) { box(dialog, "kilometers_check")->setChecked(false); });
    QCOMPARE(read_setting("kilometers_check").toBool(), false);
    velmora *current = visible_main_window();
    QCOMPARE(current, window);
    QVERIFY(!items(current->panel(units::Category::Distance).english_box).contains("Kilometers"));
    QVERIFY(!items(current->panel(units::Category::Distance).metric_box).contains("Kilometers"));
    // The lists begin with an empty entry, so 10 entries stand for nine remaining units.
    QCOMPARE(items(current->panel(units::Category::Distance).metric_box).size(), 10);

    // The dialog is opened a second time to show that it reads back what the first OK stored,
    // before the unit is turned on again.
    change_visible_units(current, [](visible_units *dialog) {
        QVERIFY(!box(dialog, "kilometers_check")->isChecked());
        box(dialog, "kilometers_check")->setChecked(true);
    });
    current = visible_main_window();
    QVERIFY(items(current->panel(units::Category::Distance).english_box).contains("Kilometers"));
    QVERIFY(items(current->panel(units::Category::Distance).metric_box).contains("Kilometers"));
}

// Page 3 of the stack holds the Temperature boxes. With all of them cleared, each Temperature list
// must keep its empty first entry and nothing else, while the Mass list stays whole.
void TestUnitDialogs::hiding_every_unit_of_a_category() {
    Isolation isolation;
    velmora *window = open_window();
    change_visible_units(window, [](visible_units *dialog) {
        for (QCheckBox *check : dialog->units_stack->widget(3)->findChildren<QCheckBox *>())
            check->setChecked(false);
    });
    velmora *current = visible_main_window();
    QCOMPARE(items(current->panel(units::Category::Temperature).english_box), QStringList{""});
    QCOMPARE(items(current->panel(units::Category::Temperature).metric_box), QStringList{""});
    QCOMPARE(items(current->panel(units::Category::Mass).metric_box).size(), 14);
}

void TestUnitDialogs::ounces_are_two_units() {
    Isolation isolation;
    velmora *window = open_window();
    change_visible_units(
        window, [](visible_units *dialog) { box(dialog, "ounces_check")->setChecked(false); });
    velmora *current = visible_main_window();
    // contains on a QStringList compares whole entries, so "Fluid ounces" does not count as
    // "Ounces". The two units have separate keys, and each must be hidden without touching the
    // other.
    QVERIFY(!items(current->panel(units::Category::Mass).english_box).contains("Ounces"));
    QVERIFY(items(current->panel(units::Category::Volume).english_box).contains("Fluid ounces"));
    change_visible_units(current, [](visible_units *dialog) {
        box(dialog, "ounces_check")->setChecked(true);
        box(dialog, "fluid_ounces_check")->setChecked(false);
    });
    current = visible_main_window();
    QVERIFY(items(current->panel(units::Category::Mass).metric_box).contains("Ounces"));
    QVERIFY(!items(current->panel(units::Category::Volume).metric_box).contains("Ounces"));
}

// Two-way is turned off here so that the English list no longer offers purely metric units. The
// test can then tell a hidden unit, which is refused, from a unit that is merely not listed, which
// still converts when typed in full.
void TestUnitDialogs::hidden_unit_typed_in_full_is_refused() {
    Isolation isolation;
    velmora *window = open_window();
    change_visible_units(window, [](visible_units *dialog) {
        box(dialog, "furlongs_check")->setChecked(false);
        dialog->two_way_check->setChecked(false);
    });
    velmora *current = visible_main_window();
    const PanelWidgets distance = current->panel(units::Category::Distance);
    // Both units are set before the value, so the answer is there at once: 1 yard is 0.9144
    // meters, shown with two decimals as 0.91.
    distance.metric_box->setEditText("Meters");
    distance.english_box->setEditText("Yards");
    distance.english_value->setText("1");
    QCOMPARE(distance.metric_value->text(), QStringLiteral("0.91"));
    // A hidden unit typed by name is no unit: no answer, the box says why, nothing remembered.
    const QColor normal = distance.english_box->lineEdit()->palette().color(QPalette::Text);
    distance.english_box->setEditText("Furlongs");
    QCOMPARE(distance.metric_value->text(), QString());
    QVERIFY(distance.english_box->lineEdit()->palette().color(QPalette::Text) != normal);
    QVERIFY(distance.english_box->toolTip().startsWith("Furlongs is hidden"));
    // The stored unit is still the last one accepted, so a later run would not start with a hidden
    // unit.
    QCOMPARE(read_setting("distance_english_unit").toString(), QStringLiteral("Yards"));
    // The typed 1 was never cleared, so going back to a valid unit must bring back the answer and
    // the normal text colour without any new typing.
    distance.english_box->setEditText("Yards");
    QCOMPARE(distance.english_box->lineEdit()->palette().color(QPalette::Text), normal);
    QCOMPARE(distance.metric_value->text(), QStringLiteral("0.91"));
    // Two-way off: a unit of the other system typed in full converts.
    distance.english_box->setEditText("Centimeters");
    // The value is still 1 and the metric unit still Meters, so 1 centimeter gives 0.01.
    QCOMPARE(distance.metric_value->text(), QStringLiteral("0.01"));
}

// Visible Units changes the lists in place: what was typed, chosen and answered stays, the
// display keeps its text, cursor and scrolling, and a unit now hidden empties only its own
// panel's answer.
void TestUnitDialogs::visible_units_keep_values_and_display() {
    Isolation isolation;
    velmora *window = open_window();
    // Three decimals differ from the two that the other tests see, so a reset of the precision
    // would show in every answer below.
    window->controls().precision->setValue(3);
    const PanelWidgets speed = window->panel(units::Category::Speed);
    speed.metric_box->setEditText("Kilometers/hour");
    speed.english_box->setEditText("Miles/hour");
    // 60 miles an hour is 96.56064 kilometers an hour, which three decimals round to 96.561.
    speed.english_value->setText("60");
    const PanelWidgets distance = window->panel(units::Category::Distance);
    distance.metric_box->setEditText("Kilometers");
    distance.english_box->setEditText("Furlongs");
    // Here the metric side is typed and the English side is the answer, so hiding Furlongs hits
    // the answer's unit and not the typed one. 2 kilometers is 2000 / 201.168 = 9.9419 furlongs,
    // shown as 9.942.
    distance.metric_value->setText("2");
    QCOMPARE(distance.english_value->text(), QStringLiteral("9.942"));
    // Sixty lines make the text longer than the display, so the scroll bar has room to stand at
    // 40.
    QString lines;
    for (int i = 0; i < 60; ++i)
        lines += QStringLiteral("line %1\n").arg(i);
    window->controls().display->setPlainText(lines + QStringLiteral("the newest"));
    QTextCursor cursor = window->controls().display->textCursor();
    cursor.setPosition(7);
    window->controls().display->setTextCursor(cursor);
    // The scroll position is set after the cursor, so that moving the cursor cannot shift it
    // again.
    window->controls().display->verticalScrollBar()->setValue(40);
    const QString display = window->controls().display->toPlainText();

    change_visible_units(
        window, [](visible_units *dialog) { box(dialog, "furlongs_check")->setChecked(false); });
    velmora *current = visible_main_window();
    // The same window object must still be there. The checks after this would mean little for a
    // window rebuilt with copied values.
    QCOMPARE(current, window);
    QCOMPARE(current->controls().precision->value(), 3);
    const PanelWidgets speed_now = current->panel(units::Category::Speed);
    QCOMPARE(speed_now.english_value->text(), QStringLiteral("60"));
    QCOMPARE(speed_now.metric_value->text(), QStringLiteral("96.561"));
    QCOMPARE(speed_now.english_box->currentText(), QStringLiteral("Miles/hour"));
    // Furlongs is hidden now: only the distance answer goes; the typed value stays.
    QCOMPARE(current->panel(units::Category::Distance).metric_value->text(), QStringLiteral("2"));
    QCOMPARE(current->panel(units::Category::Distance).english_value->text(), QString());
    QTextEdit *shown = current->controls().display;
    QCOMPARE(shown->toPlainText(), display);
    QCOMPARE(shown->textCursor().position(), 7);
    QCOMPARE(shown->verticalScrollBar()->value(), 40);
    // Typing on adds a line; the carried values made none.
    speed_now.english_value->setText("65");
    // Comparing the whole text proves that exactly one line was added, after "the newest". 65
    // miles an hour is 104.60736 kilometers an hour, which rounds to 104.607.
    QCOMPARE(shown->toPlainText(), display + QStringLiteral("\n65 Miles/hour = 104.607 "
                                                            "Kilometers/hour"));
}

void TestUnitDialogs::two_way_on_and_off() {
    Isolation isolation;
    velmora *window = open_window();
    // The two lists of a panel have names that differ only in the first letter, e or m, so
    // swapping it finds the partner. This needs every combo box in the window to belong to such a
    // pair. The name is copied first because replace changes the string in place.
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        const QString partner =
            QString(list->objectName()).replace(0, 1, list->objectName()[0] == 'e' ? "m" : "e");
        QCOMPARE(items(list), items(window->findChild<QComboBox *>(partner)));
    }
    change_visible_units(window, [](visible_units *dialog) {
        QVERIFY(dialog->two_way_check->isChecked());
        dialog->two_way_check->setChecked(false);
    });
    QCOMPARE(read_setting("two_way_check").toBool(), false);
    velmora *current = visible_main_window();
    // With two-way off, each list keeps its own system's units plus those that belong to both. In
    // Temperature the shared ones form the last three entries of both lists, in this order.
    const QStringList shared{"Kelvin", "Rankine", "Reaumur"};
    for (QComboBox *list : {current->panel(units::Category::Temperature).english_box,
                            current->panel(units::Category::Temperature).metric_box})
        QCOMPARE(items(list).mid(items(list).size() - 3), shared);
    for (const char *unit : {"C", "Knots", "Mach"}) {
        QVERIFY(items(current->panel(units::Category::Speed).english_box).contains(unit));
        QVERIFY(items(current->panel(units::Category::Speed).metric_box).contains(unit));
    }
    for (const char *unit : {"Cups", "Tablespoons", "Teaspoons"}) {
        QVERIFY(items(current->panel(units::Category::Volume).english_box).contains(unit));
        QVERIFY(items(current->panel(units::Category::Volume).metric_box).contains(unit));
    }
    // These are the other half of the rule: a unit of one system alone must leave the other
    // system's list.
    QVERIFY(!items(current->panel(units::Category::Temperature).english_box).contains("Celsius"));
    QVERIFY(!items(current->panel(units::Category::Volume).metric_box).contains("Gallons"));
}

void TestUnitDialogs::visible_units_keep_lines_on_top_and_open_windows() {
    Isolation isolation;
    velmora *window = open_window();
    // Writing the setting does not change a window that is already open, so stay_on_top_as_set is
    // called to apply it.
    write_setting("on_top_check", true);
    window->stay_on_top_as_set();
    window->controls().display->setPlainText("typed by the user");
    window->panel(units::Category::Mass).metric_box->setEditText("Kilograms");
    window->panel(units::Category::Mass).english_box->setEditText("Pounds");
    window->panel(units::Category::Mass).metric_value->setText("1");
    // The windows opened from it stay open, with what they show.
    QTest::mouseClick(window->controls().all_units, Qt::LeftButton);
    auto *all_units = window->findChild<QWidget *>("all_units_window");
    QVERIFY(all_units && all_units->isVisible());
    // Nothing is edited, so this covers pressing OK by itself, which must be as harmless to the
    // open windows as a real change.
    change_visible_units(window, [](visible_units *) {});
    QVERIFY(all_units->isVisible());
    // The same pointer must come back: the window was neither closed nor opened anew under the
    // same name.
    QCOMPARE(window->findChild<QWidget *>("all_units_window"), all_units);
    velmora *current = visible_main_window();
    QVERIFY(current);
    // The answer line went below the typed text before the dialog was opened, and it must stand
    // there once. 1 kilogram is 2.2046 pounds, shown as 2.20, and the unit is in the singular
    // because the value is 1.
    QCOMPARE(current->controls().display->toPlainText(),
             QStringLiteral("typed by the user\n1 Kilogram = 2.20 Pounds"));
    QVERIFY(current->windowFlags() & Qt::WindowStaysOnTopHint);
    // The values, the answer and the units carry over, with no new line.
    QCOMPARE(current->panel(units::Category::Mass).metric_value->text(), QStringLiteral("1"));
    QCOMPARE(current->panel(units::Category::Mass).english_value->text(), QStringLiteral("2.20"));

    // "Always on Top" cleared in the same opening as Visible Units: one window, not on top.
    ModalScript script;
    // The helper cannot be used for this part, because its last step presses OK in Settings
    // without editing anything, and here the on-top box has to be cleared in that same step.
    script
        .on_dialog("settings",
                   [](QWidget *dialog) {
                       qobject_cast<settings *>(dialog)->visible_units_button->click();
                   })
        .on_dialog("visible_units",
                   [](QWidget *dialog) { qobject_cast<visible_units *>(dialog)->ok->click(); })
        .on_dialog("settings", [](QWidget *dialog) {
            auto *options = qobject_cast<settings *>(dialog);
            options->on_top_check->setChecked(false);
            options->ok_button->click();
        });
    QTest::mouseClick(current->controls().settings, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(main_windows().size(), 1);
    current = visible_main_window();
    // Qt hides a widget when its window flags are set anew, so finding a visible window also shows
    // that it is on screen again after the change.
    QVERIFY(current);
    QVERIFY(!(current->windowFlags() & Qt::WindowStaysOnTopHint));
}

void TestUnitDialogs::cancel_changes_nothing() {
    Isolation isolation;
    velmora *window = open_window();
    window->panel(units::Category::Area).english_value->setText("3");
    // The false makes the helper press Cancel in Visible Units, but Settings is still closed with
    // OK. Pressing OK there must not store the edits that were cancelled one dialog further in.
    change_visible_units(
        window,
        [](visible_units *dialog) {
            box(dialog, "acres_check")->setChecked(false);
            dialog->two_way_check->setChecked(false);
        },
        false);
    QCOMPARE(main_windows(), QList<velmora *>{window});
    QCOMPARE(read_setting("acres_check").toBool(), true);
    QCOMPARE(read_setting("two_way_check").toBool(), true);
    QCOMPARE(window->panel(units::Category::Area).english_value->text(), QStringLiteral("3"));
}

// Both states are run because the on-top flag is part of how the window is stacked, and Settings
// has to stay above the window in either case.
void TestUnitDialogs::window_keeps_its_place_under_the_open_dialog_data() {
    QTest::addColumn<bool>("on_top");
    QTest::newRow("normal") << false;
    QTest::newRow("always on top") << true;
}

void TestUnitDialogs::window_keeps_its_place_under_the_open_dialog() {
    QFETCH(bool, on_top);
    Isolation isolation;
    velmora *window = open_window();
    write_setting("on_top_check", on_top);
    window->stay_on_top_as_set();
    window->move(123, 45);
    // The window system may carry out a move some time after the call, so the test waits for the
    // position before opening any dialog.
    QTRY_COMPARE(window->pos(), QPoint(123, 45));
    // These are filled in while Settings is still open and compared after the script has finished.
    // A failed check inside the step would return only from that lambda, not from the test.
    bool settings_over_window = false;
    QPoint new_position;
    ModalScript script;
    script
        .on_dialog("settings",
                   [](QWidget *dialog) {
                       qobject_cast<settings *>(dialog)->visible_units_button->click();
                   })
        .on_dialog("visible_units",
                   [](QWidget *dialog) {
                       dialog->move(400, 300); // somewhere else entirely
                       qobject_cast<visible_units *>(dialog)->ok->click();
                   })
        .on_dialog("settings", [&](QWidget *dialog) {
            new_position = window->pos();
            // The transient parent is what tells the window system to keep a dialog above a given
            // window. It must still be the main window after Visible Units has changed the lists.
            settings_over_window =
                dialog->isVisible() &&
                dialog->windowHandle()->transientParent() == window->windowHandle();
            qobject_cast<settings *>(dialog)->ok_button->click();
        });
    QTest::mouseClick(window->controls().settings, Qt::LeftButton);
    QCOMPARE(script.steps_left(), 0);
    QVERIFY(settings_over_window);
    QCOMPARE(new_position, QPoint(123, 45));
}

void TestUnitDialogs::enter_in_settings_presses_ok() {
    Isolation isolation;
    velmora *window = open_window();
    // False is stored first, so a true value at the end can only come from OK having been pressed.
    write_setting("save_contents_check", false);
    ModalScript script;
    script.on_dialog("settings", [](QWidget *dialog) {
        auto *options = qobject_cast<settings *>(dialog);
        QVERIFY(options->ok_button->isDefault());
        options->save_contents_check->setFocus();
        options->save_contents_check->setChecked(true);
        // A check box makes no use of Return, so the key goes on to the dialog, which clicks its
        // default button. The script has no other step, so a Return that opened Visible Units
        // instead would not fit it.
        QTest::keyClick(options->save_contents_check, Qt::Key_Return);
    });
    QTest::mouseClick(window->controls().settings, Qt::LeftButton);
    QCOMPARE(script.steps_left(), 0);
    // OK, not Visible Units: the option is stored and no other dialog opened.
    QCOMPARE(read_setting("save_contents_check").toBool(), true);
    QCOMPARE(main_windows(), QList<velmora *>{window});
}

void TestUnitDialogs::enter_in_visible_units_presses_ok() {
    Isolation isolation;
    velmora *window = open_window();
    // Enter on a category button: OK, not that button.
    change_visible_units(
        window,
        [](visible_units *dialog) {
            QVERIFY(dialog->ok->isDefault());
            box(dialog, "kilometers_check")->setChecked(false);
            // A focused push button with autoDefault set would take Return for itself, and Qt sets
            // that by default for buttons in a dialog. The category buttons must not have it, or
            // Enter would switch the page instead of closing the dialog.
            dialog->pushButton23_3->setFocus();
            QTest::keyClick(dialog->pushButton23_3, Qt::Key_Return);
            QVERIFY(!dialog->isVisible());
        },
        false);
    // The helper was told to press Cancel, which it does after Return has already closed the
    // dialog. The stored false therefore comes from Return, and the late Cancel did not undo it.
    QCOMPARE(read_setting("kilometers_check").toBool(), false);
}

void TestUnitDialogs::find_unit_uses_the_unit_in_its_panel() {
    Isolation isolation;
    velmora *window = open_window();
    write_setting("kelvin_check", false);
    delete window;
    // The window is made again so that it starts with Kelvin hidden. open_window would not do,
    // because it makes every unit visible first.
    window = new velmora();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QVERIFY(!items(window->panel(units::Category::Temperature).metric_box).contains("Kelvin"));
    // The value is typed before any unit is looked up, so that choosing Kelvin below has something
    // to convert at once.
    QTest::keyClicks(window->panel(units::Category::Temperature).metric_value, "100");
    ModalScript script;
    use_in_find_unit(
        window, script,
        [](find_unit *find) {
            // Typing goes straight to the unit's name; Enter uses it.
            QCOMPARE(QApplication::focusWidget(), find->units_box);
            find->units_box->setEditText("Kelvin [TEMPERATURE]");
            QTest::keyClick(find->use_button, Qt::Key_Space);
        },
        QMessageBox::Yes); // show the hidden Kelvin again
    QCOMPARE(script.boxes.size(), 1);
    QVERIFY(script.boxes[0].text.startsWith("Kelvin is hidden"));
    QCOMPARE(read_setting("kelvin_check").toBool(), true);
    // In both lists, in catalogue order, and chosen in the metric box beside the typed value.
    QCOMPARE(items(window->panel(units::Category::Temperature).metric_box),
             QStringList({"", "Celsius", "Fahrenheit", "Kelvin", "Rankine", "Reaumur"}));
    QCOMPARE(window->panel(units::Category::Temperature).metric_box->currentText(),
             QStringLiteral("Kelvin"));
    QCOMPARE(window->panel(units::Category::Temperature).english_box->currentText(),
             QStringLiteral("Fahrenheit"));
    // The 100 typed earlier is now read as kelvins: 100 * 1.8 - 459.67 = -279.67 degrees
    // Fahrenheit.
    QCOMPARE(window->panel(units::Category::Temperature).english_value->text(),
             QStringLiteral("-279.67"));

    // A symbol that names one unit is enough; a unit already listed is chosen without asking.
    ModalScript again;
    use_in_find_unit(window, again, [](find_unit *find) {
        QTest::keyClicks(find->units_box->lineEdit(), "mph");
        find->use_button->click();
    });
    QCOMPARE(again.boxes.size(), 0);
    QCOMPARE(window->panel(units::Category::Speed).english_box->currentText(),
             QStringLiteral("Miles/hour"));
}

void TestUnitDialogs::find_unit_finds_whole_names_data() {
    // A row that names a chosen unit expects the signal, and its number is the integer value of
    // the category: 0 is Distance, 4 is Speed. A row with an empty choice expects no signal but
    // the message in the last column.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen"); // "category unit", or empty when none is
    QTest::addColumn<QString>("said");
    QTest::newRow("Miles, though Miles/hour holds it") << "Miles"
                                                       << "0 Miles"
                                                       << "";
    QTest::newRow("any case") << "miles"
                              << "0 Miles"
                              << "";
    QTest::newRow("a symbol") << "mi"
                              << "0 Miles"
                              << "";
    QTest::newRow("Yards") << "Yards"
                           << "0 Yards"
                           << "";
    QTest::newRow("knots") << "knots"
                           << "4 Knots"
                           << "";
    // Without its accent this reads "Metres", which is still not the listed "Meters", so the row
    // needs that spelling to be recognised as well as the accent to be ignored.
    QTest::newRow("accents aside") << "M\u00e8tres"
                                   << "0 Meters"
                                   << "";
    // "Ounces" is the full name of the mass unit, yet it must not win over the volume unit: the
    // name is refused and both candidates are listed.
    QTest::newRow("two kinds") << "Ounces"
                               << ""
                               << "\"Ounces\" names units of more than one kind: Fluid ounces "
                                  "[VOLUME], Ounces [MASS]. Choose one.";
    QTest::newRow("nothing like it") << "parsecs"
                                     << ""
                                     << "No unit matches.";
}

// A whole name or symbol chooses its unit with Return, even where longer names contain it.
void TestUnitDialogs::find_unit_finds_whole_names() {
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(QString, said);
    Isolation isolation;
    store_after_first_run();
    settings parent;
    find_unit dialog(&parent);
    dialog.show();
    // Return is sent to the line edit of this dialog, so the dialog must be the active window
    // first.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QSignalSpy chose(&dialog, &find_unit::unit_chosen);
    find_unit *find = &dialog;
    // Text set from code, unlike typed keys, does not open the completer's popup, so Return
    // reaches the line edit itself and tests the lookup of whole names.
    find->units_box->lineEdit()->setText(typed);
    QTest::keyClick(find->units_box->lineEdit(), Qt::Key_Return);
    if (!chosen.isEmpty()) {
        QTRY_COMPARE(chose.size(), 1);
        // The signal carries the category and the unit's name. They are joined in the form of the
        // data column, so Miles in Distance gives "0 Miles".
        QCOMPARE(QStringLiteral("%1 %2")
                     .arg(int(chose.first().at(0).value<units::Category>()))
                     .arg(chose.first().at(1).toString()),
                 chosen);
        return;
    }
    QCOMPARE(chose.size(), 0);
    QVERIFY(find->no_match_label->isVisible());
    QCOMPARE(find->no_match_label->text(), said);
}

void TestUnitDialogs::find_unit_completes_names() {
    Isolation isolation;
    store_after_first_run();
    settings parent;
    find_unit dialog(&parent);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Find Unit"));
    // Every unit of the panels by its shown name and its category's tag, in the order of the
    // language; none of the categories without a panel.
    QStringList expected{QString()};
    // The expected list is built from the catalogue in its shown order, not written out, so that
    // the dialog is held to that order. The few fixed names below guard against a list that is
    // wrong on both sides.
    for (const units::UnitRow *row : units::all_units_in_shown_order()) {
        if (units::has_panel(row->category))
            expected << units::shown_name(*row) + " [" +
                            units::shown_tag(units::category_row(row->category)) + "]";
    }
    // The extra one is the empty first entry. This check ties the ordered list of units to the
    // count taken from the unit table.
    QCOMPARE(expected.size(), panel_unit_count() + 1);
    QVERIFY(expected.contains(QStringLiteral("Acres [AREA]")));
    QVERIFY(expected.indexOf(QStringLiteral("Barrels (oil) [VOLUME]")) <
            expected.indexOf(QStringLiteral("Barrels (UK) [VOLUME]")));
    QVERIFY(!expected.contains(QStringLiteral("Hours [TIME]")));
    QCOMPARE(items(dialog.units_box), expected);

    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.units_box->setFocus();
    QCompleter *completer = dialog.units_box->completer();
    // This reads the completer's filtered matches directly, whether or not the popup is on screen.
    // It holds the pointer to the completer, so it must not outlive the dialog.
    auto offered = [completer] {
        QStringList entries;
        for (int row = 0; row < completer->completionModel()->rowCount(); ++row)
            entries << completer->completionModel()->index(row, 0).data().toString();
        return entries;
    };
    // Choosing the one match puts it in the edit text.
    QTest::keyClicks(dialog.units_box, "Kn");
    QTRY_VERIFY(completer->popup()->isVisible());
    QCOMPARE(offered(), QStringList{"Knots [SPEED]"});
    QVERIFY(dialog.no_match_label->isHidden());
    // While the popup is open it has the keyboard, so the keys are sent to it: Down selects the
    // first match and Return accepts it.
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QCOMPARE(dialog.units_box->currentText(), QStringLiteral("Knots [SPEED]"));
    // Pressing the mouse on the dialog's background clears the search. The event is sent straight
    // to the dialog, so no child widget at that point can take it, and it is sent again below to
    // start each search from an empty box.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(300, 150), QPointF(300, 150),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
    QVERIFY(dialog.units_box->currentText().isEmpty());

    // Anywhere in the name, in any case: every match is offered.
    QTest::keyClicks(dialog.units_box, "HOUR");
    QCOMPARE(offered(),
             QStringList({"Centimeters/hour [SPEED]", "Feet/hour [SPEED]",
                          "Kilometers/hour [SPEED]", "Meters/hour [SPEED]", "Miles/hour [SPEED]"}));
    QApplication::sendEvent(&dialog, &press);
    QTest::keyClicks(dialog.units_box, "oun");
    // The text may stand in the middle of a name: Pounds is offered because it contains "oun",
    // just as Ounces does.
    QCOMPARE(offered(),
             QStringList({"Fluid ounces [VOLUME]", "Fluid ounces (UK) [VOLUME]", "Ounces [MASS]",
                          "Ounces (Troy) [MASS]", "Pounds [MASS]", "Pounds (Troy) [MASS]"}));
    // By symbol too; the entry chosen still reads as the name.
    QApplication::sendEvent(&dialog, &press);
    QTest::keyClicks(dialog.units_box, "mph");
    // "mph" does not occur in "Miles/hour [SPEED]", so this match can only come from the unit's
    // symbol.
    QTRY_COMPARE(offered(), QStringList{"Miles/hour [SPEED]"});
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QCOMPARE(dialog.units_box->currentText(), QStringLiteral("Miles/hour [SPEED]"));
    QApplication::sendEvent(&dialog, &press);
    QTest::keyClicks(dialog.units_box, "xyz");
    QVERIFY(dialog.no_match_label->isVisible());
    QCOMPARE(dialog.no_match_label->text(), QStringLiteral("No unit matches."));
    // An editable combo box adds typed text to its list on Return unless its insert policy forbids
    // it. The count below shows that "xyz" did not become an entry.
    QTest::keyClick(dialog.units_box, Qt::Key_Return);
    // Every unit of the panels, after the empty first line.
    QCOMPARE(dialog.units_box->count(), int(panel_unit_count()) + 1);
    // Clearing the search must also take away the message left by "xyz".
    QApplication::sendEvent(&dialog, &press);
    QVERIFY(dialog.no_match_label->isHidden());
    QTest::mouseClick(dialog.pushButton18_2, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included here, after the class.
VELMORA_TEST_MAIN(TestUnitDialogs)
#include "test_unit_dialogs.moc"
