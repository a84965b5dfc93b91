// Velmora in German, French and Spanish: the window, its dialogs, lists and help in the language
// chosen, the same numbers in every language, and stored data that do not depend on it.

#include "custom_unit_records.h"
#include "dialogs/custom_units.h"
#include "dialogs/find_unit.h"
#include "dialogs/help_window.h"
#include "dialogs/settings.h"
#include "dialogs/visible_units.h"
#include "image_source_factory.h"
#include "language.h"
#include "test_support.h"
#include "unit_name_edit.h"
#include "velmora.h"
#include "window_form.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QCollator>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolBox>

#include <algorithm>
#include <map>

using namespace test_support;
using units::Category;

namespace {

// Every caption a person reads in a window: labels, buttons, check boxes, tool box pages, tool
// tips and the title, by object name.
std::map<QString, QString> captions(QWidget *window) {
    // Keys come from object names and not from texts, so the maps of two languages can be matched
    // entry by entry. A widget with a text, a tool tip and an accessible name gives three entries,
    // the last two under a suffixed key, so that none overwrites another.
    std::map<QString, QString> seen;
    seen[QStringLiteral("title")] = window->windowTitle();
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        // A widget without a name has no key that stays the same from one language to the next,
        // and names beginning with qt_ belong to widgets that Qt makes for itself. Both are left
        // out. Two widgets of one window that share a name share an entry, and the later one wins.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        // An empty text adds no entry. A label filled in one language and blank in another
        // therefore changes the size of the map, which the comparison of the sizes notices.
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->text().isEmpty())
            seen[name] = label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget);
            button && !button->text().isEmpty())
            seen[name] = button->text();
        if (!widget->toolTip().isEmpty())
            seen[name + QStringLiteral(" tool tip")] = widget->toolTip();
        if (!widget->accessibleName().isEmpty())
            seen[name + QStringLiteral(" accessible name")] = widget->accessibleName();
    }
    // Qt names the buttons of a tool box with the qt_ prefix, so the loop above passed over them.
    // The page titles are read from the box itself and keyed by page index, which does not depend
    // on the language.
    if (auto *box = window->findChild<QToolBox *>()) {
        for (int i = 0; i < box->count(); ++i)
            seen[QStringLiteral("page %1").arg(i)] = box->itemText(i);
    }
    return seen;
}

// The captions of the window and of each dialog, as built in the language now in use.
std::map<QString, QString> every_caption() {
    // Each window is built here and destroyed on return, so the texts are those of the language in
    // use at the call. Call language::use first, and prepare the stored settings too: on an
    // untouched store the main window asks its first-run question while it is being built.
    std::map<QString, QString> all;
    // The prefix keeps equal names of different windows apart: the window titles become
    // settings/title and find_unit/title instead of overwriting each other.
    auto take = [&all](const QString &prefix, QWidget *window) {
        for (const auto &[name, text] : captions(window))
            all[prefix + QLatin1Char('/') + name] = text;
    };
    velmora window;
    take(QStringLiteral("velmora"), &window);
    settings options;
    take(QStringLiteral("settings"), &options);
    visible_units visible;
    take(QStringLiteral("visible_units"), &visible);
    find_unit find;
    take(QStringLiteral("find_unit"), &find);
    custom_units custom;
    take(QStringLiteral("custom_units"), &custom);
    return all;
}

// Chooses a unit by its untranslated name, as a person picks its translated entry.
void choose(QComboBox *box, const QString &unit) {
    // findData looks at the item data, which holds the untranslated name in every language. An
    // index of -1 means the unit is not listed and 0 is the empty first row, so only an index
    // above 0 is a unit. A failed check returns from this helper alone; the calling test runs on,
    // already marked as failed.
    const int index = box->findData(unit);
    QVERIFY2(index > 0, qPrintable(unit));
    box->setCurrentIndex(index);
    // QComboBox emits textActivated only for a person's choice, not for setCurrentIndex. It is
    // emitted by hand here so that code listening for a real choice runs as well.
    emit box->textActivated(box->itemText(index));
}

} // namespace

// Qt Test runs each slot once for every row of its _data slot. The language is state of the whole
// process, shared by all the tests, so a test sets it before it builds the windows it reads, and
// cleanup puts English back. Isolation and the store_ helpers likewise come before the windows,
// because the windows are built from what is stored.
class TestLanguages : public QObject {
    Q_OBJECT

  private slots:
    void cleanup();
    void window_speaks_the_language_data();
    void window_speaks_the_language();
    void nothing_is_left_in_english_data();
    void nothing_is_left_in_english();
    void conversions_give_the_same_numbers_data();
    void conversions_give_the_same_numbers();
    void lists_in_the_language_order_data();
    void lists_in_the_language_order();
    void boxes_are_told_apart_when_heard_data();
    void boxes_are_told_apart_when_heard();
    void find_unit_ignores_accents_data();
    void find_unit_ignores_accents();
    void unit_names_are_told_apart_in_their_boxes_data();
    void unit_names_are_told_apart_in_their_boxes();
    void every_unit_name_reads_back_data();
    void every_unit_name_reads_back();
    void hidden_units_stay_hidden();
    void custom_unit_added_in_german_converts_in_french();
    void translated_name_of_a_unit_is_taken();
    void custom_unit_named_like_a_translation_is_the_one_chosen();
    void desktop_language_is_followed();
    void help_page_in_the_language_data();
    void help_page_in_the_language();
    void shipped_help_pages_are_translated();
    void qt_buttons_speak_the_language();
    void area_units_in_the_language_data();
    void area_units_in_the_language();
};

void TestLanguages::cleanup() {
    // Qt Test calls this after every row, also after a failed one, so a check that returns early
    // cannot leave its language to the next test. nothing_is_left_in_english relies on it: it
    // reads its English captions without choosing English first.
    language::use(QStringLiteral("en"));
}

