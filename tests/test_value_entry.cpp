// Reading typed values and writing results, without any window.

#include "value_entry.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>

using namespace units;

namespace {

// The text read as a person whose language is `locale` writes numbers.
ValueReading read_in(const QString &locale, const QString &text) {
    // A default-constructed QLocale copies the current default, so this must run before
    // setDefault(); taken afterwards it would hold the row's locale and the restore below would do
    // nothing.
    const QLocale previous;
    QLocale::setDefault(QLocale(locale));
    const ValueReading reading = units::read_value(text);
    // The default locale belongs to the whole process. Without this step the next row, and tests
    // that call read_value() directly, would read numbers in this row's language.
    QLocale::setDefault(previous);
    return reading;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is called first to fill
// a table, and its partner then runs once per row, fetching columns by name, so the names in
// addColumn and QFETCH must match. The tests share the process's default QLocale and C locale, so
// a test that changes either puts it back. Lengths read from foot and inch marks are held in
// inches, which is why 5' is expected as 60.
class TestValueEntry : public QObject {
    Q_OBJECT

  private slots:
    void read_value_data();
    void read_value();
    void reading_ignores_the_c_locale();
    void comma_follows_the_users_locale_data();
    void comma_follows_the_users_locale();
    void fixed_point_text_data();
    void fixed_point_text();
    void fixed_point_text_reads_back_as_rounded_value();
    void feet_inches_text_data();
    void feet_inches_text();
    void feet_inches_text_reads_back();
    void whole_feet_truncates_toward_zero();
    void ambiguous_point_says_both_readings_data();
    void ambiguous_point_says_both_readings();
    void feet_and_inches_can_be_refused();
    void long_texts();
    void numbers_past_what_is_held_data();
    void numbers_past_what_is_held();
    void scientific_text_data();
    void scientific_text();
    void random_text_reads_finite_or_unreadable();
    void numbers_in_running_text_data();
    void numbers_in_running_text();
};

// read_value() reads these rows under en_US, where the comma groups digits and the point is the
// decimal mark. A row that expects nothing also has false in its last column, since a refused text
// must not claim to have read feet and inches.
void TestValueEntry::read_value_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value"); // NaN: nothing is read
    QTest::addColumn<bool>("feet_inches");
    const double nothing = std::numeric_limits<double>::quiet_NaN();

    // Numbers, fractions and mixed numbers.
    QTest::newRow("plain") << "5" << 5.0 << false;
    QTest::newRow("white space at either end") << "\t 7 " << 7.0 << false;
    QTest::newRow("leading point") << ".5" << 0.5 << false;
    QTest::newRow("exponent") << "1e3" << 1000.0 << false;
    QTest::newRow("negative exponent") << "2.5E-2" << 0.025 << false;
    QTest::newRow("fraction") << "3/4" << 0.75 << false;
    QTest::newRow("improper fraction") << "10/4" << 2.5 << false;
    QTest::newRow("mixed number") << "1 1/2" << 1.5 << false;
    QTest::newRow("blank before fraction") << " 1/2" << 0.5 << false;
    QTest::newRow("negative mixed number") << "-1 1/2" << -1.5 << false;
    QTest::newRow("negative fraction") << "-3/4" << -0.75 << false;
    // The text holds U+2212, the typographic minus sign, which must work like the ASCII hyphen.
    // Texts pasted from documents often carry it.
    QTest::newRow("typographic minus") << "\u22125" << -5.0 << false;
    QTest::newRow("grouped by commas") << "1,000.5" << 1000.5 << false;
    QTest::newRow("grouped by a space") << "1 000" << 1000.0 << false;
    QTest::newRow("grouped by a no-break space") << "12\u00a0345" << 12345.0 << false;
    QTest::newRow("grouped by a narrow no-break space") << "1\u202f000\u202f000" << 1e6 << false;
    // Feet and inches.
    QTest::newRow("feet and inches") << "5'6\"" << 66.0 << true;
    QTest::newRow("blank after foot mark") << "5' 6\"" << 66.0 << true;
    QTest::newRow("decimal inches") << "5'6.5\"" << 66.5 << true;
    QTest::newRow("mixed inches") << "5' 6 1/2\"" << 66.5 << true;
    // Without a whole number before it, the fraction of inches may be improper: 6/2 is 3, and 5 *
    // 12 + 3 = 63.
    QTest::newRow("fraction of inches") << "5'6/2\"" << 63.0 << true;
    QTest::newRow("half an inch") << "5'1/2\"" << 60.5 << true;
    // The sign covers the whole length: -(60 + 6.5) = -66.5. Applied to the feet alone it would
    // give -60 + 6.5 = -53.5.
    QTest::newRow("negative mixed inches") << "-5'6 1/2\"" << -66.5 << true;
    QTest::newRow("negative feet and inches") << "-5'6\"" << -66.0 << true;
    QTest::newRow("feet alone") << "5'" << 60.0 << true;
    QTest::newRow("inches alone") << "6\"" << 6.0 << true;
    QTest::newRow("primes") << "5\u20326\u2033" << 66.0 << true;
    // Sums and products.
    QTest::newRow("sum") << "2+3" << 5.0 << false;
    QTest::newRow("difference") << "10-4" << 6.0 << false;
    QTest::newRow("parentheses") << "(1+1)/2" << 1.0 << false;
    // The e binds tighter than the product: 1500 * 2 = 3000. In the next row the minus after e
    // belongs to the exponent and is not a subtraction, so 0.001 + 1 is the sum.
    QTest::newRow("exponent in a product") << "1.5e3*2" << 3000.0 << false;
    QTest::newRow("negative exponent in a sum") << "1e-3+1" << 1.001 << false;
    // Division and multiplication have equal rank and go from left to right: 6 × 2 = 12, then 12 ÷
    // 4 = 3.
    QTest::newRow("times and divided by") << "6\u00d72\u00f74" << 3.0 << false;
    QTest::newRow("power") << "2^10" << 1024.0 << false;
    QTest::newRow("spaced") << " 2 + 3 * 4 " << 14.0 << false;
    // Both ways of grouping can stand in one calculation: the comma and the space each join a
    // group of three digits, giving 1000 + 1000.
    QTest::newRow("grouped numbers in a sum") << "1,000 + 1 000" << 2000.0 << false;
    // Anything else, or half a text: nothing.
    QTest::newRow("empty") << "" << nothing << false;
    QTest::newRow("letters") << "abc" << nothing << false;
    QTest::newRow("trailing text") << "12abc" << nothing << false;
    // A blank inside a number must lead to a group of three digits or to a fraction. The 6 is
    // neither, so the text is refused instead of being read as 5 or 56.
    QTest::newRow("two numbers") << "5 6" << nothing << false;
    QTest::newRow("text after second blank") << "1 1/2 3" << nothing << false;
    // A mixed number's fraction is less than one.
    QTest::newRow("mixed number with a whole fraction") << "1 2/2" << nothing << false;
    // This is a chain of divisions from left to right: 3/4 = 0.75, then 0.75/5 = 0.15.
    QTest::newRow("text after second slash") << "3/4/5" << 0.15 << false;
    QTest::newRow("blank after fraction") << "1/2 " << 0.5 << false;
    QTest::newRow("text after inch mark") << "5'6\" tall" << nothing << false;
    // Inches after a foot mark need their own mark. Taking 5'6 as 5 feet would silently drop the
    // 6.
    QTest::newRow("no inch mark") << "5'6" << nothing << false;
    QTest::newRow("inch mark before foot mark") << "6\"5'" << nothing << false;
    QTest::newRow("lone minus") << "-" << nothing << false;
    QTest::newRow("double minus") << "--5" << nothing << false;
    QTest::newRow("exponent without digits") << "2e" << nothing << false;
    QTest::newRow("markup after number") << "5<b>x" << nothing << false;
    // Four digits after the blank are not a group, so this is neither 10000 nor 1.
    QTest::newRow("bad grouping") << "1 0000" << nothing << false;
    QTest::newRow("unfinished sum") << "2+" << nothing << false;
    QTest::newRow("unbalanced") << "(2+3" << nothing << false;
    QTest::newRow("a function") << "sin(1)" << nothing << false;
    QTest::newRow("a comparison") << "1<2" << nothing << false;
    // A division by zero must leave the value empty instead of handing out infinity or NaN, here
    // and in the mixed number and the inches below.
    QTest::newRow("zero denominator") << "3/0" << nothing << false;
    QTest::newRow("zero over zero") << "0/0" << nothing << false;
    // The largest double is about 1.8e308, so 1e999 has no finite value to give.
    QTest::newRow("overflow") << "1e999" << nothing << false;
    QTest::newRow("mixed with zero denominator") << "1 1/0" << nothing << false;
    QTest::newRow("inches with zero denominator") << "5'1/0\"" << nothing << false;
    QTest::newRow("empty denominator") << "3/" << nothing << false;
    QTest::newRow("empty denominator between slashes") << "3//4" << nothing << false;
}

void TestValueEntry::read_value() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, feet_inches);
    const ValueReading reading = read_in(QStringLiteral("en_US"), text);
    // NaN is not equal to itself, so the marker can only be recognised with isnan(), not with a
    // comparison.
    if (std::isnan(value)) {
        // value_or() lets the message be built when the optional is empty, which is the outcome
        // expected here.
        QVERIFY2(!reading.value, qPrintable(QString::number(reading.value.value_or(0))));
        QVERIFY(!reading.feet_inches_read);
        return;
    }
    // A failed QVERIFY returns from the test, so the dereference below is reached only with a
    // value present.
    QVERIFY(reading.value.has_value());
    // QCOMPARE on doubles allows a tiny relative difference, so a result such as 1.001 need not
    // match to the last bit.
    QCOMPARE(*reading.value, value);
    QCOMPARE(reading.feet_inches_read, feet_inches);
}

