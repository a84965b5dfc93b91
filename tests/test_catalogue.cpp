// Cross-checks of the unit table: they catch a mistyped digit without restating the table.

#include "catalogue.h"
#include "ingredients.h"

#include <QSet>
#include <QTest>

using namespace units;

class TestCatalogue : public QObject {
    Q_OBJECT

  private slots:
    void lists_every_unit();
    void lookup_is_exact();
    void angstroms_are_a_target_of_the_english_distance_box_only();
    void custom_units_scale_their_base();
    void every_ingredient_cites_its_source_and_has_four_names();
};

void TestCatalogue::lists_every_unit() {
    // Each unit once: a name two rows of one category shared would make one unreachable.
    for (const CategoryRow &category : category_table()) {
        const QStringList names = unit_names(category.category);
        QVERIFY2(!names.isEmpty(), category.word);
        // A QSet drops repeated names, so the two sizes agree exactly when no name occurs twice in
        // the category.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    }
    // A count and two positions pin the table's order: adding a speed unit, or a unit ahead of
    // these volume and area rows, means changing these lines too.
    QCOMPARE(unit_names(Category::Speed).size(), 18);
    QCOMPARE(unit_names(Category::Volume).first(), QStringLiteral("Barrels"));
    QCOMPARE(unit_names(Category::Area).at(1), QString::fromUtf8("Centimeters\u00b2"));
}

void TestCatalogue::lookup_is_exact() {
    // The name looked up and the label shown may differ: "Meters/sec" finds the row whose label is
    // "Meters/second".
    const auto meters_sec = lookup(Category::Speed, Side::Metric, Role::Target, "Meters/sec");
    QVERIFY(meters_sec);
    QCOMPARE(meters_sec->label, QStringLiteral("Meters/second"));
    // Lookup takes the name letter for letter: another case, a trailing space, an empty name or a
    // unit of another category finds nothing.
    QVERIFY(!lookup(Category::Distance, Side::Metric, Role::Source, "meters"));
    QVERIFY(!lookup(Category::Distance, Side::Metric, Role::Source, "Meters "));
    QVERIFY(!lookup(Category::Distance, Side::Metric, Role::Source, ""));
    QVERIFY(!lookup(Category::Mass, Side::Metric, Role::Source, "Meters"));
    // The US barrel is 31.5 US gallons, exactly.
    const auto barrel = lookup(Category::Volume, Side::Metric, Role::Source, "Barrels");
    const auto gallon = lookup(Category::Volume, Side::Metric, Role::Source, "Gallons");
    QVERIFY(barrel->size / gallon->size == Exact(63, 2));
}

void TestCatalogue::angstroms_are_a_target_of_the_english_distance_box_only() {
    const auto angstroms =
        lookup(Category::Distance, Side::English, Role::Target, QStringLiteral("Angstroms"));
    QVERIFY(angstroms);
    // Distance sizes are in meters, so an angstrom is exactly 1/10^10, with no rounding in the
    // comparison.
    QVERIFY(angstroms->size == Exact(1) / power_of_ten(10));
    QVERIFY(!lookup(Category::Distance, Side::English, Role::Source, QStringLiteral("Angstroms")));
    QVERIFY(!lookup(Category::Distance, Side::Metric, Role::Target, QStringLiteral("Angstroms")));
}

void TestCatalogue::custom_units_scale_their_base() {
    const std::vector<CustomUnit> custom{{Category::Distance, "Span", 9, "Inches"}};
    const auto span = lookup(Category::Distance, Side::English, Role::Source, "Span", custom);
    QVERIFY(span);
    // Nine inches of 0.0254 meters each: 9 × 254 / 10000 = 0.2286 meters, kept as a fraction.
    QVERIFY(span->size == Exact(9 * 254) / 10000);
    QCOMPARE(span->label, QStringLiteral("Span"));
    QVERIFY(!lookup(Category::Mass, Side::English, Role::Source, "Span", custom));
}

// Each ingredient's figure says where it comes from, and a cook in each language finds it.
void TestCatalogue::every_ingredient_cites_its_source_and_has_four_names() {
    QVERIFY(ingredient_table().size() >= 40);
    QSet<QString> english;
    for (const IngredientRow &row : ingredient_table()) {
        QVERIFY2(QString::fromUtf8(row.source).size() > 5, row.english);
        QVERIFY2(exact(row.grams) > 0, row.english);
        for (const char *names : {row.english, row.german, row.french, row.spanish}) {
            // The pointer is tested before its first character, so a missing name fails here
            // instead of being read.
            QVERIFY2(names && *names, row.english);
            // A bar separates alternative names in one language, and each of them must lead to a
            // row.
            for (const QString &name : QString::fromUtf8(names).split('|'))
                QCOMPARE(ingredient_named(name) != nullptr, true);
        }
        // No English name stands for two rows.
        for (const QString &name : QString::fromUtf8(row.english).split('|')) {
            QVERIFY2(!english.contains(name), qPrintable(name));
            english.insert(name);
        }
    }
    // A cup of all-purpose flour, as the source has it: 125 g.
    const IngredientRow *flour = ingredient_named(QStringLiteral("Weizenmehl Type 405"));
    QVERIFY(flour);
    // Density is in kilograms per cubic meter: about 528.34 times a cup of 0.0002365882365 cubic
    // meters gives 0.125 kilograms, hence 1/8. The exact literal keeps the product free of
    // rounding.
    QCOMPARE(Exact(ingredient_density(*flour) * exact(0.0002365882365_exact)), Exact(1, 8));
}

QTEST_APPLESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
