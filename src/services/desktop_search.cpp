/*
 * Turns a typed phrase into a short, ordered list of conversions and finds one of them again from
 * its identifier. Both ways run the same reading and ordering, so an identifier needs no stored
 * state, only the unit and phrase it carries.
 */
#include "desktop_search.h"

#include <algorithm>

namespace {

// An identifier: the unit of the answer, then the phrase.
constexpr QChar separator = QLatin1Char('\n');

} // namespace

desktop_search::desktop_search(units::PhraseOptions options) : reader_(std::move(options)) {}

std::vector<desktop_search::Result> desktop_search::results(const QStringList &terms) const {
    // Line breaks inside terms become blanks here, so the phrase cannot contain the identifier's
    // separator.
    return results_of_phrase(terms.join(QLatin1Char(' ')).simplified());
}

std::vector<desktop_search::Result> desktop_search::results_of_phrase(const QString &phrase) const {
    const units::PhraseAnswer answer = reader_.read(phrase);
    if (!answer.answered())
        return {};
    // Pointers into the answer's lines are sorted instead of the lines, so the answer must outlive
    // them.
    std::vector<const units::PhraseLine *> lines;
    for (const units::PhraseLine &line : answer.lines)
        lines.push_back(&line);
    if (answer.target_unit.isEmpty()) {
        // The units people pair with the one typed first: the panel's first pair, then the other
        // system's units, then its own.
        const units::UnitPair pair = units::first_run_units(answer.category);
        const auto home = [&answer](const QString &unit) {
            for (const units::UnitRow *row : units::units_of(answer.category)) {
                if (unit == QLatin1String(row->name))
                    return row->home;
            }
            // A unit missing from its category's table counts as belonging to both systems.
            return units::Home::Both;
        };
        const units::Home source_home = home(answer.source_unit);
        const auto rank = [&](const units::PhraseLine *line) {
            if (line->unit == QLatin1String(pair.english) ||
                line->unit == QLatin1String(pair.metric))
                return 0;
            return home(line->unit) != source_home ? 1 : 2;
        };
        // Stable, so lines of equal rank keep the reader's order; the cut below then drops the
        // lowest ranks.
        std::stable_sort(lines.begin(), lines.end(),
                         [&rank](const auto *a, const auto *b) { return rank(a) < rank(b); });
        if (lines.size() > std::size_t(most_results))
            lines.resize(std::size_t(most_results));
    }
    std::vector<Result> results;
    for (const units::PhraseLine *line : lines) {
        const bool exact = !answer.target_unit.isEmpty();
        // For "5 km" answered in Miles, the identifier is "Miles", a line break and "5 km", and
        // the window's phrase is "5 km = Miles".
        results.push_back({line->unit + separator + phrase, line->with_unit, line->line,
                           exact ? phrase : phrase + QStringLiteral(" = ") + line->unit, exact});
    }
    return results;
}

std::optional<desktop_search::Result> desktop_search::result(const QString &id) const {
    const qsizetype cut = id.indexOf(separator);
    if (cut < 0)
        return std::nullopt;
    const QStringView unit = QStringView(id).left(cut);
    for (Result &each : results_of_phrase(id.mid(cut + 1))) {
        // The phrase part is the same on both sides, so equal sizes mean equally long units.
        // Without that check, "Met" would match "Meters" by its first three letters.
        if (QStringView(each.id).left(cut) == unit && each.id.size() == id.size())
            return std::move(each);
    }
    return std::nullopt;
}
