#pragma once

// Kitchen ingredients by weight and volume: how many grams a cup (or a spoon) of each holds, from
// a named published table, so that "1 cup flour" can be weighed and "250 g sugar" measured. Each
// row cites its figure; names are those a cook writes in English, German, French and Spanish.
// Pure: no widgets, no files.

#include "exact.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace units {

// The household measure a source gives its figure for.
enum class Measure { cup, tablespoon, teaspoon };

struct IngredientRow {
    const char *english; // names, '|' between them, the usual one first
    const char *german;
    const char *french;
    const char *spanish;
    Measure measure;
    Ratio grams; // in one measure, as the source gives it
    // A liquid is measured by volume everywhere: texts keep converting it as a volume.
    bool liquid;
    const char *source; // where the figure comes from
};

const std::vector<IngredientRow> &ingredient_table();

// Kilograms per cubic metre, exactly as the row's figure gives it (a US cup is 236.5882365 ml).
Exact ingredient_density(const IngredientRow &row);

struct IngredientMatch {
    const IngredientRow *row = nullptr;
    QString written; // as the text has it
};

// The ingredient a text names, in any of the four languages, letter case and accents aside;
// nothing when none.
const IngredientRow *ingredient_named(const QString &text);
// The longest ingredient name the text starts with ("flour with sugar" is flour), and its length.
std::optional<IngredientMatch> ingredient_at(QStringView text);
// How long the word joining an amount to its ingredient is at the text's start ("of ", "de ",
// "d'"), 0 when there is none: "2 cups of flour", "250 g de farine".
qsizetype ingredient_joining_length(QStringView text);
// Up to two names closest to a text no ingredient has.
QStringList closest_ingredients(const QString &text);

} // namespace units
