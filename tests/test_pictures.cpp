// The pictures compiled into the program, served by name.

#include "field_marks.h"
#include "image_source_factory.h"
#include "test_support.h"
#include "velmora.h"

#include <QLabel>
#include <QProcess>

using namespace test_support;

// Checks the images that image_source_factory hands out, from their pixels up to what the main
// window paints. Full pictures are compared with source files that Qt decodes itself, and the
// reduced ones from shown() with those full pictures scaled by Qt. The factory is one shared
// instance, so its decoded_count() carries over between tests and is compared only with a value
// read earlier in the same test. The last test starts this executable again with an environment
// variable that sends main() down a short path, and watches how that process ends.
class TestPictures : public QObject {
    Q_OBJECT

  private slots:
    void pictures_by_name_data();
    void pictures_by_name();
    void decoded_once_and_kept();
    void names_are_exact();
    void main_window_shows_the_pictures();
    void shown_pictures_look_as_the_full_ones_data();
    void shown_pictures_look_as_the_full_ones();
    void program_ending_at_once_ends();
};

void TestPictures::pictures_by_name_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("arrow") << "arrow.png" << QSize(1208, 130);
    QTest::newRow("english") << "english.png" << QSize(1440, 506);
    QTest::newRow("globe") << "globe.png" << QSize(132, 259);
    QTest::newRow("metric") << "metric.png" << QSize(1269, 349);
    QTest::newRow("icon") << "icon1.png" << QSize(256, 256);
    // Adds two rows a language, so "de" gives english_de.png at 576 by 202 and metric_de.png at
    // 508 by 140. The translated pictures are smaller than the English ones above.
    for (const char *language : {"de", "fr", "es"}) {
        QTest::addRow("english, %s", language)
            << QStringLiteral("english_%1.png").arg(QLatin1String(language)) << QSize(576, 202);
        QTest::addRow("metric, %s", language)
            << QStringLiteral("metric_%1.png").arg(QLatin1String(language)) << QSize(508, 140);
    }
}

void TestPictures::pictures_by_name() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage picture = image_source_factory::instance()->image(name);
    QCOMPARE(picture.size(), size);
    QVERIFY(picture.hasAlphaChannel());
    // The corners are background: transparent, not black or white.
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(picture.pixel(size.width() - 1, size.height() - 1)), 0);
    // And the picture itself is there.
    qsizetype drawn = 0;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2)
            drawn += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
    }
    // The loops look at one pixel in four, so the count is scaled by 4 and must exceed a twentieth
    // of the area. For the arrow, 1208 * 130 / 20 is 7852, which takes at least 1964 drawn
    // samples.
    QVERIFY(drawn * 4 > qsizetype(picture.width()) * picture.height() / 20);
    QVERIFY(!image_source_factory::pixmap(name).isNull());
    // Premultiplied as Qt would, to within rounding.
    QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
    const QImage expected = QImage(QStringLiteral(VELMORA_PICTURE_SOURCES "/") + name)
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Has to pass before the loops below, which use this size to index both images; a source file
    // that failed to load has an empty size and ends the test here.
    QCOMPARE(expected.size(), size);
    int worst = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb got = picture.pixel(x, y), want = expected.pixel(x, y);
            worst = std::max(
                {worst, std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                 std::abs(qBlue(got) - qBlue(want)), std::abs(qAlpha(got) - qAlpha(want))});
        }
    }
    QVERIFY2(worst <= 1, qPrintable(QString::number(worst)));
}

void TestPictures::decoded_once_and_kept() {
    image_source_factory *source = image_source_factory::instance();
    const QImage first = source->image("metric.png");
    // Read after the first request, because that one may or may not decode, depending on which
    // tests ran before. Only the second request is measured.
    const int decoded = source->decoded_count();
    const QImage second = source->image("metric.png");
    QCOMPARE(source->decoded_count(), decoded);
    QCOMPARE(second, first);
}

void TestPictures::names_are_exact() {
    image_source_factory *source = image_source_factory::instance();
    const int decoded = source->decoded_count();
    QVERIFY(source->image("English.png").isNull());
    QVERIFY(source->image("english").isNull());
    QVERIFY(source->image(QString()).isNull());
    QVERIFY(image_source_factory::pixmap("nothing.png").isNull());
    // The four failed lookups leave the counter where it was, so a miss does not count as a
    // decode.
    QCOMPARE(source->decoded_count(), decoded);
}