// This concerns the C library's locale, which is separate from the QLocale that read_in() sets. It
// steers functions such as strtod and printf, so the test fails if reading or writing comes to
// depend on their decimal mark.
void TestValueEntry::reading_ignores_the_c_locale() {
    // A decimal-comma locale must not change how "." is read (nor accept ",").
    const char *previous = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale() returns a pointer to storage that a later call may overwrite, so the name is
    // copied before the locale is changed.
    const QByteArray saved = previous ? QByteArray(previous) : QByteArray("C");
    // setlocale() returns null and changes nothing when a locale is not installed. French is tried
    // only if German fails; if both fail the checks still run, under the locale already set.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        qInfo("no decimal-comma locale installed; checking the C locale only");
    // One digit after the point cannot be a group of three, so the text has a single reading
    // whichever language the default QLocale has.
    QCOMPARE(*units::read_value(u"2.5").value, 2.5);
    QCOMPARE(units::fixed_point_text(2.5, 1), QStringLiteral("2.5"));
    // The C locale is shared by the whole process, so the tests that follow would otherwise run
    // under the decimal comma.
    std::setlocale(LC_NUMERIC, saved.constData());
}

// The same text is listed with its value in German and in English, because the comma is the
// decimal mark in one and groups digits in the other. Further rows cover French, Spanish, mixed
// numbers and vulgar fractions.
void TestValueEntry::comma_follows_the_users_locale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value"); // NaN: unreadable, no result at all

    const double unreadable = std::numeric_limits<double>::quiet_NaN();
    // Each entry holds one text and the value expected under de_DE and en_US. In "-2,5 1/2" the
    // sign covers both parts, so German gives -(2.5 + 0.5) = -3, while English refuses it because
    // 5 is not a group of three digits.
    const struct {
        const char *text;
        double de, en;
    } rows[] = {
        {"1,5", 1.5, unreadable},
        {"2,000", 2.0, 2000.0},
        {"1,234,567.5", 1234567.5, 1234567.5}, // both marks: the last is the decimal one
        {"12,34", 12.34, unreadable},
        {",5", 0.5, unreadable}, // as ".5" where the comma is the decimal point
        {"1,2345", 1.2345, unreadable},
        {"1234,567", 1234.567, unreadable},
        {"1.5", 1.5, 1.5}, // "." is always the decimal point
        {"1.000,5", 1000.5, 1000.5},
        {"1,5,3", unreadable, unreadable},
        // One point and three digits where the comma is decimal: 2500 or 2,5? Neither.
        {"1.000", unreadable, 1.0},
        {"2.500", unreadable, 2.5},
        {"12.345+1", unreadable, 13.345},
        {"0.500", 0.5, 0.5},              // a group never starts with 0
        {"1234.567", 1234.567, 1234.567}, // nor has four digits
        {"2.5", 2.5, 2.5},
        {"2.5000", 2.5, 2.5},
        {"1.000.000", 1e6, unreadable}, // points group only where the language groups with them
        {"5, and more", unreadable, unreadable},
        {"1,5+1", 2.5, unreadable},
        {"-2,5 1/2", -3.0, unreadable},
        {"1,000/4", 0.25, 250.0},
    };
    for (const auto &row : rows) {
        // Each entry becomes two rows. For "2,000" these are "de 2,000", expecting 2, and "en
        // 2,000", expecting 2000.
        QTest::addRow("de %s", row.text) << "de_DE" << row.text << row.de;
        QTest::addRow("en %s", row.text) << "en_US" << row.text << row.en;
    }
    // French groups with a narrow no-break space (or a space) and writes a decimal comma.
    QTest::newRow("fr grouped") << "fr_FR"
                                << "1\u202f000,5" << 1000.5;
    QTest::newRow("fr spaced") << "fr_FR"
                               << "1 000,5" << 1000.5;
    // French groups with spaces, not points, yet a single point followed by three digits is still
    // refused, because the comma is the decimal mark there.
    QTest::newRow("fr point and three digits") << "fr_FR"
                                               << "2.500" << unreadable;
    QTest::newRow("es point and three digits") << "es_ES"
                                               << "2.500" << unreadable;
    // A mixed number's fraction is proper and plain; otherwise the left side is one number.
    QTest::newRow("fr grouped fraction") << "fr_FR"
                                         << "1 000/4" << 250.0;
    // 500/2 is not below one, so it cannot be the fraction of a mixed number. That leaves the
    // grouped reading, 2500/2 = 1250.
    QTest::newRow("fr grouped fraction 2") << "fr_FR"
                                           << "2 500/2" << 1250.0;
    QTest::newRow("fr mixed number") << "fr_FR"
                                     << "1 1/2" << 1.5;
    // 000/4 is not a plain fraction, so 1 + 0/4 is no candidate and the text is 1000/4 = 250, as
    // in French.
    QTest::newRow("en grouped fraction") << "en_US"
                                         << "1 000/4" << 250.0;
    // Both readings are possible here: 1500/600 = 2.5 and 1 + 500/600 = 1.83. Since they differ,
    // the text is refused instead of one being picked.
    QTest::newRow("two readings that differ") << "en_US"
                                              << "1 500/600" << unreadable;
    // 2500/1000 and 2 + 500/1000 both give 2.5, so it does not matter which was meant and the
    // value is returned.
    QTest::newRow("two readings that agree") << "en_US"
                                             << "2 500/1000" << 2.5;
    // 3/2 is not below one, and a lone 3 is not a group of three digits, so neither reading is
    // left.
    QTest::newRow("improper mixed number") << "en_US"
                                           << "1 3/2" << unreadable;
    QTest::newRow("leading zero in a mixed number") << "en_US"
                                                    << "1 01/2" << unreadable;
    // A mixed number in a sum is one number; one that could be grouped is still refused.
    QTest::newRow("mixed number with a sum") << "en_US"
                                             << "1 1/2+1" << 2.5;
    QTest::newRow("mixed numbers in a sum") << "en_US"
                                            << "2 1/2 + 1/4" << 2.75;
    // The mixed number is one factor: 2 × 1.5 = 3. Taking the product first and adding the half
    // afterwards would give 2.5.
    QTest::newRow("mixed number in a product") << "en_US"
                                               << "2×1 1/2" << 3.0;
    QTest::newRow("fr mixed number and decimal in a sum") << "fr_FR"
                                                          << "2 1/2 + 1,5" << 4.0;
    // Being part of a sum does not settle the doubt between 1500/600 and 1 + 500/600, so the whole
    // text is refused.
    QTest::newRow("grouped or mixed in a sum") << "en_US"
                                               << "1 500/600+1" << unreadable;
    // Vulgar fractions are fractions, alone, after a whole number and in sums.
    QTest::newRow("vulgar fraction") << "en_US"
                                     << "½" << 0.5;
    QTest::newRow("vulgar mixed number") << "en_US"
                                         << "1½" << 1.5;
    // The blank between the whole number and the vulgar fraction is optional: with it or without
    // it the two are added, here 1 + 0.75.
    QTest::newRow("vulgar mixed number, blank") << "de_DE"
                                                << "1 ¾" << 1.75;
    QTest::newRow("negative vulgar fraction") << "en_US"
                                              << "-⅛" << -0.125;
    QTest::newRow("vulgar fractions in a sum") << "en_US"
                                               << "2½ + ¼" << 2.75;
    // English chosen on a German desktop: English numbers, whose comma groups.
    QTest::newRow("en grouped") << "en"
                                << "1,000" << 1000.0;
}