void TestLanguages::window_speaks_the_language_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("settings_caption");
    QTest::addColumn<QString>("kilometers");
    QTest::addColumn<QString>("miles");
    QTest::addColumn<QString>("find_entry");
    // The last column is the entry in the Find Unit list: the unit's name, one space, and the
    // panel's title in capitals within brackets.
    QTest::newRow("en") << "en"
                        << "Distance"
                        << "Settings"
                        << "Kilometers"
                        << "Miles"
                        << "Kilometers [DISTANCE]";
    QTest::newRow("de") << "de"
                        << "Länge"
                        << "Einstellungen"
                        << "Kilometer"
                        << "Meilen"
                        << "Kilometer [LÄNGE]";
    // The French panel title is the same word as the English one, so in this row the title alone
    // would not show that the language changed; the settings caption and the unit names do.
    QTest::newRow("fr") << "fr"
                        << "Distance"
                        << "Paramètres"
                        << "Kilomètres"
                        << "Milles"
                        << "Kilomètres [DISTANCE]";
    QTest::newRow("es") << "es"
                        << "Distancia"
                        << "Ajustes"
                        << "Kilómetros"
                        << "Millas"
                        << "Kilómetros [DISTANCIA]";
}

void TestLanguages::window_speaks_the_language() {
    QFETCH(QString, code);
    QFETCH(QString, distance);
    QFETCH(QString, settings_caption);
    QFETCH(QString, kilometers);
    QFETCH(QString, miles);
    QFETCH(QString, find_entry);
    // The return value is the code really put into use, which can differ from the one asked for
    // when a language is not available, so both it and current() are compared.
    QCOMPARE(language::use(code), code);
    QCOMPARE(language::current(), code);

    Isolation isolation;
    store_everything_visible();
    velmora window;
    QCOMPARE(window.panel(units::Category::Distance).title->text(), distance);
    // The side captions are pictures of words, in the language spoken.
    const QString caption = code == QLatin1String("en")
                                ? QStringLiteral("english.png")
                                : QStringLiteral("english_%1.png").arg(code);
    // A pixmap does not say which file it came from, so the pictures are compared pixel by pixel
    // as images.
    QCOMPARE(window.controls().pictures[0]->pixmap().toImage(),
             image_source_factory::shown(caption).toImage());
    // The comparison above would also hold if the translated file name led to the English picture,
    // since both sides would then be the same image. This check rules that out.
    if (code != QLatin1String("en"))
        QVERIFY(window.controls().pictures[0]->pixmap().toImage() !=
                image_source_factory::shown(QStringLiteral("english.png")).toImage());
    QCOMPARE(window.controls().settings->text(), settings_caption);
    // Shown translated, kept untranslated.
    for (QComboBox *box : {window.panel(units::Category::Distance).english_box,
                           window.panel(units::Category::Distance).metric_box}) {
        // The row is found by its untranslated data and its text is compared with the translation.
        // If the unit were not listed, findData would give -1 and itemText an empty string, so the
        // comparison fails in that case too.
        QCOMPARE(box->itemText(box->findData(QStringLiteral("Kilometers"))), kilometers);
        QCOMPARE(box->itemText(box->findData(QStringLiteral("Miles"))), miles);
    }
    find_unit find;
    // The whole entry has to match, category included. A result of 0 would be the first row and -1
    // no entry; in either case the message prints the full list.
    const int entry = find.units_box->findText(find_entry);
    QVERIFY2(entry > 0, qPrintable(items(find.units_box).join(QLatin1Char('|'))));
    // The find list matches what is typed in the language shown.
    find.units_box->setEditText(kilometers.left(5));
    // The dialog is not shown in this test, so isVisible would be false whatever the label's
    // state. isHidden tells whether the label itself was hidden. The text typed is the first five
    // letters, such as "Kilóm" in Spanish.
    QVERIFY(find.no_match_label->isHidden());
}

void TestLanguages::nothing_is_left_in_english_data() {
    QTest::addColumn<QString>("code");
    // Words that are the same in the language as in English.
    QTest::addColumn<QStringList>("same");
    // An entry excuses a caption only when it is the whole caption. "Distance" in the French row
    // lets a label reading just that pass, but not a longer text that contains the word.
    QTest::newRow("de") << "de" << QStringList{"Velmora", "OK"};
    QTest::newRow("fr") << "fr"
                        << QStringList{"Velmora", "OK", "Distance", "Volume", "Conversions"};
    QTest::newRow("es") << "es" << QStringList{"Velmora"};
}

