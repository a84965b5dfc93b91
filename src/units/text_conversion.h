#pragma once

// A whole text converted: every quantity in it (a value followed by a unit, "2 cups", "350°F",
// "1 1/2 tsp", "½ cup", "9-inch", "5'11\"", "2-3 cups", "9x13 inch") gets its conversion into the
// other system in brackets after it, in the unit a person would write: "2 cups (473 ml)". Every
// other character stays as it was. Pure: no widgets, no files.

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
// mark and grouping, its unit names) and writes the conversions with that language's mark.
class TextConverter {
  public:
    TextConverter();

    ConvertedText convert(QStringView text) const;

  private:
    struct Quantity;
    bool read_quantity(QStringView text, qsizetype start, Quantity &quantity) const;
    QString conversion(const Quantity &quantity) const;

    UnitSpellings spellings_;
    QChar decimal_mark_;
};

// A number as people write a converted amount: three significant digits, but never fewer than
// the whole number (177, 473, 7.39, 22.9, 1.10, 0.250), and no decimals that are all zeros (33).
QString everyday_number(double value, QChar decimal_mark = QLatin1Char('.'));

} // namespace units