void TestValueEntry::comma_follows_the_users_locale() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, value);
    const ValueReading reading = read_in(locale, text);
    if (std::isnan(value)) {
        QVERIFY2(!reading.value, qPrintable(QString::number(reading.value.value_or(0))));
    } else {
        QVERIFY(reading.value);
        QCOMPARE(*reading.value, value);
    }
}

// Precision is the exact number of decimals written, so zeros are kept: 5 at precision 2 is 5.00.
void TestValueEntry::fixed_point_text_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");
    QTest::newRow("two decimals") << 3.10685596118667 << 2 << "3.11";
    QTest::newRow("no decimals") << 2.4 << 0 << "2";
    QTest::newRow("padded") << 5.0 << 2 << "5.00";
    QTest::newRow("eight decimals") << 1.0 / 3.0 << 8 << "0.33333333";
    QTest::newRow("negative") << -40.0 << 2 << "-40.00";
    // 2.675 is stored as 2.67499999999999982236431605997495353221893310546875.
    // 2.675 as written, not its binary neighbour 2.67499…: halves go away from zero.
    QTest::newRow("a half as written") << 2.675 << 2 << "2.68";
    // -0.125 is held exactly in binary, so this is a true half. Rounding away from zero gives
    // -0.13, where rounding to the even digit would give -0.12.
    QTest::newRow("a negative half") << -0.125 << 2 << "-0.13";
    // Large values are written with their full digits, never with an exponent, in this form.
    QTest::newRow("large value") << 1e20 << 2 << "100000000000000000000.00";
}