void TestLanguages::nothing_is_left_in_english() {
    QFETCH(QString, code);
    QFETCH(QStringList, same);
    Isolation isolation;
    store_everything_visible();
    // The English captions have to be collected before the language changes below, because
    // every_caption builds its windows in whatever language is in use.
    const std::map<QString, QString> english = every_caption();
    QStringList english_names;
    // Kept in the order of the unit table, so that the position of a row in the table is also the
    // position of its English name here.
    for (const units::UnitRow &row : units::unit_table())
        english_names << units::shown_name(row);
    language::use(code);
    const std::map<QString, QString> translated = every_caption();
    // Units called the same as in English (Celsius, Acres); every_unit_name_reads_back checks
    // the unit names.
    for (const units::UnitRow &row : units::unit_table()) {
        // The index is the distance of the row from the start of the table: the third row gives 2.
        // This needs a table stored in one piece, and unit_table() must hand out the same storage
        // at each call; a fresh copy would make the subtraction meaningless.
        const QString &in_english = english_names[qsizetype(&row - units::unit_table().data())];
        if (units::shown_name(row) == in_english)
            same << in_english;
    }
    // Checked before the loop, because at() throws for a name that the translated map does not
    // hold. A caption that is present in one language only shows up here as a difference in size.
    QCOMPARE(translated.size(), english.size());
    // The captions are gathered and reported together at the end, so that one run lists all that
    // still needs translating instead of stopping at the first.
    QStringList untranslated;
    for (const auto &[name, text] : english) {
        const QString shown = translated.at(name);
        // The maker's name and web address are no words of any language.
        if (shown == text && !same.contains(text) && !name.endsWith(QLatin1String("textLabel1_3")))
            untranslated << name + QStringLiteral(": ") + text;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

void TestLanguages::conversions_give_the_same_numbers_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("panel");
    // True when the number is typed on the metric side and the answer read on the English side,
    // false for the other direction.
    QTest::addColumn<bool>("from_metric");
    QTest::addColumn<QString>("source_unit");
    QTest::addColumn<QString>("target_unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("line");

    // Each language's decimal mark, and its singular after exactly 1.
    struct Language {
        // The code and the mark are plain ASCII. The unit names can hold accented letters of more
        // than one byte, so they are read with fromUtf8 below, while the codes go through
        // fromLatin1.
        const char *code;
        char mark;
        const char *kilometer, *kilometers, *miles, *meters;
    };
    const Language languages[] = {
        {"en", '.', "Kilometer", "Kilometers", "Miles", "Meters"},
        {"de", ',', "Kilometer", "Kilometer", "Meilen", "Meter"},
        {"fr", ',', "Kilom\u00e8tre", "Kilom\u00e8tres", "Milles", "M\u00e8tres"},
        {"es", ',', "Kil\u00f3metro", "Kil\u00f3metros", "Millas", "Metros"}};
    for (const Language &l : languages) {
        const QString code = QString::fromLatin1(l.code);
        // Writes a number with the language's decimal mark: n("3.11") gives "3.11" in English and
        // "3,11" in the other three. Every dot is replaced, so it is meant for plain numbers
        // without grouping.
        const auto n = [&l](const char *number) {
            return QString::fromLatin1(number).replace(QLatin1Char('.'), QLatin1Char(l.mark));
        };
        const QString kilometer = QString::fromUtf8(l.kilometer);
        const QString kilometers = QString::fromUtf8(l.kilometers);
        const QString miles = QString::fromUtf8(l.miles);
        // 5 / 1.609344 is 3.1068, shown with two decimals as 3.11. The value field gets the number
        // alone, the display line the whole sentence with both units.
        QTest::addRow("%s: 5 km in miles", l.code)
            << code << "Distance" << true << "Kilometers"
            << "Miles"
            << "5" << n("3.11") << QStringLiteral("5 %1 = %2 %3").arg(kilometers, n("3.11"), miles);
        // Only the unit after exactly 1 turns singular; the target keeps its plural after 0.62.
        // German has the same word for both, so there this row cannot tell singular from plural.
        QTest::addRow("%s: 1 km, singular", l.code)
            << code << "Distance" << true << "Kilometers"
            << "Miles"
            << "1" << n("0.62") << QStringLiteral("1 %1 = %2 %3").arg(kilometer, n("0.62"), miles);
        // 2.5 / 1.609344 is 1.5534, shown as 1.55. The mark is used in the input as well as in the
        // answer, so a field that read the German "2,5" as 25 or refused it would fail here.
        QTest::addRow("%s: typed with the decimal mark", l.code)
            << code << "Distance" << true << "Kilometers"
            << "Miles" << n("2.5") << n("1.55")
            << QStringLiteral("%1 %2 = %3 %4").arg(n("2.5"), kilometers, n("1.55"), miles);
        // 100 × 9 / 5 + 32 is 212. Both unit names are the same in the four languages, so they
        // stand in the sentence directly and only the mark varies.
        QTest::addRow("%s: 100 C in F", l.code)
            << code << "Temperature" << true << "Celsius"
            << "Fahrenheit"
            << "100" << n("212.00")
            << QStringLiteral("100 Celsius = %1 Fahrenheit").arg(n("212.00"));
        // 5 feet 6 inches are 66 inches, and 66 × 0.0254 is 1.6764, shown as 1.68. The display
        // repeats the text as typed and adds no unit after it, since the marks already name feet
        // and inches. This is the one row that converts from the English side.
        QTest::addRow("%s: 5'6\" in metres", l.code)
            << code << "Distance" << false << "Feet"
            << "Meters"
            << "5'6\"" << n("1.68")
            << QStringLiteral("5'6\" = %1 %2").arg(n("1.68"), QString::fromUtf8(l.meters));
    }
}

void TestLanguages::conversions_give_the_same_numbers() {
    QFETCH(QString, code);
    QFETCH(QString, panel);
    QFETCH(bool, from_metric);
    QFETCH(QString, source_unit);
    QFETCH(QString, target_unit);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(QString, line);
    language::use(code);
    Isolation isolation;
    store_everything_visible();
    velmora window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Any panel name but Distance counts as Temperature, so a row for a third panel needs a case
    // of its own here.
    const Category category =
        panel == QLatin1String("Distance") ? Category::Distance : Category::Temperature;
    const PanelWidgets widgets = window.panel(category);
    const units::Side source = from_metric ? units::Side::Metric : units::Side::English;
    const units::Side target = from_metric ? units::Side::English : units::Side::Metric;
    // Both units are chosen before the number is typed, so the answer compared below is the one
    // that typing brought, with no later choice changing it.
    choose(widgets.unit_box(source), source_unit);
    choose(widgets.unit_box(target), target_unit);
    type_text(widgets.value_field(source), typed);
    QCOMPARE(widgets.value_field(target)->text(), result);
    // Only the last line of the display is compared, so lines that earlier steps may have written
    // do not matter.
    QCOMPARE(window.controls().display->toPlainText().split(QLatin1Char('\n')).last(), line);
    // The copy button copies the answer as shown, ready for the language's spreadsheets.
    QPushButton *copy = !from_metric ? window.panel(units::Category::Distance).metric_copy
                        : category == Category::Temperature
                            ? window.panel(units::Category::Temperature).english_copy
                            : window.panel(units::Category::Distance).english_copy;
    // The button pressed is the one beside the answer, not beside the number typed. From the
    // English side it is taken from the Distance panel without looking at the category, which fits
    // the rows above: Feet to Meters is the only such conversion. The clipboard must then hold the
    // number alone, without its unit.
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), result);
}

