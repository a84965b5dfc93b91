#pragma once

// Every spelling a unit box takes, for reading units out of free text: names and shown names,
// singular and plural labels, symbols and the user's own units, as typed and folded (no case, no
// accents). Made once for the language in use (QLocale() and the installed translation).

#include "catalogue.h"

#include <QHash>
#include <QList>
#include <QString>

#include <utility>
#include <vector>

namespace units {

struct UnitRef {
    Category category;
    QString name; // untranslated, or a custom unit's own

    bool operator==(const UnitRef &other) const {
        return category == other.category && name == other.name;
    }
};

// The longest unit spelling looked for: a longer text is no unit.
inline constexpr qsizetype longest_unit_text = 80;

class UnitSpellings {
  public:
    explicit UnitSpellings(const std::vector<CustomUnit> &custom_units = {});

    // The units a text names (blanks inside count as one), its exact spellings' first, so that
    // "C" is Celsius before "c" the speed of light.
    QList<UnitRef> named(const QString &text) const;
    // Only the units spelt exactly so, letter case and accents too.
    QList<UnitRef> named_exactly(const QString &text) const {
        return exact_.value(text.simplified());
    }

    // The shown names of the units spelt closest to a text no unit has, at most two; empty when
    // none is close.
    QStringList closest(const QString &text) const;

  private:
    void add(const QString &spelling, const UnitRef &unit);

    QHash<QString, QList<UnitRef>> exact_;
    QHash<QString, QList<UnitRef>> folded_;
    std::vector<std::pair<QString, UnitRef>> all_folded_;
};

// The edit distance between two texts (insertions, deletions, substitutions).
int edit_distance(QStringView a, QStringView b);

} // namespace units