void TestValueEntry::fixed_point_text() {
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(QString, text);
    QCOMPARE(units::fixed_point_text(value, precision), text);
}

// A round trip over random values: what fixed_point_text() writes, read_value() must take back as
// the number rounded_value() gives for the same precision. The seed is fixed, so a failing value
// comes up again on the next run.
void TestValueEntry::fixed_point_text_reads_back_as_rounded_value() {
    QRandomGenerator random(20261215);
    for (int i = 0; i < 20000; ++i) {
        // generateDouble() lies in [0, 1), so the first factor runs from -0.5 up to 0.5 and gives
        // both signs. The upper end of bounded() is excluded, so the power of ten runs from -6 to
        // 11.
        const double value =
            (random.generateDouble() - 0.5) * std::pow(10.0, random.bounded(-6, 12));
        const int precision = random.bounded(0, 9);
        const QString text = units::fixed_point_text(value, precision);
        const ValueReading reading = units::read_value(text);
        QVERIFY(reading.value.has_value());
        // The comparison is with the rounded value, because the digits beyond the precision are
        // gone from the text.
        QCOMPARE(*reading.value, rounded_value(value, precision));
    }
}

// A denominator of 0 asks for decimal inches with the given precision. Another denominator asks
// for the nearest fraction of that size, reduced to lowest terms, and the precision then does not
// show in the text.
void TestValueEntry::feet_inches_text_data() {
    QTest::addColumn<double>("inches");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<QString>("text");
    QTest::newRow("five feet six and a half") << 66.5 << 2 << 0 << "5'6.50\"";
    QTest::newRow("two metres") << 78.74015748 << 2 << 0 << "6'6.74\"";
    // 11.6 rounds to 12 inches, which must become a whole foot. Rounding the inches after
    // splitting off the feet, without a carry, would write 0'12".
    QTest::newRow("carry at p0") << 11.6 << 0 << 0 << "1'0\"";
    QTest::newRow("carry at p2") << 71.99999 << 2 << 0 << "6'0.00\"";
    QTest::newRow("carry at p8") << 23.999999999 << 8 << 0 << "2'0.00000000\"";
    QTest::newRow("exactly six feet") << 72.0 << 2 << 0 << "6'0.00\"";
    QTest::newRow("negative") << -78.74015748 << 2 << 0 << "-6'6.74\"";
    // The sign is written even though the feet are zero; without it the length would read back as
    // positive.
    QTest::newRow("negative below a foot") << -6.5 << 1 << 0 << "-0'6.5\"";
    // 1e10 / 0.0254 is about 393700787401.5748 inches. Taking away 32808398950 * 12 = 393700787400
    // leaves 1.5748, shown as 1.57.
    QTest::newRow("ten billion metres") << 1e10 / 0.0254 << 2 << 0 << "32808398950'1.57\"";
    QTest::newRow("half") << 66.3 << 2 << 2 << "5'6 1/2\"";
    QTest::newRow("quarter") << 66.3 << 2 << 4 << "5'6 1/4\"";
    // The rest of the foot is 6.74015748 inches. 0.74015748 * 16 = 11.84 rounds to 12, and 12/16
    // is reduced to 3/4.
    QTest::newRow("two metres in sixteenths") << 78.74015748 << 2 << 16 << "6'6 3/4\"";
    QTest::newRow("1.68 m in eighths") << 1680 / 25.4 << 2 << 8 << "5'6 1/8\"";
    QTest::newRow("0.3 m in 64ths") << 300 / 25.4 << 2 << 64 << "0'11 13/16\"";
    // 0.1 * 32 = 3.2 rounds to 3. Zero whole inches are left out before a fraction, so the text is
    // 0'3/32" and not 0'0 3/32".
    QTest::newRow("thirty-seconds") << 0.1 << 2 << 32 << "0'3/32\"";
    // 11.99 * 8 = 95.92 rounds to 96 eighths, which is 12 inches, so the fraction carries through
    // the inches into the feet.
    QTest::newRow("fraction carries") << 11.99 << 2 << 8 << "1'0\"";
    QTest::newRow("whole inches") << 61.01 << 2 << 16 << "5'1\"";
    QTest::newRow("negative fraction") << -60.5 << 2 << 2 << "-5'1/2\"";
    // A length shown as all zeros gets its significant digits instead.
    QTest::newRow("0.001 cm") << 0.001 / 2.54 << 2 << 0 << "0'0.000394\"";
    QTest::newRow("0.001 cm at precision 0") << 0.001 / 2.54 << 0 << 0 << "0'0.000394\"";
    // 0.01 * 16 = 0.16 rounds to no sixteenths at all. Decimals with three significant digits take
    // the place of the fraction, so the length does not appear as zero.
    QTest::newRow("less than a sixteenth") << 0.01 << 2 << 16 << "0'0.0100\"";
    QTest::newRow("negative and tiny") << -0.001 << 2 << 0 << "-0'0.00100\"";
    QTest::newRow("below 1e-6 inches") << 2e-9 << 2 << 0 << "0'2.00e-9\"";
    // Past 1e15 inches: the feet alone.
    QTest::newRow("1e20 km") << 1e23 / 0.0254 << 2 << 0 << "3.28e23'";
    // The whole length has twelve digits before the point, so only three decimals are left within
    // fifteen digits. The rest of the foot, 0.345678, is shown as 0.346 although eight decimals
    // were asked for.
    QTest::newRow("fifteen digits at most")
        << 123456789012.345678 << 8 << 0 << "10288065751'0.346\"";
}