void TestPictures::main_window_shows_the_pictures() {
    Isolation isolation;
    store_after_first_run();
    velmora window;
    for (QLabel *label : {window.controls().pictures[0], window.controls().pictures[1],
                          window.controls().pictures[2], window.controls().pictures[3]}) {
        QVERIFY2(!label->pixmap().isNull(), qPrintable(label->objectName()));
        QVERIFY(label->hasScaledContents());
    }
    // Drawn from pixels stored at twice the label's size: nothing is decoded for the window.
    QCOMPARE(window.controls().pictures[0]->pixmap().size(), QSize(288, 100));
    QCOMPARE(window.controls().pictures[2]->pixmap().size(), QSize(280, 26));
    QVERIFY(!window.windowIcon().isNull());
    // Drawn scaled to the label, with the window showing through where the picture is clear.
    window.show();
    // grab() takes its rectangle in the window's coordinates while geometry() is relative to the
    // label's parent, so the crop fits only as long as the two agree.
    const QImage shown = window.grab(window.controls().pictures[2]->geometry()).toImage();
    const QColor background = window.palette().color(QPalette::Window);
    QCOMPARE(QColor(shown.pixel(1, 1)).rgb(), background.rgb());
    QCOMPARE(QColor(shown.pixel(shown.width() / 2, shown.height() / 2)), QColor(Qt::black));
    // On a dark desktop the arrow is drawn in the light text colour, and reads against the
    // window as well as the black one does on a light one.
    QPalette dark = window.palette();
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    window.setPalette(dark);
    const QImage on_dark = window.grab(window.controls().pictures[2]->geometry()).toImage();
    // The same centre pixel that was black before the palette changed. It is judged by contrast
    // and not by an exact colour, so the tint may vary as long as it stays readable.
    const QColor arrow(on_dark.pixel(on_dark.width() / 2, on_dark.height() / 2));
    QVERIFY2(field_marks::contrast(arrow, dark.color(QPalette::Window)) >= 4.5,
             qPrintable(arrow.name()));
    QCOMPARE(QColor(on_dark.pixel(1, 1)), dark.color(QPalette::Window));
}

void TestPictures::shown_pictures_look_as_the_full_ones_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // The sizes need not keep the picture's proportions: the arrow shrinks about 4.3 times in
    // width but 5 times in height. The comparison therefore scales with Qt::IgnoreAspectRatio;
    // keeping the aspect would give an image only about 241 wide, and the loop up to x = 279 would
    // read outside it.
    QTest::newRow("arrow") << "arrow.png" << QSize(280, 26);
    QTest::newRow("english") << "english.png" << QSize(288, 100);
    QTest::newRow("english, de") << "english_de.png" << QSize(288, 100);
    QTest::newRow("metric, fr") << "metric_fr.png" << QSize(254, 70);
    QTest::newRow("globe") << "globe.png" << QSize(132, 259);
    QTest::newRow("icon") << "icon1.png" << QSize(128, 128);
}

void TestPictures::shown_pictures_look_as_the_full_ones() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    image_source_factory *source = image_source_factory::instance();
    const int decoded = source->decoded_count();
    const QImage shown = image_source_factory::shown(name).toImage().convertToFormat(
        QImage::Format_ARGB32_Premultiplied);
    // Must stand before the call to image() below, which may itself decode the full picture and
    // raise the count.
    QCOMPARE(source->decoded_count(), decoded);
    QCOMPARE(shown.size(), size);
    // As the full picture drawn at that size: each pixel close, on average very close.
    const QImage full =
        source->image(name).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 total = 0;
    int worst = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = full.pixel(x, y);
            const int difference =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            worst = std::max(worst, difference);
            total += difference;
        }
    }
    // Allows an average difference below 2 per pixel, taking the worst channel of each: at 288 by
    // 100 the total must stay under 57600. The looser limit on the next line leaves room for
    // single pixels that are further off.
    QVERIFY2(total < qint64(size.width()) * size.height() * 2, qPrintable(QString::number(total)));
    QVERIFY2(worst <= 64, qPrintable(QString::number(worst)));
}

void TestPictures::program_ending_at_once_ends() {
    // A program in another language never asks for the English captions; it may end while the
    // worker still decodes them, and must not hang on its way out then.
    for (int run = 0; run < 10; ++run) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without this variable the child would run the whole test suite, this test included, and
        // start children of its own.
        environment.insert(QStringLiteral("VELMORA_TEST_END_AT_ONCE"), QStringLiteral("1"));
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationFilePath(), {});
        // A child still running after 20 seconds fails the test, and the QProcess destructor then
        // kills it.
        QVERIFY2(program.waitForFinished(20000), "the program hung on its way out");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // Exit code 1 means the child got a null picture; a crash is caught by the exit status
        // check before.
        QCOMPARE(program.exitCode(), 0);
    }
}

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsSet("VELMORA_TEST_END_AT_ONCE")) {
        // As a program does: the application, the one picture it shows, the end.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The platform plugin is chosen while the application is constructed, so QT_QPA_PLATFORM
        // has to be set first.
        QApplication application(argc, argv);
        // The temporary pixmap is gone before the application is destroyed, as a QPixmap needs a
        // living application object.
        return image_source_factory::pixmap(QStringLiteral("english_de.png")).isNull() ? 1 : 0;
    }
    test_support::prepare_process();
    QApplication application(argc, argv);
    TestPictures test;
    return test_support::run_gui_tests(&test, argc, argv);
}
#include "test_pictures.moc"
