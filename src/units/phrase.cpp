/*
 * Answers a conversion asked for in words, such as "5 km in miles", with display lines or with a
 * message telling why there are none. PhraseReader::read passes the text to read_whole, which
 * tries the whole phrase as a value with its unit, then the places where a joining word or mark
 * may cut it, and last a volume and a mass joined by an ingredient. For each plain reading,
 * read_side finds the value and the units its spelling may name, and answer pairs units of one
 * category and converts. The first reading that answers wins; otherwise the message comes from an
 * unknown ingredient or from the plain reading with the highest score.
 */
#include "phrase.h"

#include "conversion.h"
#include "ingredients.h"
#include "value_entry.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace units {

namespace {

// QT_TRANSLATE_NOOP only marks a literal for the extraction tool and needs its context written
// out, so the "phrase" in those calls must stay equal to this one. If they differed, the lookup
// would miss and the English text would be shown.
const char context[] = "phrase";

QString translated(const char *text) {
    return QCoreApplication::translate(context, text);
}

// The words that join a value's unit to the unit asked for, per language; English's are read in
// every language.
QStringList joining_words_of(QLocale::Language language) {
    QStringList words{QStringLiteral("in"), QStringLiteral("to")};
    switch (language) {
    case QLocale::German:
        words << QStringLiteral("nach") << QStringLiteral("zu");
        break;
    case QLocale::French:
        words << QStringLiteral("en") << QStringLiteral("vers");
        break;
    case QLocale::Spanish:
        words << QStringLiteral("a") << QStringLiteral("en");
        break;
    default:
        break;
    }
    return words;
}

// Marks that join wherever they stand, blanks around or not.
const QString joining_marks[] = {QStringLiteral("->"), QStringLiteral("\u2192"),
                                 QStringLiteral("=")};

bool is_blank(QChar c) {
    return c.isSpace();
}

// Blanks inside a unit's spelling count as one space: "fl  oz" is "fl oz".
QString simplified(QStringView text) {
    // QString::simplified also drops blanks at both ends, so callers may pass a cut that still has
    // some.
    return text.toString().simplified();
}

} // namespace

QString category_word(Category category) {
    switch (category) {
    case Category::Distance:
        return translated(QT_TRANSLATE_NOOP("phrase", "distance"));
    case Category::Area:
        return translated(QT_TRANSLATE_NOOP("phrase", "area"));
    case Category::Mass:
        return translated(QT_TRANSLATE_NOOP("phrase", "mass"));
    case Category::Temperature:
        return translated(QT_TRANSLATE_NOOP("phrase", "temperature"));
    case Category::Speed:
        return translated(QT_TRANSLATE_NOOP("phrase", "speed"));
    case Category::Volume:
        return translated(QT_TRANSLATE_NOOP("phrase", "volume"));
    case Category::Time:
        return translated(QT_TRANSLATE_NOOP("phrase", "time"));
    case Category::Pressure:
        return translated(QT_TRANSLATE_NOOP("phrase", "pressure"));
    case Category::Energy:
        return translated(QT_TRANSLATE_NOOP("phrase", "energy"));
    case Category::Power:
        return translated(QT_TRANSLATE_NOOP("phrase", "power"));
    case Category::FuelEconomy:
        return translated(QT_TRANSLATE_NOOP("phrase", "fuel economy"));
    case Category::Data:
        return translated(QT_TRANSLATE_NOOP("phrase", "data"));
    case Category::Angle:
        return translated(QT_TRANSLATE_NOOP("phrase", "angle"));
    case Category::Frequency:
        return translated(QT_TRANSLATE_NOOP("phrase", "frequency"));
    }
    // Reached only by a value outside the cases above. The switch has no default, so compilers
    // that check enum switches can point out a category added without a word here.
    return QString();
}

// One side of a phrase as read: the value (on the left) and the unit text and what it names.
struct PhraseReader::Side {
    QString value_text;
    ValueReading reading;
    // Empty when no unit was written. Feet and inches leave it empty too, although units then
    // holds Inches, so units has to be looked at first.
    QString unit_text;
    // One spelling may name units of several categories; answer chooses among them once the other
    // side is known. Empty when the spelling names none.
    QList<UnitRef> units;

