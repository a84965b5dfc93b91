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
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <memory>

using namespace test_support;

namespace {

// The parts of the converted text written bold: the added conversions.
QStringList marked(const QTextEdit *edit) {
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

class TestConvertText : public QObject {
    Q_OBJECT

  private slots:
    void converts_as_it_is_typed();
    void speaks_the_language_in_use();
};

void TestConvertText::converts_as_it_is_typed() {
    Isolation isolation;
    store_everything_visible();
    auto window = std::make_unique<velmora>();
    window->show();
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

    QSignalSpy converted(shown, &convert_text_window::converted_shown);
    shown->source()->setFocus();
    QTest::keyClicks(shown->source(), QStringLiteral("Bake at 350°F. Mix 2 cups flour and 1 1/2 "
                                                     "tsp salt in a 9 inch pan. Walk 5 km."));
    QTRY_COMPARE(shown->converted()->toPlainText(),
                 QStringLiteral("Bake at 350°F (177 °C). Mix 2 cups (473 ml) flour and 1 1/2 tsp "
                                "(7.39 ml) salt in a 9 inch (22.9 cm) pan. Walk 5 km (3.11 mi)."));
    // Typing converts once the keys are in, not once per key.
    QVERIFY(converted.count() < 20);
    QCOMPARE(marked(shown->converted()),
             QStringList({"(177 °C)", "(473 ml)", "(7.39 ml)", "(22.9 cm)", "(3.11 mi)"}));
    QCOMPARE(shown->conversion_count(), 5);
    QCOMPARE(shown->findChild<QLabel *>("converted_count")->text(),
             QStringLiteral("5 quantities converted."));

    QApplication::clipboard()->clear();
    QTest::mouseClick(shown->copy_button(), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), shown->converted()->toPlainText());

    // Escape closes it; the button brings it back with its text.
    QTest::keyClick(shown->source(), Qt::Key_Escape);
    QTRY_VERIFY(!shown->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(shown->isVisible());
    QCOMPARE(window->findChildren<convert_text_window *>().size(), 1);
    QVERIFY(shown->converted()->toPlainText().endsWith(QStringLiteral("5 km (3.11 mi).")));
}

void TestConvertText::speaks_the_language_in_use() {
    language::use(QStringLiteral("de"));
    Isolation isolation;
    store_everything_visible();
    {
        auto window = std::make_unique<velmora>();
        window->show();
        QTest::mouseClick(window->findChild<QPushButton *>("convert_text_button"), Qt::LeftButton);
        auto *shown = window->findChild<convert_text_window *>();
        QVERIFY(shown);
        QCOMPARE(shown->windowTitle(), QStringLiteral("Text umrechnen"));
        shown->source()->setPlainText(QStringLiteral("2,5 kg Mehl und 3 Meilen"));
        QTRY_COMPARE(shown->converted()->toPlainText(),
                     QStringLiteral("2,5 kg (5,51 lb) Mehl und 3 Meilen (4,83 km)"));
        QCOMPARE(shown->findChild<QLabel *>("converted_count")->text(),
                 QStringLiteral("2 Mengen umgerechnet."));
    }
    language::use(QStringLiteral("en"));
}

VELMORA_TEST_MAIN(TestConvertText)
#include "test_convert_text.moc"