void TestValueEntry::feet_inches_text() {
    QFETCH(double, inches);
    QFETCH(int, precision);
    QFETCH(int, denominator);
    QFETCH(QString, text);
    QCOMPARE(units::feet_inches_text(inches, precision, denominator), text);
}

void TestValueEntry::feet_inches_text_reads_back() {
    // Every text written reads back as feet and inches, to the value it shows.
    QRandomGenerator random(7);
    // 0 stands for decimal inches, the others for fractions. The bounded(7) below must equal the
    // number of entries here, since it picks the index.
    const int denominators[] = {0, 2, 4, 8, 16, 32, 64};
    for (int i = 0; i < 20000; ++i) {
        const double inches =
            (random.generateDouble() - 0.5) * std::pow(10.0, random.bounded(-2, 13));
        const int precision = random.bounded(0, 9);
        const int denominator = denominators[random.bounded(7)];
        const QString text = units::feet_inches_text(inches, precision, denominator);
        const ValueReading reading = units::read_value(text);
        QVERIFY2(reading.value && reading.feet_inches_read, qPrintable(text));
        // The step is the smallest difference the text can show: 0.125 for eighths, 0.01 at
        // precision 2. Rounding to the nearest step moves a value by at most half of it, so
        // eighths may be off by 0.0625.
        const double step = denominator ? 1.0 / denominator : std::pow(10.0, -precision);
        // No more than fifteen significant digits are written.
        const double tolerance = step / 2 + std::fabs(inches) * 1e-14;
        QVERIFY2(std::fabs(*reading.value - inches) <= tolerance, qPrintable(text));
        // The rest of a foot is always below 12 inches.
        const double feet =
            std::fabs(*units::read_value(text.section(foot_mark, 0, 0) + foot_mark).value / 12);
        // The text up to the foot mark reads as the feet in inches, hence the division by 12. For
        // 5'6.50" that is 5, and 66.5 - 60 = 6.5 passes. A text such as 5'12.00" would leave 12
        // and fail, although its value is right.
        QVERIFY2(std::fabs(*reading.value) - feet * 12 < 12, qPrintable(text));
    }
}

