// With a larger desktop font, in every language, every caption is shown whole and every control
// stays reachable.

#include "dialogs/custom_units.h"
#include "dialogs/find_unit.h"
#include "dialogs/settings.h"
#include "dialogs/visible_units.h"
#include "language.h"
#include "start.h"
#include "test_support.h"
#include "velmora.h"
#include "window_form.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QToolBox>

using namespace test_support;

namespace {

// Captions whose text needs more room than their widget has.
QStringList cut_captions(QWidget *window) {
    QStringList cut;
    auto check = [&](QWidget *widget, const QString &text) {
        // A push button's size hint is at least 80 pixels whatever its text: its text counts,
        // without the & that marks its accelerator.
        const int needed =
            qobject_cast<QPushButton *>(widget)
                ? widget->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&'))) +
                      8
                : widget->sizeHint().width();
        if (!text.isEmpty() && needed > widget->width())
            cut << QStringLiteral("%1 \"%2\" (%3 < %4)")
                       .arg(widget->objectName(), text)
                       .arg(widget->width())
                       .arg(needed);
    };
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->wordWrap() && label->pixmap().isNull())
            check(label, label->text());
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->objectName().startsWith(QLatin1String("qt_")))
            check(button, button->text());
    }
    // An empty list shows its placeholder instead.
    for (QComboBox *box : window->findChildren<QComboBox *>()) {
        if (box->count() == 0 && !box->isEditable())
            check(box, box->placeholderText());
    }
    return cut;
}

// Texts whose letters the widget cuts at their foot or head: a caption lower than the font's
// ascent and descent, a field whose text area is.
QStringList clipped_texts(QWidget *window) {
    QStringList clipped;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // A caption set on its foot may lose the blank top of its line, never a letter's top.
        const QFontMetrics metrics = label->fontMetrics();
        const bool on_its_foot = label->alignment() & Qt::AlignBottom;
        const bool letters_whole =
            on_its_foot &&
            label->height() - metrics.descent() + metrics.tightBoundingRect(label->text()).top() >=
                0;
        if (!label->text().isEmpty() && label->pixmap().isNull() && !letters_whole &&
            label->height() < label->fontMetrics().height())
            clipped << QStringLiteral("%1 (%2 < %3)")
                           .arg(label->objectName())
                           .arg(label->height())
                           .arg(label->fontMetrics().height());
    }
    for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
        // Laid out when its own dialog is.
        if (field->window() != window)
            continue;
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth =
            field->hasFrame()
                ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
                : 0;
        const QRect area = field->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                               .marginsRemoved(field->textMargins());
        if (area.height() < field->fontMetrics().height())
            clipped << QStringLiteral("%1 in %2 (%3 < %4)")
                           .arg(field->objectName(), field->parentWidget()->objectName())
                           .arg(area.height())
                           .arg(field->fontMetrics().height());
    }
    return clipped;
}

} // namespace

class TestLargerFonts : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase_data();
    void init();
    void cleanup() {
        QApplication::setFont(default_font_);
        language::use(QStringLiteral("en"));
    }
    void main_window_shows_every_caption();
    void dialogs_show_every_caption();
    void custom_units_buttons_stay_reachable();
    void windows_stay_on_the_screen();

  private:
    QFont default_font_ = QApplication::font();
};

void TestLargerFonts::initTestCase_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("scale");
    // German captions are the longest.
    for (const QString &code : language::codes()) {
        QTest::addRow("%s, default", qPrintable(code)) << code << 1.0;
        QTest::addRow("%s, 120 dpi", qPrintable(code)) << code << 1.25;
        QTest::addRow("%s, 144 dpi", qPrintable(code)) << code << 1.5;
    }
}

void TestLargerFonts::init() {
    QFETCH_GLOBAL(QString, code);
    QFETCH_GLOBAL(double, scale);
    language::use(code);
    QFont font = default_font_;
    font.setPointSizeF(default_font_.pointSizeF() * scale);
    QApplication::setFont(font);
}

