#pragma once

// Questions asked in a phrase: "5 km in miles", "2,5 km nach Meilen", "72 °F en °C", "1 1/2 cups".
// A value as a panel reads it, a unit, a joining word and a second unit; without the second
// unit, the value in every unit of its category. Pure: no widgets, no files.

#include "catalogue.h"
#include "panel_model.h"
#include "unit_spellings.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace units {

// The longest phrase read; a longer one is refused, never cut.
inline constexpr qsizetype longest_phrase = longest_value_text + 200;

struct PhraseOptions {
    // Precision and feet and inches; the custom units are below, the decimal mark the language's.
    PanelOptions panel;
    std::vector<CustomUnit> custom_units;
    // The units a phrase without a target is answered in, per category, in order (untranslated
    // names or custom units); empty: every unit of the category.
    std::array<QStringList, category_count> listed_units;
};

enum class PhraseProblem {
    none,
    empty,             // nothing but blanks
    too_long,          // longer than longest_phrase
    unreadable_value,  // a unit, but no value before it that a panel reads
    no_unit,           // a value and nothing after it
    unknown_unit,      // a text no unit box takes
    categories_differ, // two units that measure different things
    no_answer,         // units known, but no finite answer
};

// One answer: the value in one unit.
struct PhraseLine {
    QString unit;      // untranslated name, or a custom unit's own
    QString text;      // "3.11", as a panel shows it
    QString with_unit; // "3.11 Miles"
    QString line;      // "5 Kilometers = 3.11 Miles", as the display notes it
};

struct PhraseAnswer {
    PhraseProblem problem = PhraseProblem::none;
    QString message; // why not, for a person, in the language in use
    Category category = Category::Distance;
    QString value_text;  // the value as typed
    QString source_unit; // untranslated name (Inches for feet and inches)
    QString target_unit; // empty for a phrase without a target
    // An ingredient weighed or measured ("1 cup flour in g"), as typed: the source unit is then
    // of the other category (a volume for a mass) than the answer's.
    QString ingredient;
    // One line for a target; without one, a line per listed unit but the source's.
    std::vector<PhraseLine> lines;

    bool answered() const { return problem == PhraseProblem::none; }
};

// Reads phrases in the language in use when it is made (QLocale() and the installed translation):
// its unit names, their singulars, symbols and the user's own units, in any letter case and
// without accents, and its joining words (English ones in every language). Answers are written
// with that language's decimal mark.
class PhraseReader {
  public:
    explicit PhraseReader(PhraseOptions options);

    // The answer; a message quotes the phrase's parts with_visible_controls().
    PhraseAnswer read(QStringView phrase) const;

    // The joining words of the language in use, English's included.
    const QStringList &joining_words() const { return words_; }

  private:
    struct Side;
    PhraseAnswer read_whole(QStringView phrase) const;
    Side read_side(QStringView text, bool with_value) const;
    PhraseAnswer answer(const Side &source, const Side *target) const;
    QString unknown_unit_message(const QString &typed) const;
    std::optional<PhraseAnswer> ingredient_answer(QStringView source, const Side &target) const;

    PhraseOptions options_;
    QStringList words_;
    UnitSpellings spellings_;
};

// The name of the category as said in a sentence ("distance"), in the language in use.
QString category_word(Category category);

} // namespace units