void TestValueEntry::whole_feet_truncates_toward_zero() {
    QCOMPARE(whole_feet(30), 2);
    // -14 / 12 is about -1.17 and must give -1. Rounding down would give -2 and leave a rest of
    // the opposite sign.
    QCOMPARE(whole_feet(-14), -1);
    QCOMPARE(whole_feet(11), 0);
}

// Random texts must either be refused or give a finite value that survives being written and read
// again. Most of the effort goes into malformed input, so the reader must also return from each
// text.
void TestValueEntry::random_text_reads_finite_or_unreadable() {
    // Texts built from the characters that matter to the reader, plus a few others.
    const QString alphabet = QStringLiteral("0123456789.,-+*^()eE/ '\"x\t\u00b2\u00a0");
    QRandomGenerator random(42);
    for (int i = 0; i < 200000; ++i) {
        QString text;
        // Lengths run from 0 to 15, so the empty text is covered as well.
        const int length = random.bounded(0, 16);
        for (int c = 0; c < length; ++c)
            text += alphabet[random.bounded(alphabet.size())];
        const ValueReading reading = units::read_value(text);
        if (!reading.value)
            continue;
        QVERIFY2(std::isfinite(*reading.value), qPrintable(text));
        // What is read is read the same once written out.
        const QString written = units::fixed_point_text(*reading.value, 8);
        const std::optional<double> again = units::read_value(written).value;
        // This uses exact equality, stricter than QCOMPARE on doubles. Only the number is
        // compared: a length such as 5' is written back as plain 60.
        QVERIFY2(again && *again == units::rounded_value(*reading.value, 8),
                 qPrintable(text + " -> " + written));
    }
}

// The two readings are expected as the user would write them: no grouping, the language's decimal
// comma and no trailing zeros. So 2.500 is either 2500 or 2,5.
void TestValueEntry::ambiguous_point_says_both_readings_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("grouped");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("de 2.500") << "de_DE"
                              << "2.500"
                              << "2500"
                              << "2,5";
    QTest::newRow("de 1.000") << "de_DE"
                              << "1.000"
                              << "1000"
                              << "1";
    QTest::newRow("es 12.345") << "es_ES"
                               << "12.345"
                               << "12345"
                               << "12,345";
    // Only the doubtful number is reported, not the value of the sum, so the user can see which
    // part to rewrite.
    QTest::newRow("fr in a sum") << "fr_FR"
                                 << "3 + 2.050"
                                 << "2050"
                                 << "2,05";
}

// The reading must have no value but say why, and carry both candidates as text, so that a caller
// can show them to the user.
void TestValueEntry::ambiguous_point_says_both_readings() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, grouped);
    QFETCH(QString, decimal);
    const ValueReading reading = read_in(locale, text);
    QVERIFY(!reading.value);
    QCOMPARE(reading.problem, ReadProblem::ambiguous_point);
    QCOMPARE(reading.as_grouped, grouped);
    QCOMPARE(reading.as_decimal, decimal);
}

void TestValueEntry::feet_and_inches_can_be_refused() {
    for (const char *text : {"5'", "6\"", "5'6\"", "5\u2032"}) {
        const ValueReading reading =
            units::read_value(QString::fromUtf8(text), FeetInches::refused);
        QVERIFY2(!reading.value, text);
        // The same text must be readable by default. This proves that the refusal above comes from
        // the option and not from a text that could not be read anyway.
        QVERIFY2(units::read_value(QString::fromUtf8(text)).value, text);
    }
    // Refusing the marks must not affect calculations without them.
    QCOMPARE(*units::read_value(u"2+3", FeetInches::refused).value, 5.0);
}

