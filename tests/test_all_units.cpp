// The "All units" window through the real main window: one value in every unit of its panel,
// following what is typed, copied and chosen from.

#include "all_units_window.h"
#include "my_spin_box.h"
#include "test_support.h"
#include "velmora.h"

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace test_support;
using units::Category;

namespace {

// Each row as "name value".
QStringList rows_of(const QTableView *view) {
    QStringList rows;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString() + ' ' +
                    model->index(row, 1).data().toString();
    return rows;
}

int row_named(const QTableView *view, const QString &name) {
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        if (view->model()->index(row, 0).data().toString() == name)
            return row;
    }
    return -1;
}

std::unique_ptr<velmora> open_window() {
    store_everything_visible();
    auto window = std::make_unique<velmora>();
    window->show();
    return window;
}

void choose(QComboBox *box, const QString &unit) {
    box->setCurrentIndex(box->findText(unit, Qt::MatchExactly));
}

} // namespace

class TestAllUnits : public QObject {
    Q_OBJECT

  private slots:
    void follows_the_panel_typed_in();
    void rows_are_copied_and_chosen();
    void keeps_its_place_and_closes_with_escape();
    void follows_the_focus_and_shortens_names_in_the_middle();
    void a_stray_key_in_a_unit_box_is_told();
    void every_category_is_one_key_away();
};

void TestAllUnits::follows_the_panel_typed_in() {
    Isolation isolation;
    auto window = open_window();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Not made before it is asked for.
    QVERIFY(!window->findChild<all_units_window *>());
    const PanelWidgets distance = window->panel(Category::Distance);
    choose(distance.metric_box, "Kilometers");
    choose(distance.english_box, "Miles");
    QTest::mouseClick(window->controls().all_units, Qt::LeftButton);
    auto *shown = window->findChild<all_units_window *>();
    QVERIFY(shown && shown->isVisible());
    QTableView *view = shown->findChild<QTableView *>("all_units_view");
    QVERIFY(view);
    // Both item models keep Qt's rules through every change below: the rows' and a unit box's.
    QAbstractItemModelTester rows_checked(view->model(),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester units_checked(distance.metric_box->model(),
                                           QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Nothing typed: one line, no rows.
    QVERIFY(shown->heading()->text().contains("type a value"));
    QCOMPARE(view->model()->rowCount(), 0);

    distance.metric_value->setFocus();
    QTest::keyClick(distance.metric_value, Qt::Key_5);
    QCOMPARE(shown->heading()->text(), QStringLiteral("Distance: 5 Kilometers in every unit"));
    const QStringList rows = rows_of(view);
    QVERIFY2(rows.contains("Meters 5000.00"), qPrintable(rows.join(", ")));
    QVERIFY(rows.contains("Miles 3.11"));
    QVERIFY(rows.contains("Kilometers 5.00"));
    // The unit typed in is marked, for the eye and for a screen reader.
    const QModelIndex kilometers = view->model()->index(row_named(view, "Kilometers"), 0);
    QVERIFY(kilometers.data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(kilometers.data(Qt::AccessibleTextRole).toString().contains("typed in"));
    // A row is heard once: its name from the first cell, its value from the second alone.
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex value = view->model()->index(row, 1);
        QVERIFY(!value.data(Qt::AccessibleTextRole).isValid());
        QVERIFY(!view->model()
                     ->index(row, 0)
                     .data(Qt::AccessibleTextRole)
                     .toString()
                     .contains(value.data().toString()));
    }
    QVERIFY(!view->model()->index(row_named(view, "Miles"), 0).data(Qt::FontRole).isValid());
    // The mark is bold type in the palette's own colours, which keep their contrast in light
    // and dark themes alike: no colour of the model's own.
    for (const QModelIndex &cell : {kilometers, kilometers.siblingAtColumn(1)}) {
        QVERIFY(!cell.data(Qt::ForegroundRole).isValid());
        QVERIFY(!cell.data(Qt::BackgroundRole).isValid());
    }

    // The precision, a keystroke, a unit and another panel: the rows follow each.
    window->controls().precision->setValue(4);
    QVERIFY(rows_of(view).contains("Miles 3.1069"));
    QTest::keyClick(distance.metric_value, Qt::Key_0);
    QVERIFY(rows_of(view).contains("Miles 31.0686"));
    choose(distance.metric_box, "Meters");
    QVERIFY(rows_of(view).contains("Kilometers 0.0500"));
    const PanelWidgets mass = window->panel(Category::Mass);
    choose(mass.metric_box, "Kilograms");
    choose(mass.english_box, "Pounds");
    mass.metric_value->setText("2");
    QCOMPARE(shown->heading()->text(), QStringLiteral("Mass: 2 Kilograms in every unit"));
    QVERIFY(rows_of(view).contains("Pounds 4.4092"));
    // Unreadable text: one line again.
    mass.metric_value->setText("2x");
    QCOMPARE(view->model()->rowCount(), 0);
    QVERIFY(!view->isVisible());
    // The user's own units go into the boxes' model at once, and into the rows.
    write_setting(QStringLiteral("new_units"), QStringLiteral("distanceSmoot91.70189Meters"));
    window->reload_custom_units();
    QVERIFY(distance.metric_box->findText(QStringLiteral("Smoot")) >= 0);
    // Escape in a panel empties the values, and the view says there is nothing.
    mass.metric_value->setText("3");
    QVERIFY(view->model()->rowCount() > 0);
    window->clear_all();
    QCOMPARE(view->model()->rowCount(), 0);
}

void TestAllUnits::rows_are_copied_and_chosen() {
    Isolation isolation;
    auto window = open_window();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const PanelWidgets distance = window->panel(Category::Distance);
    choose(distance.metric_box, "Kilometers");
    choose(distance.english_box, "Miles");
    distance.metric_value->setFocus();
    QTest::keyClicks(distance.metric_value, "5");
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    auto *shown = window->findChild<all_units_window *>();
    QVERIFY(shown && shown->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QTableView *view = shown->view();

    // Ctrl+C copies the row with its unit.
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row_named(view, "Miles"), 1));
    QApplication::clipboard()->clear();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("3.11 Miles"));
    // The same from the row's menu.
    const QList<QAction *> menu = view->actions();
    QCOMPARE(menu.size(), 1);
    QCOMPARE(menu.first()->text(), QStringLiteral("&Copy"));

    // A double click chooses the unit in the panel's other box; the view follows.
    const int yards = row_named(view, "Yards");
    const QRect cell = view->visualRect(view->model()->index(yards, 0));
    QVERIFY(view->viewport()->rect().contains(cell.center()));
    // A double click is a press, a release and then the double click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(distance.english_box->currentText(), QStringLiteral("Yards"));
    QCOMPARE(distance.english_value->text(), QStringLiteral("5468.07"));
    QCOMPARE(distance.metric_value->text(), QStringLiteral("5"));
    // Enter on a row does the same.
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row_named(view, "Feet"), 0));
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(distance.english_box->currentText(), QStringLiteral("Feet"));
    QCOMPARE(distance.english_value->text(), QStringLiteral("16404.20"));
}

