/*
 * Holds a table of ingredient weights and finds its rows by the names people write. Exact lookup
 * and lookup at the start of a text share one list of folded names, built once from the table and
 * sorted by length, while suggestions for an unknown name go through the table itself. Names and
 * searched text are both folded before they are compared, so a new search has to fold its text as
 * well. The matches point into the table, which is constant and stays in place for the whole run.
 */
#include "ingredients.h"

#include "catalogue.h"
#include "unit_spellings.h"

#include <QHash>

#include <algorithm>

namespace units {

namespace {

// Every figure is the household measure's weight in USDA FoodData Central, SR Legacy (the
// successor of Agriculture Handbook 8 and of Home and Garden Bulletin 72, "Nutritive Value of
// Foods"), under the food description given last in the row; where the form matters (packed,
// chopped, shredded, unsifted), the description and the name say which.
const std::vector<IngredientRow> ingredients = {
    {"flour|all-purpose flour|plain flour|white flour", "Mehl|Weizenmehl|Weizenmehl Type 405",
     "farine|farine de bl\u00e9|farine T45", "harina|harina de trigo", Measure::cup, 125_exact,
     false,
     "USDA FoodData Central, SR Legacy: Wheat flour, white, all-purpose, enriched, bleached"},
    {"bread flour", "Brotmehl|Weizenmehl Type 550", "farine \u00e0 pain|farine T55",
     "harina de fuerza|harina panadera", Measure::cup, 137_exact, false,
     "USDA FoodData Central, SR Legacy: Wheat flour, white, bread, enriched"},
    {"cake flour", "Kuchenmehl", "farine \u00e0 g\u00e2teau", "harina para reposter\u00eda",
     Measure::cup, 137_exact, false,
     "USDA FoodData Central, SR Legacy: Wheat flour, white, cake, enriched"},
    {"whole wheat flour|wholemeal flour", "Vollkornmehl|Weizenvollkornmehl", "farine compl\u00e8te",
     "harina integral", Measure::cup, 120_exact, false,
     "USDA FoodData Central, SR Legacy: Wheat flour, whole-grain"},
    {"rye flour", "Roggenmehl", "farine de seigle", "harina de centeno", Measure::cup, 102_exact,
     false, "USDA FoodData Central, SR Legacy: Rye flour, medium"},
    {"cornmeal", "Maismehl|Polenta", "farine de ma\u00efs|polenta", "harina de ma\u00edz|polenta",
     Measure::cup, 122_exact, false,
     "USDA FoodData Central, SR Legacy: Cornmeal, whole-grain, yellow"},
    {"cornstarch|cornflour", "Speisest\u00e4rke|Maisst\u00e4rke",
     "f\u00e9cule de ma\u00efs|ma\u00efzena", "maicena|almid\u00f3n de ma\u00edz", Measure::cup,
     128_exact, false, "USDA FoodData Central, SR Legacy: Cornstarch"},
    {"sugar|granulated sugar|white sugar", "Zucker|Kristallzucker",
     "sucre|sucre en poudre|sucre cristallis\u00e9", "az\u00facar|az\u00facar blanco", Measure::cup,
     200_exact, false, "USDA FoodData Central, SR Legacy: Sugars, granulated"},
    {"brown sugar|packed brown sugar", "brauner Zucker", "sucre roux|cassonade",
     "az\u00facar moreno|az\u00facar morena", Measure::cup, 220_exact, false,
     "USDA FoodData Central, SR Legacy: Sugars, brown (packed)"},
    {"powdered sugar|icing sugar|confectioners' sugar", "Puderzucker", "sucre glace",
     "az\u00facar glas|az\u00facar glass", Measure::cup, 120_exact, false,
     "USDA FoodData Central, SR Legacy: Sugars, powdered (unsifted)"},
    {"butter", "Butter", "beurre", "mantequilla", Measure::cup, 227_exact, false,
     "USDA FoodData Central, SR Legacy: Butter, salted"},
    {"margarine", "Margarine", "margarine", "margarina", Measure::cup, 227_exact, false,
     "USDA FoodData Central, SR Legacy: Margarine, regular"},
    {"shortening|vegetable shortening", "Pflanzenfett", "graisse v\u00e9g\u00e9tale",
     "manteca vegetal", Measure::cup, 205_exact, false,
     "USDA FoodData Central, SR Legacy: Shortening, vegetable, household composite"},
    {"vegetable oil|oil", "Pflanzen\u00f6l|\u00d6l|Speise\u00f6l", "huile|huile v\u00e9g\u00e9tale",
     "aceite|aceite vegetal", Measure::cup, 218_exact, true,
     "USDA FoodData Central, SR Legacy: Oil, vegetable (soybean)"},
    {"olive oil", "Oliven\u00f6l", "huile d'olive", "aceite de oliva", Measure::cup, 216_exact,
     true, "USDA FoodData Central, SR Legacy: Oil, olive, salad or cooking"},
    {"honey", "Honig", "miel", "miel", Measure::cup, 339_exact, false,
     "USDA FoodData Central, SR Legacy: Honey"},
    {"maple syrup", "Ahornsirup", "sirop d'\u00e9rable", "jarabe de arce|sirope de arce",
     Measure::cup, 315_exact, false, "USDA FoodData Central, SR Legacy: Syrups, maple"},
    {"molasses", "Melasse", "m\u00e9lasse", "melaza", Measure::cup, 337_exact, false,
     "USDA FoodData Central, SR Legacy: Molasses"},
    {"white rice|rice|long-grain rice", "Reis|Langkornreis", "riz|riz blanc", "arroz|arroz blanco",
     Measure::cup, 185_exact, false,
     "USDA FoodData Central, SR Legacy: Rice, white, long-grain, regular, raw, enriched"},
    {"rolled oats|oats|oatmeal", "Haferflocken", "flocons d'avoine", "copos de avena|avena",
     Measure::cup, 81_exact, false,
     "USDA FoodData Central, SR Legacy: Cereals, oats, regular and quick, not fortified, dry"},
    {"quinoa", "Quinoa", "quinoa", "quinoa|quinua", Measure::cup, 170_exact, false,
     "USDA FoodData Central, SR Legacy: Quinoa, uncooked"},
    {"lentils", "Linsen", "lentilles", "lentejas", Measure::cup, 192_exact, false,
     "USDA FoodData Central, SR Legacy: Lentils, raw"},
    {"breadcrumbs|bread crumbs", "Semmelbr\u00f6sel|Paniermehl", "chapelure", "pan rallado",
     Measure::cup, 108_exact, false,
     "USDA FoodData Central, SR Legacy: Bread, crumbs, dry, grated, plain"},
    {"cocoa powder|cocoa", "Kakaopulver|Kakao", "cacao en poudre|cacao", "cacao en polvo|cacao",
     Measure::cup, 86_exact, false,
     "USDA FoodData Central, SR Legacy: Cocoa, dry powder, unsweetened"},
    {"chocolate chips", "Schokotropfen|Schokoladenst\u00fcckchen", "p\u00e9pites de chocolat",
     "chispas de chocolate", Measure::cup, 168_exact, false,
     "USDA FoodData Central, SR Legacy: Chocolate, semisweet, chips"},
    {"salt|table salt", "Salz", "sel|sel fin", "sal|sal fina", Measure::teaspoon, 6_exact, false,
     "USDA FoodData Central, SR Legacy: Salt, table"},
    {"baking powder", "Backpulver", "levure chimique", "levadura qu\u00edmica|polvo de hornear",
     Measure::teaspoon, 4.6_exact, false,
     "USDA FoodData Central, SR Legacy: Leavening agents, baking powder, double-acting"},
    {"baking soda|bicarbonate of soda", "Natron", "bicarbonate de soude",
     "bicarbonato|bicarbonato de sodio", Measure::teaspoon, 4.6_exact, false,
     "USDA FoodData Central, SR Legacy: Leavening agents, baking soda"},
    {"yeast|active dry yeast|dry yeast", "Trockenhefe", "levure s\u00e8che|levure de boulanger",
     "levadura seca", Measure::teaspoon, 4_exact, false,
     "USDA FoodData Central, SR Legacy: Leavening agents, yeast, baker's, active dry"},
    {"almonds", "Mandeln", "amandes", "almendras", Measure::cup, 143_exact, false,
     "USDA FoodData Central, SR Legacy: Nuts, almonds (whole)"},
    {"walnuts|chopped walnuts", "Waln\u00fcsse|Walnusskerne", "noix|cerneaux de noix", "nueces",
     Measure::cup, 117_exact, false,
     "USDA FoodData Central, SR Legacy: Nuts, walnuts, English (chopped)"},
    {"pecans|chopped pecans", "Pekann\u00fcsse", "noix de p\u00e9can", "nueces pecanas|pacanas",
     Measure::cup, 109_exact, false, "USDA FoodData Central, SR Legacy: Nuts, pecans (chopped)"},
    {"peanuts", "Erdn\u00fcsse", "cacahu\u00e8tes|arachides", "cacahuetes|man\u00ed", Measure::cup,
     146_exact, false, "USDA FoodData Central, SR Legacy: Peanuts, all types, raw"},
    {"peanut butter", "Erdnussbutter", "beurre de cacahu\u00e8te",
     "mantequilla de cacahuete|mantequilla de man\u00ed", Measure::cup, 258_exact, false,
     "USDA FoodData Central, SR Legacy: Peanut butter, smooth style"},
    {"raisins", "Rosinen", "raisins secs", "pasas|uvas pasas", Measure::cup, 145_exact, false,
     "USDA FoodData Central, SR Legacy: Raisins, seedless (not packed)"},
    {"shredded coconut|coconut", "Kokosraspeln", "noix de coco r\u00e2p\u00e9e", "coco rallado",
     Measure::cup, 93_exact, false,
     "USDA FoodData Central, SR Legacy: Nuts, coconut meat, dried (desiccated), sweetened, "
     "shredded"},
    {"cheddar|shredded cheddar|cheddar cheese", "Cheddar|geriebener Cheddar",
     "cheddar|cheddar r\u00e2p\u00e9", "queso cheddar|cheddar", Measure::cup, 113_exact, false,
     "USDA FoodData Central, SR Legacy: Cheese, cheddar (shredded)"},
    {"parmesan|grated parmesan|parmesan cheese", "Parmesan|geriebener Parmesan",
     "parmesan|parmesan r\u00e2p\u00e9", "parmesano|queso parmesano", Measure::cup, 100_exact,
     false, "USDA FoodData Central, SR Legacy: Cheese, parmesan, grated"},
    {"sour cream", "saure Sahne|Schmand", "cr\u00e8me aigre", "crema agria", Measure::cup,
     230_exact, false, "USDA FoodData Central, SR Legacy: Cream, sour, cultured"},
    {"yogurt|plain yogurt|yoghurt", "Joghurt|Naturjoghurt", "yaourt|yaourt nature",
     "yogur|yogur natural", Measure::cup, 245_exact, false,
     "USDA FoodData Central, SR Legacy: Yogurt, plain, whole milk"},
    {"milk|whole milk", "Milch|Vollmilch", "lait|lait entier", "leche|leche entera", Measure::cup,
     244_exact, true, "USDA FoodData Central, SR Legacy: Milk, whole, 3.25% milkfat"},
    {"heavy cream|whipping cream|cream", "Sahne|Schlagsahne",
     "cr\u00e8me|cr\u00e8me liquide|cr\u00e8me enti\u00e8re",
     "nata|crema para batir|nata para montar", Measure::cup, 238_exact, true,
     "USDA FoodData Central, SR Legacy: Cream, fluid, heavy whipping"},
    {"water", "Wasser", "eau", "agua", Measure::cup, 237_exact, true,
     "USDA FoodData Central, SR Legacy: Water, tap, drinking"},
};

// A US cup in cubic metres: half a US pint, 231/16 cubic inches (NIST Handbook 44).
const Exact cup_volume = exact(0.0254_exact * 0.0254_exact * 0.0254_exact) * 231 / 16;

// The smaller measures are fractions of the cup, 16 tablespoons or 48 teaspoons to one, so all
// three agree exactly. The explicit Exact turns GMP's unevaluated quotient into a value. The
// return after the switch treats a value outside the enum as a cup.
Exact measure_volume(Measure measure) {
    switch (measure) {
    case Measure::cup:
        return cup_volume;
    case Measure::tablespoon:
        return Exact(cup_volume / 16);
    case Measure::teaspoon:
        return Exact(cup_volume / 48);
    }
    return cup_volume;
}

// Every name of every row, folded, longest first: the longest name a text starts with wins.
struct Named {
    // Compared only with text that went through folded() too; the spelling from the table is not
    // kept here.
    QString folded_name;
    // Points into `ingredients`, which is constant, so the address stays good.
    const IngredientRow *row;
};
// Built on the first call and kept, so later searches do not split and fold the table again. Each
// row adds one entry for every name in its four languages, all pointing to the same row.
const std::vector<Named> &all_names() {
    static const std::vector<Named> names = [] {
        std::vector<Named> all;
        for (const IngredientRow &row : ingredients) {
            for (const char *list : {row.english, row.german, row.french, row.spanish}) {
                for (const QString &name : QString::fromUtf8(list).split(QLatin1Char('|')))
                    all.push_back({folded(name), &row});
            }
        }
        // ingredient_at() takes the first entry that fits, so a longer name has to come before a
        // shorter one it begins with: "harina de centeno" is tried before "harina", or rye flour
        // would be taken for white flour. The stable sort keeps names of equal length in table
        // order, which makes the result the same on every run.
        std::stable_sort(all.begin(), all.end(), [](const Named &a, const Named &b) {
            return a.folded_name.size() > b.folded_name.size();
        });
        return all;
    }();
    return names;
}

// Hyphen and apostrophe continue a word, so that "oil-free" does not count as "oil": the character
// after the three letters is a hyphen, and the name is passed over.
bool is_word_character(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('\'');
}

} // namespace

const std::vector<IngredientRow> &ingredient_table() {
    return ingredients;
}

// Grams become kilograms and are divided by the volume of the row's own measure. Flour with 125 g
// to the cup gives 0.125 / 0.0002365882365, about 528.3 kg per cubic metre; salt with 6 g to the
// teaspoon weighs as much as 288 g to the cup, about 1217.3.
Exact ingredient_density(const IngredientRow &row) {
    return Exact(exact(row.grams) / 1000 / measure_volume(row.measure));
}

// The whole text has to be the name, unlike in ingredient_at(), where more may follow.
// simplified() trims the ends and makes each run of blanks a single space, as the table writes its
// names, so "  brown   sugar " is still found.
const IngredientRow *ingredient_named(const QString &text) {
    const QString wanted = folded(text.simplified());
    for (const Named &each : all_names()) {
        if (each.folded_name == wanted)
            return each.row;
    }
    return nullptr;
}

std::optional<IngredientMatch> ingredient_at(QStringView text) {
    // Folded a character at a time, so that lengths in the folded text are lengths in the text.
    const qsizetype reach = std::min<qsizetype>(text.size(), 40);
    QString head;
    for (qsizetype i = 0; i < reach; ++i)
        head += folded(QString(text[i])).left(1);
    // A name that fails the word test does not end the search, as a shorter one may still fit. In
    // "harina de fuerzas" the name "harina de fuerza" is followed by an s and is passed over;
    // "harina" comes later, is followed by a space and wins.
    for (const Named &each : all_names()) {
        const qsizetype length = each.folded_name.size();
        if (length > head.size() || !head.startsWith(each.folded_name))
            continue;
        // A whole word: "oil" is not the start of "oily".
        if (length < text.size() && is_word_character(text[length]))
            continue;
        // Cut from the text as given, not from `head`, so the caller gets back the writer's own
        // capitals and accents.
        return IngredientMatch{each.row, text.left(length).toString()};
    }
    return std::nullopt;
}

qsizetype ingredient_joining_length(QStringView text) {
    // "of " and "de " include their blank, so a word that merely begins with these letters is not
    // cut apart. The elided forms have none, as the ingredient follows at once, and they come with
    // the straight and the curly apostrophe.
    for (const QStringView word : {u"of ", u"de ", u"d'", u"d\u2019"}) {
        // The blank is part of the length: "of flour" gives 3 and "d'avoine" gives 2, so the
        // ingredient starts at exactly that offset.
        if (text.startsWith(word, Qt::CaseInsensitive))
            return word.size();
    }
    return 0;
}

// Compares the text with every name in all four languages and keeps the near ones together with
// their distance. The result may be empty, and the names in it have the table's spelling, not the
// folded one.
QStringList closest_ingredients(const QString &text) {
    const QString wanted = folded(text.simplified());
    std::vector<std::pair<int, QString>> scored;
    for (const IngredientRow &row : ingredients) {
        for (const char *list : {row.english, row.german, row.french, row.spanish}) {
            for (const QString &name : QString::fromUtf8(list).split(QLatin1Char('|'))) {
                const int distance = edit_distance(wanted, folded(name));
                // Short texts may differ by two edits, longer ones by a third of their length: 5
                // characters allow 2, since 5 / 3 is only 1, and 12 characters allow 4.
                if (distance <= std::max<qsizetype>(2, wanted.size() / 3))
                    scored.emplace_back(distance, name);
            }
        }
    }
    // Only the distance is compared, and the sort is stable, so equally close names stay in table
    // order, with a row's English names ahead of its German, French and Spanish ones.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList names;
    for (const auto &[distance, name] : scored) {
        // Languages can share a name: "miel" is in both the French and the Spanish list and would
        // otherwise take both places. The comparison minds capitals, so "Polenta" and "polenta"
        // count as two names.
        if (!names.contains(name))
            names << name;
        // Tested after each name, so the loop ends as soon as the second different one is in.
        if (names.size() == 2)
            break;
    }
    return names;
}

} // namespace units