void TestLargerFonts::main_window_shows_every_caption() {
    Isolation isolation;
    store_everything_visible();
    velmora window;
    QCOMPARE(window.size(), QSize(600, 600));
    const QStringList cut = cut_captions(&window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    const QStringList clipped = clipped_texts(&window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
    // No title runs under the fields and boxes of the row above it.
    for (const units::CategoryRow &row : units::panel_categories()) {
        const QRect title = window.panel(row.category).title->geometry();
        for (const units::CategoryRow &other : units::panel_categories()) {
            const PanelWidgets widgets = window.panel(other.category);
            for (QWidget *field : {static_cast<QWidget *>(widgets.english_value),
                                   static_cast<QWidget *>(widgets.english_box)})
                QVERIFY2(!title.intersects(field->geometry()),
                         qPrintable(window.panel(row.category).title->objectName() + " over " +
                                    field->objectName()));
        }
    }
    for (QWidget *child : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(window.rect().contains(child->geometry()), qPrintable(child->objectName()));
    // A unit chosen from the list shows its start, and its whole name in the tool tip when the
    // closed box is too narrow for it.
    window.show();
    QComboBox *speed = window.panel(units::Category::Speed).metric_box;
    speed->setCurrentIndex(speed->findData(QStringLiteral("Kilometers/hour")));
    const QString kilometers_per_hour = speed->currentText();
    emit speed->textActivated(kilometers_per_hour);
    QTRY_COMPARE(speed->lineEdit()->cursorPosition(), 0);
    // The tip follows: the help where the name fits, and a screen reader hears the same.
    const bool shortened = speed->fontMetrics().horizontalAdvance(kilometers_per_hour) >
                           speed->lineEdit()->contentsRect().width() - 4;
    QCOMPARE(speed->toolTip(), shortened ? kilometers_per_hour : window_form::unit_box_tip());
    QCOMPARE(speed->accessibleDescription(), speed->toolTip());
    // A name that fits again brings the help back.
    speed->setCurrentIndex(speed->findData(QStringLiteral("Knots")));
    QCOMPARE(speed->toolTip(), window_form::unit_box_tip());
    QCOMPARE(speed->accessibleDescription(), speed->toolTip());
    // Every open unit list is wide enough for its longest unit.
    for (QComboBox *box : window.findChildren<QComboBox *>(Qt::FindDirectChildrenOnly)) {
        box->showPopup();
        box->hidePopup();
        int widest = 0;
        for (int i = 0; i < box->count(); ++i)
            widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
        QVERIFY2(box->view()->minimumWidth() >= widest, qPrintable(box->objectName()));
    }
}

void TestLargerFonts::dialogs_show_every_caption() {
    Isolation isolation;
    store_everything_visible();
    settings options;
    visible_units units(&options);
    find_unit finder(&options);
    custom_units custom(&options);
    for (QDialog *dialog : std::initializer_list<QDialog *>{&options, &units, &finder, &custom}) {
        const QStringList cut = cut_captions(dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(dialog->objectName() + ": " + cut.join("; ")));
        // Boxes lay out their fields once shown.
        dialog->show();
        const QStringList clipped = clipped_texts(dialog);
        dialog->hide();
        QVERIFY2(clipped.isEmpty(), qPrintable(dialog->objectName() + ": " + clipped.join("; ")));
        for (QWidget *child : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow())
                QVERIFY2(dialog->rect().contains(child->geometry()),
                         qPrintable(dialog->objectName() + " " + child->objectName()));
        }
        // No button stands over another ("Aceptar" under "Cancelar").
        const QList<QPushButton *> buttons =
            dialog->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly);
        for (QPushButton *one : buttons) {
            for (QPushButton *other : buttons) {
                QVERIFY2(one == other || !one->geometry().intersects(other->geometry()),
                         qPrintable(dialog->objectName() + ": " + one->objectName() + " over " +
                                    other->objectName()));
            }
        }
    }
}

// On an 800 × 600 screen (the offscreen one), the Convert text and All units windows open within
// the screen's available area, and Copy is on it.
void TestLargerFonts::windows_stay_on_the_screen() {
    Isolation isolation;
    store_everything_visible();
    velmora window;
    window.show();
    const QRect screen = window.screen()->availableGeometry();
    QCOMPARE(screen.size(), QSize(800, 600));
    window.controls().convert_text->click();
    window.controls().all_units->click();
    for (const char *name : {"convert_text_window", "all_units_window"}) {
        auto *shown = window.findChild<QWidget *>(name);
        QVERIFY2(shown && shown->isVisible(), name);
        // Settled once the desktop gave it its frame.
        QTRY_VERIFY2(screen.contains(shown->frameGeometry()),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                    .arg(name)
                                    .arg(shown->frameGeometry().x())
                                    .arg(shown->frameGeometry().y())
                                    .arg(shown->frameGeometry().width())
                                    .arg(shown->frameGeometry().height())));
    }
    // The main window as the program starts it: on a screen shorter than it and its frame, the
    // display gives up the difference and everything stays on the screen.
    QPointer<velmora> started = start_main_window();
    QTRY_VERIFY(screen.contains(started->frameGeometry()));
    for (QWidget *child : started->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow())
            QVERIFY2(started->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
    QVERIFY(started->controls().display->height() >
            started->controls().display->fontMetrics().lineSpacing());
    started->close();
    QTRY_VERIFY(!started);

    auto *copy = window.findChild<QPushButton *>("copy_converted_text");
    QVERIFY(copy);
    const QRect copy_on_screen(copy->mapToGlobal(QPoint(0, 0)), copy->size());
    QVERIFY(screen.contains(copy_on_screen));
}

void TestLargerFonts::custom_units_buttons_stay_reachable() {
    Isolation isolation;
    store_after_first_run();
    custom_units dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (int index = 0; index < dialog.toolBox1->count(); ++index) {
        dialog.toolBox1->setCurrentIndex(index);
        QWidget *page = dialog.toolBox1->widget(index);
        QTRY_VERIFY(page->isVisible());
        for (QPushButton *button : page->findChildren<QPushButton *>()) {
            // Inside the page as shown, and so inside the dialog.
            const QRect shown = page->visibleRegion().boundingRect();
            QVERIFY2(shown.contains(button->geometry()),
                     qPrintable(page->objectName() + " " + button->objectName()));
        }
    }
}

VELMORA_TEST_MAIN(TestLargerFonts)
#include "test_larger_fonts.moc"