void TestLanguages::lists_in_the_language_order_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("english_distance");
    QTest::newRow("en") << "en" << QStringList{"Feet", "Inches", "Miles", "Yards"};
    // The same four units stand in each row, but their places change: Inches is second in English
    // and, as Zoll, last in German. A list left in the order of the English names would fail here.
    QTest::newRow("de") << "de" << QStringList{"Fu\u00df", "Meilen", "Yards", "Zoll"};
    QTest::newRow("fr") << "fr" << QStringList{"Milles", "Pieds", "Pouces", "Yards"};
    QTest::newRow("es") << "es" << QStringList{"Millas", "Pies", "Pulgadas", "Yardas"};
}

// The lists follow the alphabet of the language shown, accents after their letter.
void TestLanguages::lists_in_the_language_order() {
    QFETCH(QString, code);
    QFETCH(QStringList, english_distance);
    language::use(code);
    Isolation isolation;
    store_after_first_run();
    {
        // The window has a scope of its own, so it is gone before the stored settings are changed
        // and the second window is built from them.
        velmora window;
        QCOMPARE(items(window.panel(units::Category::Distance).english_box),
                 QStringList{""} + english_distance);
    }
    // Every list, every unit shown: in the collation order of the language.
    store_everything_visible();
    velmora window;
    // QLocale() is the default locale, which language::use sets along with the texts, so the
    // collator has to be made after that call. Numeric mode compares runs of digits by value,
    // placing 9 before 10.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    // Whether the names stand in the language's order (², ³ read as 2 and 3).
    const auto in_order = [&collator](QStringList names) {
        // The names are passed by value, so the superscripts are replaced in a copy and the
        // failure message still prints the names as shown.
        for (QString &name : names)
            name.replace(QChar(0x00b2), QLatin1Char('2')).replace(QChar(0x00b3), QLatin1Char('3'));
        return std::is_sorted(
            names.begin(), names.end(),
            [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    };
    for (const units::CategoryRow &row : units::panel_categories()) {
        for (QComboBox *box :
             {window.panel(row.category).english_box, window.panel(row.category).metric_box}) {
            // The first row is the empty one and is no unit name, so it is left out of the
            // comparison.
            const QStringList names = items(box).mid(1);
            QVERIFY2(in_order(names), qPrintable(names.join(", ")));
        }
    }
    // The Visible Units dialog lists each category's boxes in the same order.
    visible_units visible;
    // The direct children of the stack are its pages, one list of names each. Searching deeper
    // would take the groups inside a page for pages.
    for (QWidget *page :
         visible.units_stack->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        QStringList names;
        // findChildren follows the order of the child objects, not their places on the screen, so
        // it is that order which is checked here.
        for (QCheckBox *check : page->findChildren<QCheckBox *>())
            names << check->text();
        QVERIFY2(in_order(names), qPrintable(page->objectName() + ": " + names.join(", ")));
    }
    // Find Unit writes the category after one space in every language.
    find_unit find;
    for (int i = 1; i < find.units_box->count(); ++i) {
        const QString label = find.units_box->itemText(i);
        // The pattern wants a character that is no space, one space, and a bracketed text at the
        // very end. "Kilometers [DISTANCE]" matches; with two spaces before the bracket the \S
        // would have to be a space, and the match fails.
        QVERIFY2(QRegularExpression(QStringLiteral("\\S \\[[^\\]]+\\]$")).match(label).hasMatch(),
                 qPrintable(label));
    }
}

// A screen reader tells the twelve unit boxes apart by panel and side, hears the unit as the
// value, the empty first row as "no unit", and a marked field by its reason.
void TestLanguages::boxes_are_told_apart_when_heard_data() {
    QTest::addColumn<QString>("code");
    // The rows come from the program's own list of languages, so a language added there is tested
    // without a change here.
    for (const QString &code : language::codes())
        QTest::newRow(qPrintable(code)) << code;
}

void TestLanguages::boxes_are_told_apart_when_heard() {
    QFETCH(QString, code);
    language::use(code);
    Isolation isolation;
    store_everything_visible();
    velmora window;
    // A set keeps equal names once. The count at the end reaches 12, six panels with two sides
    // each, only if no two boxes share a name.
    QSet<QString> names;
    for (const units::CategoryRow &row : units::panel_categories()) {
        const QString title = units::shown_title(row);
        for (QComboBox *box :
             {window.panel(row.category).english_box, window.panel(row.category).metric_box}) {
            QVERIFY2(box->accessibleName().startsWith(title + QLatin1Char(',')),
                     qPrintable(box->accessibleName()));
            // The edit field inside the box is an accessible object of its own, so it has to carry
            // the name as well.
            QCOMPARE(box->lineEdit()->accessibleName(), box->accessibleName());
            names.insert(box->accessibleName());
            // The first row shows no text, so a screen reader would have nothing to say for it
            // unless the item gives a text under the accessible role.
            QCOMPARE(box->itemData(0, Qt::AccessibleTextRole).toString().isEmpty(), false);
            // From here on the checks go through the interface that a screen reader asks, and not
            // through the widget's properties, so they also cover what the box's own interface
            // makes of them.
            QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(box);
            QVERIFY(heard);
            QCOMPARE(heard->text(QAccessible::Name), box->accessibleName());
            QCOMPARE(heard->text(QAccessible::Value), box->currentText());
            // List navigation reaches every unit through the box's own list, named by the box.
            QCOMPARE(heard->childCount(), 2);
            QAccessibleInterface *list = heard->child(0);
            QVERIFY(list);
            QCOMPARE(list->role(), QAccessible::List);
            QVERIFY(list->text(QAccessible::Name).startsWith(box->accessibleName()));
            // The list counts the empty first row too, just as the box does.
            QCOMPARE(list->childCount(), box->count());
            // indexOfChild has to be the reverse of child(): the list was fetched as child 0, so
            // its index must be 0.
            QCOMPARE(heard->indexOfChild(list), 0);
            QCOMPARE(heard->child(1)->object(), box->lineEdit());
        }
    }
    QCOMPARE(names.size(), 12);
    QLineEdit *field = window.panel(units::Category::Distance).metric_value;
    field->setText(QStringLiteral("12abc"));
    // Checked by itself because contains() is true for an empty tool tip: without this line, a
    // field that says nothing at all would pass the next one.
    QVERIFY(!field->accessibleDescription().isEmpty());
    QVERIFY(field->accessibleDescription().contains(field->toolTip()));
    field->setText(QStringLiteral("12"));
    // With a valid number the description is exactly the tool tip again. Equality alone would also
    // hold if both still carried the old reason, so the last check makes sure the rejected text is
    // gone.
    QCOMPARE(field->accessibleDescription(), field->toolTip());
    QVERIFY(!field->accessibleDescription().contains(QStringLiteral("12abc")));
}

void TestLanguages::find_unit_ignores_accents_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found");
    QTest::newRow("en") << "en"
                        << "KILOMETERS/HOUR"
                        << "Kilometers/hour [SPEED]";
    // Dropping accents is not enough here: ß has to match the two letters ss.
    QTest::newRow("de: fuss") << "de"
                              << "fuss/stunde"
                              << "Fu\u00df/Stunde [GESCHWINDIGKEIT]";
    // The name is typed with its "/heure", because "kilometres" alone would also fit the Distance
    // entry, and the dialog has to be left with one unit to use.
    QTest::newRow("fr: metre") << "fr"
                               << "kilometres/heure"
                               << "Kilom\u00e8tres/heure [VITESSE]";
    // Typed with accents (and in capitals), the folded names match too.
    QTest::newRow("es: typed with accents") << "es"
                                            << "KIL\u00d3METROS/HORA"
                                            << "Kil\u00f3metros/hora [VELOCIDAD]";
    // The letter œ has to match oe, and the plural s is not typed: the start of a name is enough
    // when a single unit fits it.
    QTest::newRow("fr: noeud") << "fr"
                               << "noeud"
                               << "N\u0153uds [VITESSE]";
    QTest::newRow("es: kilometro") << "es"
                                   << "kilometros/hora"
                                   << "Kil\u00f3metros/hora [VELOCIDAD]";
}

// Find Unit matches what is typed without its accents or case, and uses the one unit found.
void TestLanguages::find_unit_ignores_accents() {
    QFETCH(QString, code);
    QFETCH(QString, typed);
    QFETCH(QString, found);
    language::use(code);
    Isolation isolation;
    store_after_first_run();
    QWidget parent;
    find_unit dialog(&parent);
    dialog.show();
    // The spy has to be connected before the button is pressed, as it records only the signals
    // sent after it was made.
    QSignalSpy chosen(&dialog, &find_unit::unit_chosen);
    type_text(dialog.units_box->lineEdit(), typed);
    QVERIFY(!dialog.no_match_label->isVisibleTo(&dialog));
    // The list of matches may open only when later events are handled, so the check is repeated
    // for a while instead of being made once.
    QTRY_VERIFY(dialog.units_box->completer()->popup()->isVisible());
    QCOMPARE(dialog.units_box->completer()->currentCompletion(), found);
    // No entry of the list is clicked first: the button has to take the only match by itself. The
    // spy then counts one signal, and the completion compared above tells which unit was found.
    QTest::mouseClick(dialog.use_button, Qt::LeftButton);
    QCOMPARE(chosen.size(), 1);
}

void TestLanguages::unit_names_are_told_apart_in_their_boxes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("scale"); // of the default font: 1.5 is a 144-dpi font unscaled
    for (const QString &code : language::codes()) {
        QTest::addRow("%s, default font", qPrintable(code)) << code << 1.0;
        QTest::addRow("%s, 144 dpi", qPrintable(code)) << code << 1.5;
    }
}