    bool value_read() const { return reading.value.has_value(); }
};

PhraseReader::PhraseReader(PhraseOptions options)
    : options_(std::move(options)), words_(joining_words_of(QLocale().language())),
      spellings_(options_.custom_units) {
    // Set after the options have been moved in, so that the panel options point at the list this
    // reader holds and not at one the caller may have put there. The pointer is good only as long
    // as options_ stays in place.
    options_.panel.custom_units = &options_.custom_units;
    const QString decimal_point = QLocale().decimalPoint();
    // The panel options hold the mark as a single QChar. A locale whose decimal point takes more
    // than one leaves the mark the options came with.
    if (decimal_point.size() == 1)
        options_.panel.decimal_mark = decimal_point.front();
}

// Splits one side of a phrase into value and unit. Without a value the whole text is the unit
// asked for. With one, the split is found by trying unit starts from left to right; when none
// works, the likeliest split is returned with its failed reading, so that answer can say what is
// wrong.
PhraseReader::Side PhraseReader::read_side(QStringView text, bool with_value) const {
    Side side;
    text = text.trimmed();
    if (!with_value) {
        side.unit_text = simplified(text);
        side.units = spellings_.named(side.unit_text);
        return side;
    }
    // Feet and inches are a length on their own: 5'11", 12".
    const ValueReading whole = read_value(text, FeetInches::read);
    // A text that is a value from end to end has no unit to look for: "5" returns with no units,
    // and answer then asks for one. A specific problem, such as an ambiguous point, also returns
    // here so that its reason is not lost in the search for a unit.
    if (whole.value || whole.problem != ReadProblem::none) {
        side.value_text = text.toString();
        side.reading = whole;
        if (whole.feet_inches_read)
            side.units.append({Category::Distance, QStringLiteral("Inches")});
        return side;
    }
    // The unit starts where a word starts: after a blank, or where a value's characters end.
    // The longest unit that follows a readable value wins ("5 fl oz" is fluid ounces).
    qsizetype natural_start = 0;
    // natural_start is where the unit should begin going by the value alone: in "5 foo" the value
    // ends at 1 and the blank is skipped, giving 2. When no value can be scanned, the run of
    // characters that could belong to one is skipped instead.
    if (const std::optional<ScannedValue> scanned =
            scan_value(text, 0, FeetInches::refused, NumberContext::phrase)) {
        natural_start = scanned->end;
        while (natural_start < text.size() && is_blank(text[natural_start]))
            ++natural_start;
    } else {
        while (natural_start < text.size() && may_be_in_value(text[natural_start]))
            ++natural_start;
    }
    // The first place where a known unit begins, even if what stands before it is no value. Only
    // the fallback after the loop uses it.
    std::optional<qsizetype> named_start;
    // A smaller k means a longer unit text, so going upwards tries the longest first: in "5 fl oz"
    // k = 2 gives "fl oz" and returns before k = 5 could give "oz". Starting at 1 or later keeps
    // at least one character for the value.
    for (qsizetype k = std::max<qsizetype>(1, text.size() - longest_unit_text); k < text.size();
         ++k) {
        const bool starts_word =
            !is_blank(text[k]) &&
            (is_blank(text[k - 1]) || may_be_in_value(text[k - 1]) != may_be_in_value(text[k]));
        if (!starts_word)
            continue;
        const QString unit_text = simplified(text.mid(k));
        QList<UnitRef> units = spellings_.named(unit_text);
        if (units.isEmpty())
            continue;
        const QStringView value_text = text.left(k).trimmed();
        ValueReading reading = read_value(value_text, FeetInches::refused);
        if (!named_start)
            named_start = k;
        // A known unit behind an unreadable value is accepted only where the value naturally ends.
        // Anywhere else a shorter unit further right may still leave a readable value, so the
        // search goes on.
        if (!reading.value && k != natural_start)
            continue;
        side.value_text = value_text.toString();
        side.reading = std::move(reading);
        side.unit_text = unit_text;
        side.units = std::move(units);
        return side;
    }
    // No unit after a readable value: say what is wrong with the likeliest reading.
    const qsizetype start = named_start.value_or(natural_start);
    side.value_text = text.left(start).trimmed().toString();
    side.reading = read_value(side.value_text, FeetInches::refused);
    side.unit_text = simplified(text.mid(start));
    side.units = spellings_.named(side.unit_text);
    return side;
}