// Every step of a calculation is bounded before it is computed: a text within the length limit
// is answered or refused at once, and a number too large or too small is told as such.
void TestValueEntry::numbers_past_what_is_held_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<ReadProblem>("problem");
    QTest::addColumn<double>("value"); // NaN: no value

    const double none = std::numeric_limits<double>::quiet_NaN();
    // Repeats the term up to just under the length limit, so a row tests the bound on numbers and
    // is not refused as too long. The count assumes a joint of one character: n terms then take n
    // * (term.size() + 1) - 1 characters.
    const auto repeated = [](const QString &term, const QString &joint) {
        QStringList terms;
        while ((terms.size() + 1) * (term.size() + 1) < longest_value_text)
            terms << term;
        return terms.join(joint);
    };
    QTest::newRow("large exponent") << "1e999999999" << ReadProblem::too_large << none;
    // A number too close to zero is reported, not quietly turned into 0.
    QTest::newRow("small exponent") << "1e-999999999" << ReadProblem::too_small << none;
    // A double would round this sum to 1, but the term that cannot be held is still reported.
    QTest::newRow("small, in a sum") << "1+1e-999" << ReadProblem::too_small << none;
    // Zero times a power of ten is zero whatever the exponent, so this must not count as too
    // small.
    QTest::newRow("zero with any exponent") << "0e-999999999" << ReadProblem::none << 0.0;
    // Each factor fits a double on its own, but the product, 1e600, does not.
    QTest::newRow("a product past a double") << "1e300*1e300" << ReadProblem::too_large << none;
    QTest::newRow("a power past a double") << "10^400" << ReadProblem::too_large << none;
    QTest::newRow("large powers, each held, multiplied")
        << repeated("2^349525", "*") << ReadProblem::too_large << none;
    // Refused on the way, though the end would be small: the bound is on every step.
    QTest::newRow("a product past the bound, divided back")
        << "2^120000*2^120000/2^120000/2^120000" << ReadProblem::too_large << none;
    // Each term is far below one, and so not large in value, yet too_large is the answer expected.
    QTest::newRow("sums of large fractions")
        << repeated("(3/7)^20000", "+") << ReadProblem::too_large << none;
    // The expected value is one term times the number of terms. The term itself has no plus sign,
    // so counting the signs and adding one gives that number.
    QTest::newRow("many small steps still answer")
        << repeated("(13/7)^20", "+") << ReadProblem::none
        << (std::pow(13.0 / 7.0, 20) * double(repeated("(13/7)^20", "+").count('+') + 1));
    QTest::newRow("a power within the bound is exact")
        << "2^1000/2^999" << ReadProblem::none << 2.0;
}

void TestValueEntry::numbers_past_what_is_held() {
    QFETCH(QString, text);
    QFETCH(ReadProblem, problem);
    QFETCH(double, value);
    const ValueReading reading = read_in(QStringLiteral("en_US"), text);
    // The problem is checked for readable rows too, where it must be none, so a value never comes
    // with a complaint.
    QCOMPARE(reading.problem, problem);
    if (std::isnan(value)) {
        QVERIFY(!reading.value);
    } else {
        QVERIFY(reading.value);
        // The expected sum is computed in doubles with std::pow, so a small relative difference is
        // allowed. For an expected 0 the tolerance is 0 as well, and the value must be exactly
        // zero.
        QVERIFY2(std::fabs(*reading.value - value) <= 1e-9 * std::fabs(value),
                 qPrintable(QString::number(*reading.value)));
    }
}

void TestValueEntry::long_texts() {
    // A sum of the longest length reads; one character more is refused as too long.
    QString sum = QStringLiteral("1");
    // Each round adds two characters, so the sum ends at the limit or one character below it.
    while (sum.size() + 2 <= longest_value_text)
        sum += QStringLiteral("+1");
    const ValueReading longest = units::read_value(sum);
    QVERIFY(longest.value);
    // n ones joined by plus signs take 2n - 1 characters, so n is (size + 1) / 2: "1+1+1" has five
    // characters and gives 3.
    QCOMPARE(*longest.value, double((sum.size() + 1) / 2));
    QCOMPARE(longest.problem, ReadProblem::none);
    // Long sums are read in parts; the parts must keep the whole's order of operations.
    QString mixed = QStringLiteral("-1");
    int groups = 0;
    // A group is 26 characters long, so the margin of 40 keeps the text below the limit even after
    // the last one, with room for the unfinished parenthesis added further down.
    while (mixed.size() < longest_value_text - 40) {
        // One group is worth 4 - 0.5 - 0.5 - 1 = 2. It holds the places where a cut would change
        // the result: inside parentheses, at the minus of an exponent, and at a sign that follows
        // a plus. Both kinds of minus appear.
        mixed += QStringLiteral("+(3-1)^2-0.25*2\u22122^-1+ -(1)");
        ++groups;
    }
    // The expected value, -1 + 2 * groups, is odd and so never 0. A missing value, turned into 0
    // here, therefore fails the comparison.
    QCOMPARE(units::read_value(mixed).value.value_or(0), -1.0 + groups * (4 - 0.5 - 0.5 - 1));
    // An error at the very end must refuse the whole text, even when the parts before it read
    // well.
    QVERIFY(!units::read_value(mixed + QStringLiteral("+(1")).value);
    // A single number of exactly the longest length: it has no operators at which it could be
    // divided into parts.
    const QString plain = QStringLiteral("0.") + QString(longest_value_text - 2, QLatin1Char('3'));
    QVERIFY(units::read_value(plain).value);
    for (const QString &text : {sum + QStringLiteral("+1"), plain + QStringLiteral("1")}) {
        const ValueReading reading = units::read_value(text);
        QVERIFY(!reading.value);
        QCOMPARE(reading.problem, ReadProblem::too_long);
    }
}

void TestValueEntry::scientific_text_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("huge") << 3.937007874015748e24 << 2 << "3.94e24";
    QTest::newRow("tiny") << 6.2137e-304 << 2 << "6.21e-304";
    QTest::newRow("no decimals") << 4e24 << 0 << "4e24";
    QTest::newRow("small exponent") << 1.5e-7 << 1 << "1.5e-7";
    QTest::newRow("negative") << -1.25e15 << 3 << "-1.250e15";
    // The smallest positive double is about 4.94e-324. The literal 4.9e-324 is stored as that
    // value, so the text shows its digits and not those of the source.
    QTest::newRow("denormal") << 4.9e-324 << 2 << "4.94e-324";
}