// At the default font, a chosen unit's name shows whole in its box, or at least as much of it as
// tells it from every other unit of the box; the tool tip has the whole name.
void TestLanguages::unit_names_are_told_apart_in_their_boxes() {
    QFETCH(QString, code);
    QFETCH(double, scale);
    language::use(code);
    const QFont default_font = QApplication::font();
    QFont font = default_font;
    // The size is scaled in points, so the default font must have a point size; for a font set in
    // pixels pointSizeF gives -1 and the product would be no valid size.
    font.setPointSizeF(default_font.pointSizeF() * scale);
    QApplication::setFont(font);
    // Runs on every way out, also when a check fails and returns, so the larger font cannot reach
    // later tests. It is made before the window and thus runs after the window is destroyed.
    const auto restore_font = qScopeGuard([&default_font] { QApplication::setFont(default_font); });
    Isolation isolation;
    store_everything_visible();
    velmora window;
    // The window has to be on the screen, with its layout done, before the boxes have the widths
    // that decide how much of a name fits.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList faults;
    for (const units::CategoryRow &row : units::panel_categories()) {
        for (QComboBox *box :
             {window.panel(row.category).english_box, window.panel(row.category).metric_box}) {
            auto *edit = qobject_cast<unit_name_edit *>(box->lineEdit());
            QVERIFY(edit);
            // Started anew for each box, since a name has to differ only from the other names in
            // the same list.
            QMap<QString, QString> shown_as; // what the box shows → the name
            for (int i = 1; i < box->count(); ++i) {
                box->setCurrentIndex(i);
                const QString name = box->currentText();
                // currentText is the whole name even when less of it is drawn; shown_text is what
                // the field draws. For a name drawn as "Abc…xyz" the part after the last ellipsis
                // is "xyz", and the name has to end with it.
                const QString shown = edit->shown_text();
                if (shown_as.contains(shown))
                    faults << name + " and " + shown_as[shown] + " both show \"" + shown + '"';
                shown_as.insert(shown, name);
                // Shortened in the middle: its start and its end both show, so it never reads
                // as another whole name of the box.
                if (shown != name && (!shown.contains(QChar(0x2026)) ||
                                      !name.endsWith(shown.section(QChar(0x2026), -1)) ||
                                      box->findText(shown, Qt::MatchExactly) >= 0))
                    faults << name + " is shown as \"" + shown + '"';
                if (shown != name && box->toolTip() != name)
                    faults << name + ": the tool tip is \"" + box->toolTip() + '"';
                // The same box goes through all its units, so a tool tip left over from a
                // shortened name before would stay on a name shown whole. In that case the box
                // must be back at its general tip.
                if (shown == name && box->toolTip() != window_form::unit_box_tip())
                    faults << name + ": shown whole, yet the tool tip is " + box->toolTip();
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestLanguages::every_unit_name_reads_back_data() {
    QTest::addColumn<QString>("code");
    for (const QString &code : language::codes())
        QTest::newRow(qPrintable(code)) << code;
}

void TestLanguages::every_unit_name_reads_back() {
    // A typed or chosen name must lead to exactly one unit of its panel: no two units of a panel
    // may share a translation, nor may a translation be another unit's untranslated name.
    QFETCH(QString, code);
    language::use(code);
    for (const units::CategoryRow &category : units::panel_categories()) {
        QSet<QString> shown;
        // The stored names of this panel alone: the same name may appear in another panel, because
        // a lookup is made within one category.
        const QStringList untranslated = units::unit_names(category.category);
        for (const units::UnitRow *row : units::units_of(category.category)) {
            const QString name = units::shown_name(*row);
            QVERIFY2(!shown.contains(name), qPrintable(name));
            shown.insert(name);
            // The way back: stored_name has to undo shown_name, or a unit chosen in this language
            // would be saved or converted as something else.
            QCOMPARE(units::stored_name(category.category, name), units::unit_name(*row));
            // A name equal to its own stored name is fine, as with Celsius. A translation equal to
            // the stored name of another unit is not, because the typed text could then mean
            // either of the two.
            QVERIFY2(name == units::unit_name(*row) || !untranslated.contains(name),
                     qPrintable(name));
        }
        // The custom-unit dialog's reference units, and ångströms.
        for (const QString &choice : units::custom_base_choices(category.category)) {
            // The label is an untranslated name. It is translated and read back, and must come out
            // unchanged, since the custom-unit record keeps the untranslated form.
            const QString label = units::custom_base_label(choice);
            QCOMPARE(
                units::stored_name(category.category, units::shown_name(category.category, label)),
                label);
        }
    }
    // The user's own names are never translated.
    QCOMPARE(units::shown_name(Category::Mass, QStringLiteral("Liters")), QStringLiteral("Liters"));
}

void TestLanguages::hidden_units_stay_hidden() {
    Isolation isolation;
    store_after_first_run();
    // Written before the window is built. The language changes afterwards, which shows that the
    // stored choice hangs on the unit and not on its displayed name.
    write_setting("hectares_check", false);
    language::use(QStringLiteral("de"));
    velmora window;
    // Looked for twice, by stored name in the item data and by German name in the texts. The check
    // for Meter² then shows that the list is filled and only the hidden unit is left out.
    QVERIFY(window.panel(units::Category::Area).metric_box->findData(QStringLiteral("Hectares")) <
            0);
    QVERIFY(
        !items(window.panel(units::Category::Area).metric_box).contains(QStringLiteral("Hektar")));
    QVERIFY(
        items(window.panel(units::Category::Area).metric_box).contains(QStringLiteral("Meter²")));
    // Two-way off: the English list holds no metric unit, in any language.
    QVERIFY(
        window.panel(units::Category::Distance).english_box->findData(QStringLiteral("Meters")) <
        0);
    // Typed by its German name, a hidden unit is refused by that name too, and says so.
    window.panel(units::Category::Area).metric_box->setEditText(QStringLiteral("Hektar"));
    // The other side gets a valid unit and a number is entered, so the hidden unit is the only
    // thing left that can stop the conversion. Both the result field and the display have to stay
    // empty.
    choose(window.panel(units::Category::Area).english_box, QStringLiteral("Acres"));
    window.panel(units::Category::Area).metric_value->setText(QStringLiteral("1"));
    QCOMPARE(window.panel(units::Category::Area).english_value->text(), QString());
    QVERIFY(window.panel(units::Category::Area).metric_box->toolTip().startsWith("Hektar"));
    QCOMPARE(window.controls().display->toPlainText(), QString());
}

void TestLanguages::custom_unit_added_in_german_converts_in_french() {
    Isolation isolation;
    store_after_first_run();
    language::use(QStringLiteral("de"));
    {
        // The dialog lives in this block only, so the French window below can learn of the unit
        // from the stored record alone.
        custom_units dialog;
        QCOMPARE(dialog.toolBox1->itemText(dialog.toolBox1->indexOf(dialog.distance_page)),
                 QStringLiteral("Länge"));
        ModalScript script;
        // The answer has to be ready before the add button is clicked, because the message box
        // comes up and is closed during that click.
        script.answer(QMessageBox::Ok);
        dialog.new_distance_name->setText(QStringLiteral("Elle"));
        // With the German decimal comma; kept as records keep numbers.
        dialog.new_distance_factor->setText(QStringLiteral("0,5"));
        // The reference unit is searched by its German text, as a person sees it. Row 0 and -1 are
        // no units, hence the check for more than 0.
        const int meters = dialog.old_distance_name->findText(QStringLiteral("Meter"));
        QVERIFY(meters > 0);
        dialog.old_distance_name->setCurrentIndex(meters);
        dialog.add_distance->click();
        QCOMPARE(script.boxes.size(), 1);
        QCOMPARE(script.boxes.first().text,
                 QStringLiteral("„Elle“ wurde den Listen für Länge hinzugefügt."));
    }
    // Stored with the untranslated reference unit.
    QCOMPARE(read_setting("new_units").toString(), QStringLiteral("distanceElle90.59Meters"));

    language::use(QStringLiteral("fr"));
    velmora window;
    // A custom unit has its own name as item data, so it is found the same way as a catalogue
    // unit, in a language it was not made in.
    choose(window.panel(units::Category::Distance).english_box, QStringLiteral("Elle"));
    QCOMPARE(window.panel(units::Category::Distance).english_box->currentText(),
             QStringLiteral("Elle"));
    // Typed by its French name.
    window.panel(units::Category::Distance).metric_box->setEditText(QStringLiteral("Mètres"));
    // One Elle is 0.5 metres, so 4 × 0.5 is 2.00, shown with the French comma. The factor was
    // typed as "0,5" in German and stored as 0.5, so the language at the time of reading does not
    // change its value.
    type_text(window.panel(units::Category::Distance).english_value, QStringLiteral("4"));
    QCOMPARE(window.panel(units::Category::Distance).metric_value->text(), QStringLiteral("2,00"));
    QCOMPARE(window.controls().display->toPlainText(), QStringLiteral("4 Elle = 2,00 Mètres"));
}

void TestLanguages::translated_name_of_a_unit_is_taken() {
    Isolation isolation;
    store_after_first_run();
    language::use(QStringLiteral("de"));
    custom_units dialog;
    ModalScript script;
    script.answer(QMessageBox::Ok);
    // Meilen is no stored name, only the German text for Miles, so a check against the
    // untranslated names alone would let it through.
    dialog.new_distance_name->setText(QStringLiteral("Meilen"));
    dialog.new_distance_factor->setText(QStringLiteral("2"));
    // The first real entry. Which reference unit it is does not matter, because the name has to be
    // refused whatever it is measured in.
    dialog.old_distance_name->setCurrentIndex(1);
    dialog.add_distance->click();
    QCOMPARE(script.boxes.size(), 1);
    QVERIFY2(script.boxes.first().text.contains(QStringLiteral("bereits")),
             qPrintable(script.boxes.first().text));
    // Nothing stored can look two ways: the key is absent, or it holds the marker for no custom
    // units. Either one shows that the refused unit was not saved.
    QVERIFY(!has_setting("new_units") ||
            read_setting("new_units").toString() == QLatin1String(units::no_custom_units));
}

void TestLanguages::custom_unit_named_like_a_translation_is_the_one_chosen() {
    // Made in English, where "Meter" was free: in German it reads like the catalogue's Meters.
    Isolation isolation;
    store_everything_visible();
    // The record gives the name Meter, the factor 2 and the reference Feet, with a 9 on each side
    // of the factor. It has to be stored before the window is built and reads its lists.
    write_setting("new_units", "distanceMeter929Feet");
    language::use(QStringLiteral("de"));
    velmora window;
    QComboBox *english = window.panel(units::Category::Distance).english_box;
    // Both rows show the same German text and differ only in their data, Meter and Meters, so the
    // text cannot tell which of them was chosen.
    QCOMPARE(english->itemText(english->findData(QStringLiteral("Meter"))),
             english->itemText(english->findData(QStringLiteral("Meters"))));
    choose(english, QStringLiteral("Meter"));
    choose(window.panel(units::Category::Distance).metric_box, QStringLiteral("Meters"));
    // 2 feet are 0.6096 metres, shown as 0,61. Had the choice been resolved by its text to the
    // catalogue unit, the answer would have been 1,00.
    type_text(window.panel(units::Category::Distance).english_value, QStringLiteral("1"));
    QCOMPARE(window.panel(units::Category::Distance).metric_value->text(),
             QStringLiteral("0,61")); // two feet
}

void TestLanguages::desktop_language_is_followed() {
    // No code: the desktop's language, here the default locale's.
    Isolation isolation;
    store_after_first_run();
    // A default-made QLocale copies the default in force now, so the later calls to setDefault do
    // not change this copy.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QCOMPARE(language::use(), QStringLiteral("es"));
    velmora window;
    QCOMPARE(window.controls().help->text(), QStringLiteral("Ayuda"));
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    // There is no Japanese translation, so the program falls back to English instead of failing or
    // keeping the Spanish set just before.
    QCOMPARE(language::use(), QStringLiteral("en"));
    QLocale::setDefault(before);
    // Chosen by code, the language also reads numbers: "1,5" is one and a half in German.
    language::use(QStringLiteral("de"));
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    language::use(QStringLiteral("en"));
    // language::use sets the default locale itself, so the former one is put back after that call;
    // the other way round it would be overwritten at once.
    QLocale::setDefault(before);
}

void TestLanguages::help_page_in_the_language_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("page");
    // The file name ends in the language code, except for English, whose page has no suffix and
    // also serves as the fallback.
    QTest::newRow("de") << "de"
                        << "qrc:/help/Velmora_de.html";
    QTest::newRow("fr") << "fr"
                        << "qrc:/help/Velmora_fr.html";
    QTest::newRow("es") << "es"
                        << "qrc:/help/Velmora_es.html";
    QTest::newRow("en") << "en"
                        << "qrc:/help/Velmora.html";
}

void TestLanguages::help_page_in_the_language() {
    QFETCH(QString, code);
    QFETCH(QString, page);
    Isolation isolation;
    store_after_first_run();
    language::use(code);
    velmora window;
    QTest::mouseClick(window.controls().help, Qt::LeftButton);
    // The click makes the help window a child of the main window, which is where it is looked up.
    auto *help = window.findChild<help_window *>();
    QVERIFY(help);
    QCOMPARE(help->source(), QUrl(page));
    // The page and its style sheet are compiled in.
    QVERIFY(!help->toPlainText().isEmpty());
    QVERIFY(QFile::exists(QStringLiteral(":/help/velmora-help.css")));
    // Italian has no page of its own and gets the English one. The function needs no window, so it
    // is asked directly.
    QCOMPARE(help_window::page(QStringLiteral("it")), QUrl("qrc:/help/Velmora.html"));
}

void TestLanguages::shipped_help_pages_are_translated() {
    // Each page says what language it is in, and has as many sections as the English one.
    auto read = [](const QString &name) {
        // The page is read from the source tree, not from the resources compiled in. A file that
        // cannot be opened gives an empty text, which the check for emptiness catches in English
        // and the search for the lang attribute in the other languages.
        QFile page(QStringLiteral(VELMORA_SOURCE_DIR "/resources/") + name);
        if (!page.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(page.readAll());
    };
    const QString english = read(QStringLiteral("Velmora.html"));
    QVERIFY(!english.isEmpty());
    for (const QString &code : {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")}) {
        const QString page = read(QStringLiteral("Velmora_%1.html").arg(code));
        QVERIFY2(page.contains(QStringLiteral("lang=\"%1\"").arg(code)), qPrintable(code));
        // The same things said: as many sections, rows, points, keys, typed examples and files.
        for (const char *mark : {"<h2", "<tr>", "<li>", "<kbd>", "class=\"typed\"", "<i>"})
            QVERIFY2(page.count(QLatin1String(mark)) == english.count(QLatin1String(mark)),
                     qPrintable(code + ": " + mark));
        // An untranslated copy of the English page would pass every count above, so the texts
        // themselves have to differ.
        QVERIFY2(page != english, qPrintable(code));
    }
}

void TestLanguages::qt_buttons_speak_the_language() {
    // The first-run question's Yes and No come from Qt's own German translation.
    Isolation isolation;
    // The language has to be set before the window is built, as the question comes up during its
    // construction. Unlike in the other tests, no settings are stored first, so the window takes
    // this for its first run.
    language::use(QStringLiteral("de"));
    BoxesAnsweredByTest answering;
    QStringList buttons;
    QTimer answer;
    // The constructor of the window does not return until the question is answered, so the answer
    // has to come from a timer, which still fires in the event loop of the box.
    connect(&answer, &QTimer::timeout, this, [&buttons] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The timer fires every 10 ms, often before the box is there or visible, and those ticks
        // do nothing. Once the texts are recorded, later ticks do nothing either, so just one box
        // is read and answered.
        if (!box || !box->isVisible() || !buttons.isEmpty())
            return;
        buttons << box->windowTitle() << box->button(QMessageBox::Yes)->text()
                << box->button(QMessageBox::No)->text();
        // The texts are read before this click, which closes the box and lets the window finish
        // its construction.
        box->button(QMessageBox::No)->click();
    });
    answer.start(10);
    velmora window;
    // The ampersands mark the shortcut letters and are part of the button texts. If no box had
    // come up, the list would be empty and the comparison would fail.
    QCOMPARE(buttons, QStringList({"Hinweis", "&Ja", "&Nein"}));
}

// The old land units have words of their own where the language has them.
void TestLanguages::area_units_in_the_language_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("shown");
    QTest::newRow("de Sections") << "de"
                                 << "Sections"
                                 << "Sektionen";
    QTest::newRow("es Perches") << "es"
                                << "Perches²"
                                << "Perchas²";
    QTest::newRow("es Rods") << "es"
                             << "Rods²"
                             << "Pértigas²";
    QTest::newRow("es Sections") << "es"
                                 << "Sections"
                                 << "Secciones";
    QTest::newRow("es Townships") << "es"
                                  << "Townships (US)"
                                  << "Municipios (EE. UU.)";
    QTest::newRow("fr Townships") << "fr"
                                  << "Townships (US)"
                                  << "Cantons (É.-U.)";
}

void TestLanguages::area_units_in_the_language() {
    QFETCH(QString, code);
    QFETCH(QString, unit);
    QFETCH(QString, shown);
    language::use(code);
    // This asks the catalogue directly by stored name, superscript included, so it needs neither a
    // window nor stored settings.
    QCOMPARE(units::shown_name(units::Category::Area, unit), shown);
}

// The class with Q_OBJECT is defined in this .cpp file, so moc's output for it is included at the
// end, after the definition it refers to. Without that the program would not link.
VELMORA_TEST_MAIN(TestLanguages)
#include "test_languages.moc"