QString PhraseReader::unknown_unit_message(const QString &typed) const {
    const QStringList names = spellings_.closest(typed);
    if (names.isEmpty())
        return translated(QT_TRANSLATE_NOOP("phrase", "Velmora knows no unit \"%1\".")).arg(typed);
    const QString suggestion =
        names.size() == 1
            ? names.front()
            : translated(QT_TRANSLATE_NOOP("phrase", "%1 or %2")).arg(names[0], names[1]);
    // Both texts go in through one arg call, which fills the places in a single pass. With chained
    // calls a "%2" inside the typed text would be replaced by the suggestion.
    return translated(QT_TRANSLATE_NOOP("phrase", "Velmora knows no unit \"%1\"; did you mean %2?"))
        .arg(typed, suggestion);
}

// Turns one reading into lines or into the first problem met, in this order: the source's unit,
// its value, the target's unit, a shared category, the conversion. A null target means that no
// unit was asked for, and the value is then converted into a whole list of units.
PhraseAnswer PhraseReader::answer(const Side &source, const Side *target) const {
    PhraseAnswer result;
    result.value_text = source.value_text;
    const QString example = translated(QT_TRANSLATE_NOOP("phrase", "5 km in miles"));
    // The unit first: a value is only read once it is known what follows it.
    if (source.units.isEmpty()) {
        if (source.unit_text.isEmpty()) {
            result.problem =
                source.value_read() ? PhraseProblem::no_unit : PhraseProblem::unreadable_value;
            // Only the missing unit returns here. An unreadable value without a unit goes on to
            // the checks below, which choose the message by the reason it could not be read.
            if (result.problem == PhraseProblem::no_unit) {
                result.message =
                    translated(QT_TRANSLATE_NOOP("phrase", "Name a unit after %1, as in %2."))
                        .arg(source.value_text, example);
                return result;
            }
        } else {
            result.problem = PhraseProblem::unknown_unit;
            result.message = unknown_unit_message(source.unit_text);
            return result;
        }
    }
    if (!source.value_read()) {
        result.problem = PhraseProblem::unreadable_value;
        if (source.reading.problem == ReadProblem::ambiguous_point) {
            result.message =
                translated(QT_TRANSLATE_NOOP("phrase", "\"%1\" could be %2 or %3: write the one "
                                                       "you mean."))
                    .arg(source.value_text, source.reading.as_grouped, source.reading.as_decimal);
            return result;
        }
        if (source.reading.problem == ReadProblem::too_large ||
            source.reading.problem == ReadProblem::too_small) {
            result.message =
                source.reading.problem == ReadProblem::too_large
                    ? translated(QT_TRANSLATE_NOOP("phrase", "\"%1\" is too large a number for "
                                                             "Velmora to hold."))
                          .arg(source.value_text)
                    : translated(QT_TRANSLATE_NOOP("phrase", "\"%1\" is too small a number for "
                                                             "Velmora to hold."))
                          .arg(source.value_text);
            return result;
        }
        result.message =
            source.value_text.isEmpty()
                ? translated(QT_TRANSLATE_NOOP("phrase", "Put a value before the unit, as in %1."))
                      .arg(example)
                : translated(QT_TRANSLATE_NOOP(
                                 "phrase",
                                 "\"%1\" is no value Velmora reads: a value is a number (2.5 or "
                                 "1,000), a fraction (3/4), a mixed number (1 1/2), feet and "
                                 "inches (5'6\") or a sum (2+3)."))
                      .arg(source.value_text);
        return result;
    }
    if (target && target->units.isEmpty()) {
        result.problem = PhraseProblem::unknown_unit;
        result.message = unknown_unit_message(target->unit_text);
        return result;
    }

    // The first pair of one category, the exact spellings' first.
    const UnitRef *from = nullptr;
    const UnitRef *to = nullptr;
    // If the source names a mass first and then a volume, and the target names only a volume, the
    // mass finds no partner and the volume is taken. Without a target there is nothing to decide
    // by, so the source's first unit is used.
    for (const UnitRef &each : source.units) {
        if (!target) {
            from = &each;
            break;
        }
        for (const UnitRef &other : target->units) {
            if (other.category == each.category) {
                from = &each;
                to = &other;
                break;
            }
        }
        if (from)
            break;
    }
    // Without a target the loop has always set from, as source.units is not empty here. So target
    // is not null in this block, and its units were checked above, which makes both front() calls
    // valid.
    if (!from) {
        const UnitRef &one = source.units.front();
        const UnitRef &other = target->units.front();
        result.problem = PhraseProblem::categories_differ;
        result.message =
            translated(QT_TRANSLATE_NOOP("phrase", "%1 measure %2 and %3 %4."))
                .arg(shown_name(one.category, one.name), category_word(one.category),
                     shown_name(other.category, other.name), category_word(other.category));
        return result;
    }
    // Feet and inches were read as a length: only another length answers them.
    result.category = from->category;
    result.source_unit = from->name;
    result.target_unit = to ? to->name : QString();

    QStringList targets;
    if (to) {
        targets << to->name;
    } else {
        // The caller's list for the category comes first. Only when it is empty do all of the
        // category's units stand in, the built-in ones followed by the custom ones.
        targets = options_.listed_units[std::size_t(from->category)];
        if (targets.isEmpty()) {
            targets = unit_names(from->category);
            for (const CustomUnit &custom : options_.custom_units) {
                if (custom.category == from->category)
                    targets << custom.name;
            }
        }
        // The value's own unit is left out of a list, where it would only repeat the question. A
        // unit that was asked for by name is kept, even when it is the same as the source's.
        targets.removeAll(from->name);
    }
    for (const QString &unit : targets) {
        // The source sits in the metric box, so that every unit is a target in the English one.
        const std::optional<ConvertedAnswer> converted =
            converted_answer(from->category, units::Side::Metric, source.value_text, source.reading,
                             from->name, unit, options_.panel);
        // One unit without an answer is passed over and the others still get their lines. It
        // becomes a problem only when no line at all is left, which also covers a list that held
        // nothing but the source's unit.
        if (!converted)
            continue;
        result.lines.push_back({unit, converted->text, converted->with_unit, converted->line});
    }
    if (result.lines.empty()) {
        result.problem = PhraseProblem::no_answer;
        result.message =
            translated(QT_TRANSLATE_NOOP("phrase", "Velmora has no answer for %1 %2 in %3."))
                .arg(source.value_text, shown_name(from->category, from->name),
                     to ? shown_name(to->category, to->name) : category_word(from->category));
    }
    return result;
}