// Scientific texts are written the way the reader takes them back.
void TestValueEntry::scientific_text() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(units::scientific_text(value, decimals), text);
    for (const char *locale : {"en_US", "de_DE"}) {
        const QLocale previous;
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        // QLocale() gives the default set just above, so this must come before the restore. Under
        // de_DE the text -1.250e15 becomes -1,250e15, as a German user would type it.
        const QString written = QString(text).replace(QLatin1Char('.'), QLocale().decimalPoint());
        const std::optional<double> back = units::read_value(written).value;
        // Restored before the checks, because a failing check returns from the test and would
        // leave the language switched.
        QLocale::setDefault(previous);
        QVERIFY2(back, qPrintable(written));
        // The comparison is with the number the text shows, not with the original value, which has
        // lost digits in rounding.
        QCOMPARE(*back, std::strtod(text.toLatin1().constData(), nullptr));
    }
}

// The number column holds the exact part of the text that must be consumed, so a row fails if the
// scan stops early or runs on into the words, even when the value happens to be right.
void TestValueEntry::numbers_in_running_text_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number"); // the text the value is read from; empty: none
    QTest::addColumn<double>("value");

    const QString en = QStringLiteral("en_US");
    QTest::newRow("plain") << en << "5 km"
                           << "5" << 5.0;
    QTest::newRow("grouped by a space") << en << "1 500 ft away"
                                        << "1 500" << 1500.0;
    QTest::newRow("grouped by a no-break space") << en << "10\u00a0000 km"
                                                 << "10\u00a0000" << 10000.0;
    QTest::newRow("grouped by commas") << en << "1,500 ft"
                                       << "1,500" << 1500.0;
    QTest::newRow("fr narrow no-break space") << "fr_FR"
                                              << "2\u202f500 g de farine"
                                              << "2\u202f500" << 2500.0;
    QTest::newRow("fr decimal comma") << "fr_FR"
                                      << "2,5 kg"
                                      << "2,5" << 2.5;
    // In running text the German and Spanish point followed by three digits is taken as grouping.
    // The same form typed as a value is refused as ambiguous.
    QTest::newRow("de grouping point") << "de_DE"
                                       << "2.345 m"
                                       << "2.345" << 2345.0;
    QTest::newRow("es grouping point") << "es_ES"
                                       << "2.345 m"
                                       << "2.345" << 2345.0;
    QTest::newRow("en point") << en << "2.345 m"
                              << "2.345" << 2.345;
    QTest::newRow("mixed number") << en << "2 1/4 cups"
                                  << "2 1/4" << 2.25;
    QTest::newRow("vulgar fraction") << en << "1\u00bd cups"
                                     << "1\u00bd" << 1.5;
    QTest::newRow("feet and inches") << en << "5' 11\" tall"
                                     << "5' 11\"" << 71.0;
    QTest::newRow("negative") << en << "-18 \u00b0C"
                              << "-18" << -18.0;
    // 1990 has four digits, so it cannot be the first group of a longer number, and the 500 after
    // it is left alone.
    QTest::newRow("second number is not a group") << en << "in 1990 500 people"
                                                  << "1990" << 1990.0;
    // Running text is not calculated: the scan ends before the plus sign and gives 2, not 5.
    QTest::newRow("no sums in text") << en << "2+3 m"
                                     << "2" << 2.0;
    // Part of something longer: nothing.
    QTest::newRow("date") << en << "1/2/2024"
                          << "" << 0.0;
    QTest::newRow("version") << en << "1.2.3"
                             << "" << 0.0;
    // In English the comma only groups, and a single 5 is not a group. The scan gives nothing
    // instead of a misleading 2.
    QTest::newRow("decimal comma in English") << en << "2,5 kg"
                                              << "" << 0.0;
}

void TestValueEntry::numbers_in_running_text() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, number);
    QFETCH(double, value);
    const QLocale previous;
    QLocale::setDefault(QLocale(locale));
    // The scan needs a position where a number may begin: the first minus, digit or ½ in the text.
    // In "in 1990 500 people" that is position 3.
    const qsizetype start = text.indexOf(QRegularExpression(QStringLiteral("[-\\d\u00bd]")));
    const std::optional<ScannedValue> scanned =
        scan_value(text, start, FeetInches::read, NumberContext::running_text);
    // The scan is done by now, so the language goes back before the checks, which may leave the
    // test early.
    QLocale::setDefault(previous);
    if (number.isEmpty()) {
        QVERIFY2(!scanned, qPrintable(text.left(scanned ? scanned->end : 0)));
        return;
    }
    QVERIFY(scanned);
    // The end is a position in the whole text, just past the number, so the length is end - start:
    // for "in 1990 500 people" it is 7 - 3 = 4.
    QCOMPARE(text.mid(start, scanned->end - start), number);
    QCOMPARE(*scanned->reading.value, value);
}

// This main() creates no application object, so tests added here cannot rely on an event loop or a
// window. The moc file is included after it because the Q_OBJECT class is defined in a source
// file, not in a header.
QTEST_APPLESS_MAIN(TestValueEntry)
#include "test_value_entry.moc"
