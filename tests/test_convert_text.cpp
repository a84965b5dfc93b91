// The "Convert text" window through the real main window: a text typed, converted as it is
// typed, its conversions marked and copied, in English and German.

#include "convert_text_window.h"
#include "language.h"
#include "test_support.h"
#include "velmora.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>

using namespace test_support;

namespace {

// The parts of the converted text written bold: the added conversions.
QStringList marked(const QTextEdit *edit) {
    // A fragment is a run of text in one character format, and the walk goes block by block from
    // the top, so the parts come out in reading order. Two bold additions count as two parts only
    // when plainer text or a paragraph end stands between them.
    QStringList parts;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().fontWeight() == QFont::Bold)
                parts << fragment.fragment().text();
        }
    }
    return parts;
}

} // namespace

// Qt Test runs the private slots in the order they are declared here. Each builds its own main
// window and reaches the text window as a child of it.
class TestConvertText : public QObject {
    Q_OBJECT

  private slots:
    void converts_as_it_is_typed();
    void speaks_the_language_in_use();
    void edits_anywhere_show_the_whole_text_converted();
};

void TestConvertText::converts_as_it_is_typed() {
    Isolation isolation;
    store_everything_visible();
    auto window = std::make_unique<velmora>();
    window->show();
    // Shortcuts go to the active window, so Ctrl+T must wait until this one is active.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QPushButton *button = window->findChild<QPushButton *>("convert_text_button");
    QVERIFY(button && button->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Convert &text"));
    // Not made before it is asked for; Ctrl+T opens it.
    QVERIFY(!window->findChild<convert_text_window *>());
    QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
    auto *shown = window->findChild<convert_text_window *>("convert_text_window");
    QVERIFY(shown && shown->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QCOMPARE(shown->windowTitle(), QStringLiteral("Convert text"));
    QCOMPARE(shown->source()->accessibleName(), QStringLiteral("Text to convert"));
    QCOMPARE(shown->converted()->accessibleName(), QStringLiteral("Converted text"));
    QVERIFY(shown->converted()->isReadOnly());

    // Attached before the first key, so that each showing the typing causes is counted.
    QSignalSpy converted(shown, &convert_text_window::converted_shown);
    shown->source()->setFocus();
    QTest::keyClicks(shown->source(), QStringLiteral("Bake at 350°F. Mix 2 cups flour and 1 1/2 "
                                                     "tsp salt in a 9 inch pan. Walk 5 km."));
    // The conversion arrives through the event loop, so the text is polled. The additions have
    // three significant digits at most: (350 - 32) * 5 / 9 is 176.67, shown as 177, and 9 * 2.54
    // is 22.86, shown as 22.9. Flour and salt go from volume to weight, 125 g a cup and 6 g a
    // teaspoon, and there the addition follows the ingredient, not the unit.
    QTRY_COMPARE(shown->converted()->toPlainText(),
                 QStringLiteral("Bake at 350°F (177 °C). Mix 2 cups flour (250 g) and 1 1/2 tsp "
                                "salt (9 g) in a 9 inch (22.9 cm) pan. Walk 5 km (3.11 mi)."));
    // Typing converts once the keys are in, not once per key.
    QVERIFY(converted.count() < 20);
    QCOMPARE(marked(shown->converted()),
             QStringList({"(177 °C)", "(250 g)", "(9 g)", "(22.9 cm)", "(3.11 mi)"}));
    QCOMPARE(shown->conversion_count(), 5);
    QCOMPARE(shown->findChild<QLabel *>("converted_count")->text(),
             QStringLiteral("5 quantities converted."));

    // Emptied first, so that text left from before cannot pass for the copy.
    QApplication::clipboard()->clear();
    QTest::mouseClick(shown->copy_button(), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), shown->converted()->toPlainText());

    // Escape closes it; the button brings it back with its text.
    QTest::keyClick(shown->source(), Qt::Key_Escape);
    QTRY_VERIFY(!shown->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(shown->isVisible());
    // Still one window: the button shows the one Ctrl+T made, which is why its text is there.
    QCOMPARE(window->findChildren<convert_text_window *>().size(), 1);
    QVERIFY(shown->converted()->toPlainText().endsWith(QStringLiteral("5 km (3.11 mi).")));
}

// The converted view is changed where the text changed, not rebuilt: after edits of every kind
// (a paragraph typed into, split, joined, put in, taken out, pasted over) it shows exactly what
// converting the whole text afresh shows, its marks included.
void TestConvertText::edits_anywhere_show_the_whole_text_converted() {
    Isolation isolation;
    store_everything_visible();
    auto window = std::make_unique<velmora>();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
    auto *shown = window->findChild<convert_text_window *>("convert_text_window");
    QVERIFY(shown);
    const units::TextConverter converter;
    // The reference answer: each paragraph is converted by itself, so a quantity broken by a line
    // end is not read as one. Empty paragraphs stay in the list, which keeps the line count equal,
    // and the marks are cut out by the start and length the converter reports.
    const auto expected = [&converter](const QString &text) {
        QStringList paragraphs, marks;
        for (QStringView paragraph : QStringView(text).split(QLatin1Char('\n'))) {
            const units::ConvertedText converted = converter.convert(paragraph);
            paragraphs << converted.text;
            for (const units::AddedConversion &added : converted.added)
                marks << converted.text.mid(added.start, added.length);
        }
        return std::make_pair(paragraphs.join(QLatin1Char('\n')), marks);
    };
    // Pieces that change each other's meaning when they meet: " flour" put after "2 cups" turns a
    // volume into a weight, and "\n" between them parts them again.
    const QStringList pieces{"2 cups", " flour", "\n", "5 km",   " and ",
                             "350 °F", "\n\n",   "x",  "9 inch", "1 1/2 tsp"};
    // A fixed seed gives the same 300 edits on each run, so a failure can be repeated.
    QRandomGenerator random(59);
    QSignalSpy converted(shown, &convert_text_window::converted_shown);
    for (int edit = 0; edit < 300; ++edit) {
        QTextCursor cursor(shown->source()->document());
        // characterCount() includes the closing paragraph separator, so one less is the last
        // position a cursor can take. An empty text gives 0.
        const int length = shown->source()->document()->characterCount() - 1;
        const int at = random.bounded(length + 1);
        cursor.setPosition(at);
        const int kind = random.bounded(3);
        // One kind in three removes, so the text tends to grow. At the end nothing follows to be
        // removed, so an edit there inserts, as does the first one into the empty text.
        if (kind > 0 || at == length) {
            cursor.insertText(pieces[random.bounded(pieces.size())]);
        } else {
            // Selects 1 to 12 characters, stopping at the end: with length 10 and at 4, a draw of
            // 11 asks for position 16 and gets 10. A selection across a line end joins two
            // paragraphs.
            cursor.setPosition(std::min(length, at + 1 + random.bounded(12)),
                               QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        // Drops signals of earlier edits, so the wait ends on this one's. That relies on the
        // signal coming from the event loop, after the edit call has returned.
        converted.clear();
        QVERIFY(converted.wait(5000));
        const auto [text, marks] = expected(shown->source()->toPlainText());
        QCOMPARE(shown->converted()->toPlainText(), text);
        QCOMPARE(marked(shown->converted()), marks);
        QCOMPARE(shown->conversion_count(), int(marks.size()));
    }
}

void TestConvertText::speaks_the_language_in_use() {
    // Set before the window is built, so that its texts are made in German.
    language::use(QStringLiteral("de"));
    Isolation isolation;
    store_everything_visible();
    {
        // The inner block destroys the window before the language goes back to English.
        auto window = std::make_unique<velmora>();
        window->show();
        QTest::mouseClick(window->findChild<QPushButton *>("convert_text_button"), Qt::LeftButton);
        auto *shown = window->findChild<convert_text_window *>();
        QVERIFY(shown);
        QCOMPARE(shown->windowTitle(), QStringLiteral("Text umrechnen"));
        shown->source()->setPlainText(QStringLiteral("2,5 kg Mehl und 3 Meilen"));
        // German input and output use the decimal comma. At 125 g a cup, 2500 g of flour are 20
        // cups; 3 * 1.609344 is 4.828, shown as 4,83.
        QTRY_COMPARE(shown->converted()->toPlainText(),
                     QStringLiteral("2,5 kg Mehl (20 Tassen) und 3 Meilen (4,83 km)"));
        QCOMPARE(shown->findChild<QLabel *>("converted_count")->text(),
                 QStringLiteral("2 Mengen umgerechnet."));
    }
    language::use(QStringLiteral("en"));
}

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included after
// it.
VELMORA_TEST_MAIN(TestConvertText)
#include "test_convert_text.moc"