// "1 cup flour in g", "250 g Mehl in Tassen": a volume and a mass joined by an ingredient's
// weight per cup. Nothing when the source names no mass or volume followed by more words, or the
// target is not of the other of the two; an unknown ingredient is told, never guessed.
std::optional<PhraseAnswer> PhraseReader::ingredient_answer(QStringView source,
                                                            const Side &target) const {
    source = source.trimmed();
    // Each word start is tried as the start of the ingredient, from left to right. In "1 cup
    // flour" k = 2 leaves "1", which has no unit, and k = 6 leaves "1 cup" with "flour" as the
    // rest.
    for (qsizetype k = 1; k < source.size(); ++k) {
        if (!is_blank(source[k - 1]) || is_blank(source[k]))
            continue;
        const Side measured = read_side(source.left(k), true);
        if (!measured.value_read() || measured.units.isEmpty())
            continue;
        const QStringView rest = source.mid(k).trimmed();
        // The ingredient after the unit, "of" or its kin aside: "2 cups of flour".
        const QStringView name = rest.mid(ingredient_joining_length(rest)).trimmed();
        for (const UnitRef &from : measured.units) {
            for (const UnitRef &to : target.units) {
                const bool weighed =
                    from.category == Category::Volume && to.category == Category::Mass;
                const bool measured_out =
                    from.category == Category::Mass && to.category == Category::Volume;
                if (!weighed && !measured_out)
                    continue;
                PhraseAnswer result;
                const IngredientRow *row = ingredient_named(name.toString());
                if (!row) {
                    const QStringList close = closest_ingredients(name.toString());
                    // An unknown ingredient shares the problem value of an unknown unit; only the
                    // message tells them apart.
                    result.problem = PhraseProblem::unknown_unit;
                    result.message =
                        close.isEmpty()
                            ? translated(QT_TRANSLATE_NOOP("phrase",
                                                           "Velmora knows no ingredient \"%1\"."))
                                  .arg(name.toString())
                            : translated(
                                  QT_TRANSLATE_NOOP(
                                      "phrase",
                                      "Velmora knows no ingredient \"%1\"; did you mean %2?"))
                                  .arg(name.toString(),
                                       close.size() == 1
                                           ? close.front()
                                           : translated("%1 or %2").arg(close[0], close[1]));
                    return result;
                }
                const std::vector<CustomUnit> &custom = options_.custom_units;
                // The boxes' sides are written units::Side because plain Side means
                // PhraseReader::Side in here. As in answer, the source sits in the metric box and
                // the target in the English one.
                const std::optional<UnitFactors> source_unit =
                    lookup(from.category, units::Side::Metric, Role::Source, from.name, custom);
                const std::optional<UnitFactors> target_unit =
                    lookup(to.category, units::Side::English, Role::Target, to.name, custom);
                // A size of 0 is skipped because the target's size is divided by below.
                if (!source_unit || !target_unit || target_unit->size == 0)
                    continue;
                const Exact density = ingredient_density(*row);
                // The value times the unit's size gives the amount in the category's base measure,
                // which the density must match. With source size 2, density 5 and target size 10,
                // a volume of 3 gives 3 * 2 * 5 / 10 = 3; back from mass to volume, 3 * 10 / 5 / 2
                // = 3. Reading exact here relies on it being set whenever value is.
                const Exact amount = *measured.reading.exact * source_unit->size;
                const Exact value = weighed ? Exact(amount * density / target_unit->size)
                                            : Exact(amount / density / target_unit->size);
                const PanelOptions &panel = options_.panel;
                const QString text =
                    with_decimal_mark(answer_text(value, panel.precision), panel.decimal_mark);
                // Singular or plural follows the number as shown after rounding, not the exact
                // value, so that text and label agree.
                const QString with_unit =
                    text + QLatin1Char(' ') + line_label(*target_unit, is_one(text));
                const QString typed = measured.value_text.trimmed();
                result.category = to.category;
                result.value_text = typed;
                result.source_unit = from.name;
                result.target_unit = to.name;
                // Keeps the words as typed, with "of" or its kin, so that the line reads like the
                // question; the lookup above used the name without them.
                result.ingredient = rest.toString();
                result.lines.push_back(
                    {to.name, text, with_unit,
                     typed + QLatin1Char(' ') + line_label(*source_unit, is_one(typed)) +
                         QLatin1Char(' ') + result.ingredient + QStringLiteral(" = ") + with_unit});
                return result;
            }
        }
    }
    return std::nullopt;
}

