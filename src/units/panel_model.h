#pragma once

// One panel's decisions, without widgets: what the two value fields show and which display line
// goes with it, given what happened (a text typed in a field, a unit chosen, the precision or a
// setting changed). The field typed in is the source and is never rewritten; the other field
// shows the conversion of the source's text, or nothing when there is none.

#include "answer_text.h"
#include "catalogue.h"
#include "value_entry.h"

#include <QString>

#include <optional>
#include <vector>

namespace units {

struct PanelOptions {
    int precision = 2;
    bool feet_and_inches = false; // Distance answers in Feet as feet and inches
    int inch_denominator = 0;     // the inches of those as fractions (2 to 64); 0: decimals
    const std::vector<CustomUnit> *custom_units = nullptr;
    QChar decimal_mark = QLatin1Char('.'); // the language's, in answers and lines
};

// A value as a panel holds it: a number in a unit of the category (feet and inches in inches).
struct SourceValue {
    Exact value;
    QString unit; // untranslated name, or a custom unit's own
};

// What the panel shows after an event.
struct PanelAnswer {
    Side target = Side::Metric; // the field the answer goes into: never the source
    QString text;               // the answer; empty when there is none
    // The display line for the answer ("5 Kilometers = 3.11 Miles"); none without an answer.
    std::optional<QString> line;
    // The line belongs to the entry that made the panel's previous line, and may replace it.
    bool same_entry = false;
    // The entry had a line, and its text or unit now gives no answer: that line is no true
    // record any more and is taken back.
    bool take_back_line = false;
    // The source field holds a text that is no value (an empty field is not one).
    bool unreadable = false;
    // Why, where more can be said than "no value"; with the two readings of an ambiguous point.
    ReadProblem problem = ReadProblem::none;
    QString as_grouped, as_decimal;
};

// Whether a number as written is one, which takes a unit's singular ("1 Mile", "-1 Mile"; not
// "1.00 Miles").
bool is_one(QStringView text);

// A value read in one unit, answered in another, as every door shows it.
struct ConvertedAnswer {
    QString text;      // "3.11", or feet and inches ("16'4.85\"")
    QString with_unit; // "3.11 Miles"; feet and inches carry their own marks
    QString line;      // the display line: "5 Kilometers = 3.11 Miles"
};

// The answer for `value_text` (as typed, read as `reading`) in `source_unit`, converted into
// `target_unit`, with a panel's rules: feet and inches read are in inches whatever the source
// unit, and Distance answers in Feet as feet and inches when the options say so. The source unit
// sits in the box on `source_side`. Nothing when either unit is unknown there, or the answer is
// no finite number.
std::optional<ConvertedAnswer>
converted_answer(Category category, Side source_side, const QString &value_text,
                 const ValueReading &reading, const QString &source_unit,
                 const QString &target_unit, const PanelOptions &options);

class PanelModel {
  public:
    explicit PanelModel(Category category) : category_(category) {}

    Category category() const { return category_; }

    // A field's text changed by the person (typed, pasted, or set from outside).
    std::optional<PanelAnswer> text_changed(Side side, const QString &text,
                                            const PanelOptions &options);
    // A box's unit changed: the untranslated name of the unit, or the text typed there. A unit
    // typed letter by letter is one entry; one that ends where the entry began logs nothing.
    std::optional<PanelAnswer> unit_changed(Side side, const QString &unit,
                                            const PanelOptions &options);
    // The source text of a window built again, carried over without starting an entry.
    void carry_source(Side side, const QString &text);
    // The precision, a setting or the custom units changed: the same entry, answered again.
    std::optional<PanelAnswer> refreshed(const PanelOptions &options) const;
    // The entry is done: the next change starts a new display line.
    void finish_entry() {
        entry_.reset();
        entry_has_line_ = false;
    }
    // Both fields emptied; the units stay.
    void clear_values();

    std::optional<Side> source() const { return source_; }
    // The value typed, when it is one the panel converts (readable, and not 0 but in
    // temperatures).
    std::optional<SourceValue> source_value() const;
    const QString &unit(Side side) const { return units_[index(side)]; }

  private:
    enum class Input { value, unit };
    struct Entry {
        Input input;
        Side side;
        bool operator==(const Entry &other) const {
            return input == other.input && side == other.side;
        }
    };

    static std::size_t index(Side side) { return side_index(side); }
    // Records the event's entry; whether it continues the one before and that one has a line.
    bool continue_entry(Entry entry);
    std::optional<PanelAnswer> noted(PanelAnswer answer);
    PanelAnswer answer(const PanelOptions &options, bool same_entry) const;
    ValueReading reading() const;

    Category category_;
    std::optional<Side> source_;
    QString source_text_;
    QString units_[2];
    std::optional<Entry> entry_;
    bool entry_has_line_ = false;
    // The unit a box showed when the current unit entry began.
    QString unit_before_entry_;
};

} // namespace units

namespace units {

// Which panel's entry the display's newest line belongs to, so that the entry's later answers
// replace that line instead of adding more.
class EntryLines {
  public:
    enum class Action { append, replace };

    // Where a panel's answer line goes; the panel then owns the newest line.
    Action place(Category panel, bool same_entry) {
        const Action action = owner_ == panel && same_entry ? Action::replace : Action::append;
        owner_ = panel;
        latest_ = panel;
        return action;
    }
    // Whether the panel's entry still owns the newest line, which is then to be removed: lines
    // of finished entries, and lines the person edited since, are never taken back.
    bool take_back(Category panel) {
        if (owner_ != panel)
            return false;
        owner_.reset();
        return true;
    }
    // The display changed in another way (edited, cleared, restored, saved): its newest line is
    // no entry's to replace.
    void forget() { owner_.reset(); }
    // The panel that logged last, whether or not its line is still the newest.
    std::optional<Category> latest() const { return latest_; }

  private:
    std::optional<Category> owner_;
    std::optional<Category> latest_;
};

} // namespace units