void TestAllUnits::keeps_its_place_and_closes_with_escape() {
    Isolation isolation;
    QRect place;
    {
        auto window = open_window();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::mouseClick(window->controls().all_units, Qt::LeftButton);
        auto *shown = window->findChild<all_units_window *>();
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        // Offscreen, no window manager tells the application which window is active.
        QApplication::setActiveWindow(shown);
        shown->setGeometry(40, 60, 280, 330);
        place = shown->geometry();
        QTest::keyClick(shown->view(), Qt::Key_Escape);
        QVERIFY(!shown->isVisible());
        QCOMPARE(read_setting("all_units_place").toString(), QStringLiteral("%1 %2 %3 %4")
                                                                 .arg(place.x())
                                                                 .arg(place.y())
                                                                 .arg(place.width())
                                                                 .arg(place.height()));
        // The main window's values are untouched by that Escape.
        window->panel(Category::Distance).metric_value->setText("5");
        QTest::mouseClick(window->controls().all_units, Qt::LeftButton);
        QVERIFY(shown->isVisible());
        QCOMPARE(window->panel(Category::Distance).metric_value->text(), QStringLiteral("5"));
    }
    auto window = open_window();
    QTest::mouseClick(window->controls().all_units, Qt::LeftButton);
    auto *shown = window->findChild<all_units_window *>();
    QCOMPARE(shown->geometry().size(), place.size());
}

// Opened from a panel with the focus, it shows that panel, whichever was typed in last, and
// follows the focus on; a window too narrow for the names shortens them in the middle and
// gives each whole in its tool tip.
void TestAllUnits::follows_the_focus_and_shortens_names_in_the_middle() {
    Isolation isolation;
    auto window = open_window();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const PanelWidgets speed = window->panel(Category::Speed);
    choose(speed.metric_box, "Kilometers/hour");
    choose(speed.english_box, "Miles/hour");
    speed.english_value->setText("60");
    const PanelWidgets mass = window->panel(Category::Mass);
    choose(mass.metric_box, "Kilograms");
    mass.metric_value->setText("2");
    speed.english_value->setFocus();
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    auto *shown = window->findChild<all_units_window *>();
    QVERIFY(shown && shown->isVisible());
    QCOMPARE(shown->heading()->text(), QStringLiteral("Speed: 60 Miles/hour in every unit"));
    // Offscreen, no window manager gives the main window the focus back.
    QApplication::setActiveWindow(window.get());
    mass.metric_box->setFocus();
    QTRY_COMPARE(shown->heading()->text(), QStringLiteral("Mass: 2 Kilograms in every unit"));
    speed.metric_value->setFocus();
    QTRY_COMPARE(shown->heading()->text(), QStringLiteral("Speed: 60 Miles/hour in every unit"));

    QTableView *view = shown->view();
    shown->resize(160, 400);
    QCOMPARE(view->textElideMode(), Qt::ElideMiddle);
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex name = view->model()->index(row, 0);
        QVERIFY(name.data(Qt::ToolTipRole).toString().startsWith(name.data().toString()));
    }
}