PhraseAnswer PhraseReader::read(QStringView phrase) const {
    PhraseAnswer answer = read_whole(phrase);
    // Messages quote what was typed, so control characters are dealt with once here, for each way
    // a reading can fail. Answered phrases are left as they are.
    if (!answer.answered())
        answer.message = with_visible_controls(answer.message);
    return answer;
}

// Tries the readings from the plainest to the most special and returns the first that answers. The
// order matters: "5 in" is answered as inches before "in" could be taken for a joining word.
PhraseAnswer PhraseReader::read_whole(QStringView phrase) const {
    phrase = phrase.trimmed();
    PhraseAnswer result;
    if (phrase.isEmpty()) {
        result.problem = PhraseProblem::empty;
        // The example is passed without QT_TRANSLATE_NOOP because answer already marks the same
        // literal for translation.
        result.message = translated(QT_TRANSLATE_NOOP("phrase", "Ask for a conversion, as in %1."))
                             .arg(translated("5 km in miles"));
        return result;
    }
    if (phrase.size() > longest_phrase) {
        result.problem = PhraseProblem::too_long;
        result.message =
            translated(
                QT_TRANSLATE_NOOP("phrase", "Velmora reads questions of up to %1 characters."))
                .arg(QLocale().toString(longest_phrase));
        return result;
    }

    // Where the phrase may be cut into a value with its unit and the unit asked for: at a joining
    // word between blanks, or a joining mark anywhere. Only near the end: a unit is short.
    std::vector<std::pair<qsizetype, qsizetype>> cuts;
    // Cuts are looked for only from here to the end. If longest_unit_text were 40, a phrase of 100
    // characters would be searched from 100 - 40 - 8 = 52; a short phrase is searched from 0.
    const qsizetype reach = std::max<qsizetype>(0, phrase.size() - longest_unit_text - 8);
    for (qsizetype i = reach; i < phrase.size(); ++i) {
        // Marks are tested before the check for a word start, so that "5km->miles" is cut although
        // no blank stands near the mark.
        for (const QString &mark : joining_marks) {
            if (phrase.mid(i).startsWith(mark))
                cuts.emplace_back(i, i + mark.size());
        }
        if (is_blank(phrase[i]) || (i > 0 && !is_blank(phrase[i - 1])))
            continue;
        qsizetype end = i;
        while (end < phrase.size() && !is_blank(phrase[end]))
            ++end;
        // The phrase is trimmed, so a word that reaches its end has nothing after it to convert
        // into and cannot join.
        if (end == phrase.size())
            continue;
        const QStringView word = phrase.mid(i, end - i);
        // In "5 in in cm" both "in" become cuts. The first leaves "5" without a unit, the second
        // leaves "5 in" and "cm", which answers. The first word of a phrase cannot join, as it has
        // no value before it.
        if (i > 0 && std::any_of(words_.begin(), words_.end(), [word](const QString &joining) {
                return word.compare(joining, Qt::CaseInsensitive) == 0;
            }))
            cuts.emplace_back(i, end);
    }

    // Every reading, the best kept: one that answers, else the one that understood most.
    std::optional<PhraseAnswer> best;
    // Below any score that can occur, so the first reading considered is always kept and best is
    // set from then on.
    int best_score = -1;
    const auto consider = [&](const Side &source, const Side *target) {
        PhraseAnswer answer = this->answer(source, target);
        if (answer.answered()) {
            best = std::move(answer);
            best_score = std::numeric_limits<int>::max();
            return true;
        }
        // For "5 km in foo" the cut at "in" scores 1 for the value, 2 for its unit and 1 for
        // having a target, 4 in all, so the message is about "foo". A known target unit would add
        // 2 more.
        int score = (source.value_read() ? 1 : 0) + (source.units.isEmpty() ? 0 : 2);
        if (target)
            score += 1 + (target->units.isEmpty() ? 0 : 2);
        // Here both value and units were understood and only the conversion failed, so this
        // message should win over those of readings that stumbled earlier.
        if (answer.problem == PhraseProblem::categories_differ ||
            answer.problem == PhraseProblem::no_answer)
            score += 4;
        // On equal scores the later reading replaces the earlier one, so a cut wins over the whole
        // phrase.
        if (score >= best_score) {
            best = std::move(answer);
            best_score = score;
        }
        return false;
    };
    if (consider(read_side(phrase, true), nullptr))
        return *best;
    for (const auto &[start, end] : cuts) {
        const QStringView left = phrase.left(start);
        const QStringView right = phrase.mid(end);
        // A mark at the very start or end of the phrase leaves one side empty, which is no
        // reading.
        if (left.trimmed().isEmpty() || right.trimmed().isEmpty())
            continue;
        const Side target = read_side(right, false);
        if (consider(read_side(left, true), &target))
            return *best;
    }
    // A weight and a volume joined by an ingredient.
    for (const auto &[start, end] : cuts) {
        const QStringView left = phrase.left(start);
        const QStringView right = phrase.mid(end);
        if (left.trimmed().isEmpty() || right.trimmed().isEmpty())
            continue;
        // Tried only after all plain readings have failed. A result here is returned even when it
        // only reports an unknown ingredient, ahead of the message kept in best.
        if (std::optional<PhraseAnswer> weighed = ingredient_answer(left, read_side(right, false)))
            return *weighed;
    }
    // Not empty: the whole phrase was considered first, and its score is at least 0.
    return *best;
}

} // namespace units
