#pragma once

// A whole text converted: every quantity in it (a value followed by a unit, "2 cups", "350°F",
// "1 1/2 tsp", "½ cup", "9-inch", "5'11\"", "2-3 cups", "45 to 60 °F", "9x13 inch", "7 lb 6 oz",
// "425 degrees F") gets its conversion into the other system in brackets after it, in the unit a
// person there would write: "2 cups (473 ml)". Every other character stays as it was. Numbers are
// found by the value reader's own scanner and converted exactly. Pure: no widgets, no files.

#include "exact.h"
#include "unit_spellings.h"

#include <QString>

#include <vector>

namespace units {

// Where an added conversion stands in the converted text (the brackets included).
struct AddedConversion {
    qsizetype start = 0;
    qsizetype length = 0;
};

struct ConvertedText {
    QString text;
    std::vector<AddedConversion> added;
};

// Reads quantities as a reader of the language in use when it is made writes them (its decimal
// mark and grouping, its unit names) and writes the conversions with that language's mark and
// kitchen measures.
class TextConverter {
  public:
    TextConverter();

    ConvertedText convert(QStringView text) const;

  private:
    struct Quantity;
    bool read_quantity(QStringView text, qsizetype start, bool feet_inches_only,
                       Quantity &quantity) const;
    bool read_unit(QStringView text, qsizetype start, qsizetype number_end, bool compound_part,
                   Quantity &quantity) const;
    void read_compound(QStringView text, Quantity &quantity) const;
    void read_ingredient(QStringView text, Quantity &quantity) const;
    QString weighed(const Quantity &quantity) const;
    QString conversion(const Quantity &quantity) const;

    UnitSpellings spellings_;
    QChar decimal_mark_;
    bool celsius_by_degree_word_ = false;
};

// A number as people write a converted amount: three significant digits, but never fewer than
// the whole number (177, 473, 7.39, 22.9, 1.10, 0.250), and no decimals that are all zeros (33).
QString everyday_number(const Exact &value, QChar decimal_mark = QLatin1Char('.'));
QString everyday_number(double value, QChar decimal_mark = QLatin1Char('.'));

} // namespace units