// A key typed into a unit box by a slip ("Meters²5") leaves no unit: the box is marked with the
// reason, as a value field is, the conversion and All units say so, and Escape brings the unit
// back.
void TestAllUnits::a_stray_key_in_a_unit_box_is_told() {
    Isolation isolation;
    auto window = open_window();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const PanelWidgets area = window->panel(Category::Area);
    choose(area.metric_box, QString::fromUtf8("Meters²"));
    choose(area.english_box, QString::fromUtf8("Feet²"));
    area.metric_value->setFocus();
    QTest::keyClicks(area.metric_value, "10");
    QCOMPARE(area.english_value->text(), QStringLiteral("107.64"));
    QTest::mouseClick(window->controls().all_units, Qt::LeftButton);
    auto *shown = window->findChild<all_units_window *>();
    QVERIFY(shown && shown->isVisible());
    QCOMPARE(shown->heading()->text(), QString::fromUtf8("Area: 10 Meters² in every unit"));

    area.metric_box->lineEdit()->setFocus();
    area.metric_box->lineEdit()->end(false);
    QTest::keyClick(area.metric_box->lineEdit(), Qt::Key_5);
    QCOMPARE(area.metric_box->currentText(), QString::fromUtf8("Meters²5"));
    QVERIFY(area.english_value->text().isEmpty());
    const QString reason = area.metric_box->toolTip();
    QVERIFY2(reason.contains(QString::fromUtf8("Velmora knows no unit \"Meters²5\"")) &&
                 reason.contains(QString::fromUtf8("Escape brings back Meters²")),
             qPrintable(reason));
    QCOMPARE(area.metric_box->accessibleDescription(), reason);
    QCOMPARE(shown->heading()->text(), "Area: " + reason);

    QTest::keyClick(area.metric_box->lineEdit(), Qt::Key_Escape);
    QCOMPARE(area.metric_box->currentText(), QString::fromUtf8("Meters²"));
    QCOMPARE(area.english_value->text(), QStringLiteral("107.64"));
    QCOMPARE(area.metric_value->text(), QStringLiteral("10")); // not cleared by that Escape
    QVERIFY(!area.metric_box->toolTip().contains("knows no unit"));
    QCOMPARE(shown->heading()->text(), QString::fromUtf8("Area: 10 Meters² in every unit"));
}

// Ctrl+K opens All units at its phrase field, which answers quantities no panel shows; Enter
// notes the answer in the display, and emptying the field shows the panel's value again.
void TestAllUnits::every_category_is_one_key_away() {
    Isolation isolation;
    auto window = open_window();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
    auto *shown = window->findChild<all_units_window *>();
    QVERIFY(shown && shown->isVisible());
    QLineEdit *phrase = shown->phrase_field();
    QTRY_VERIFY(phrase->hasFocus());
    QCOMPARE(phrase->accessibleName(), QStringLiteral("Ask in a phrase"));

    QTest::keyClicks(phrase, "3 bar");
    QCOMPARE(shown->heading()->text(), QStringLiteral("Pressure: 3 Bars"));
    const QStringList rows = rows_of(shown->view());
    QVERIFY2(rows.contains(QStringLiteral("Pounds/inch\u00b2 43.51")), qPrintable(rows.join("; ")));
    QVERIFY(rows.contains(QStringLiteral("Kilopascals 300.00")));

    phrase->clear();
    QTest::keyClicks(phrase, "2 h in min");
    QCOMPARE(rows_of(shown->view()), QStringList{"Minutes 120.00"});
    QTest::keyClick(phrase, Qt::Key_Return);
    QTRY_VERIFY2(window->controls().display->toPlainText().endsWith("2 Hours = 120.00 Minutes"),
                 qPrintable(window->controls().display->toPlainText()));

    // A phrase that answers nothing says why; an empty field is the panel's view again.
    phrase->clear();
    QTest::keyClicks(phrase, "5 h in kWh");
    QCOMPARE(shown->heading()->text(),
             QStringLiteral("Hours measure time and Kilowatt-hours energy."));
    QVERIFY(shown->view()->isHidden());
    phrase->clear();
    QVERIFY2(shown->heading()->text().endsWith(": type a value to see it in every unit."),
             qPrintable(shown->heading()->text()));

    // A phrase handed over (by the desktop search) of a quantity without a panel lands here.
    QVERIFY(window->open_phrase(QStringLiteral("35 psi in bar")));
    QCOMPARE(phrase->text(), QStringLiteral("35 psi in bar"));
    QCOMPARE(rows_of(shown->view()), QStringList{"Bars 2.41"});
}

QTEST_MAIN(TestAllUnits)
#include "test_all_units.moc"
