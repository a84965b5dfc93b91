#pragma once

// One value in every unit of its category at once: the rows the "All units" view shows, with the
// same rules as a panel's answers. A pure function, no widgets.

#include "catalogue.h"
#include "panel_model.h"
#include "phrase.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace units {

// One unit's row.
struct UnitAnswer {
    QString unit;        // untranslated name, or a custom unit's own
    QString name;        // as the person reads it, in the language in use
    QString text;        // the answer, as a panel would show it ("3.11", "6'6.74\"")
    QString copy_text;   // the answer with its unit, as a display line ends ("3.11 Miles")
    bool source = false; // the unit the value was typed in
};

// `value` in each of `units` (untranslated names or custom units, in the order given); a unit
// the value cannot be written in (unknown, or no finite answer) is left out.
std::vector<UnitAnswer> answers_in_every_unit(Category category, const SourceValue &value,
                                              const QStringList &units,
                                              const PanelOptions &options);

// The rows of a phrase's answer ("3 bar", "1 h in min"), any category's: the unit asked for
// first, then every other unit the value can be written in.
std::vector<UnitAnswer> phrase_answer_rows(const PhraseAnswer &answer);

} // namespace units
