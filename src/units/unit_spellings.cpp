/*
 * Collects the spellings of the built-in and custom units into an index and answers which units a
 * text names or nearly names. The constructor passes each spelling through add, which fills two
 * hashes, one by exact text and one by folded text, and a flat list of the folded spellings.
 * Lookups read the hashes, while suggestions walk the list and measure edit distances. Nothing is
 * added after construction, so a change of language or custom units needs a new object.
 */
#include "unit_spellings.h"

#include <algorithm>
#include <limits>

namespace units {

namespace {

bool contains(const QList<UnitRef> &units, const UnitRef &unit) {
    return std::find(units.begin(), units.end(), unit) != units.end();
}

} // namespace

// Keeps one row of the distance table: after round i, row[j] is the distance between the first i
// characters of a and the first j of b. "metr" to "meter" gives 1.
int edit_distance(QStringView a, QStringView b) {
    std::vector<int> row(std::size_t(b.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, because the next column needs it as its diagonal.
            const int above = row[std::size_t(j)];
            row[std::size_t(j)] = std::min({above + 1, row[std::size_t(j - 1)] + 1,
                                            diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

// Blank spellings are dropped and repeats ignored, so callers may offer the same spelling twice.
// Units sharing a spelling stay in the order they were added.
void UnitSpellings::add(const QString &spelling, const UnitRef &unit) {
    const QString exact = spelling.simplified();
    if (exact.isEmpty())
        return;
    QList<UnitRef> &named = exact_[exact];
    if (!contains(named, unit))
        named.append(unit);
    const QString loose = folded(exact);
    QList<UnitRef> &loosely = folded_[loose];
    if (!contains(loosely, unit)) {
        loosely.append(unit);
        all_folded_.emplace_back(loose, unit);
    }
}

UnitSpellings::UnitSpellings(const std::vector<CustomUnit> &custom_units) {
    for (const UnitRow &row : unit_table()) {
        const UnitRef unit{row.category, unit_name(row)};
        add(unit.name, unit);
        add(shown_name(row), unit);
        // People write the singular too: "1 mile", "eine Meile".
        if (unit.name.endsWith(QLatin1Char('s')))
            add(unit.name.chopped(1), unit);
        if (const std::optional<UnitFactors> factors =
                lookup(row.category, Side::Metric, Role::Target, unit.name)) {
            add(line_label(*factors, true), unit);
            add(line_label(*factors, false), unit);
        }
        for (const QString &symbol : unit_symbols(row))
            add(symbol, unit);
    }
    // The distance unit the English box offers only as a target.
    const UnitRef angstroms{Category::Distance, QStringLiteral("Angstroms")};
    for (const QString &spelling : {angstroms.name, shown_name(Category::Distance, angstroms.name),
                                    QStringLiteral("angstrom"), QStringLiteral("\u00c5")})
        add(spelling, angstroms);
    // Added last, so a built-in unit with the same spelling is listed first.
    for (const CustomUnit &custom : custom_units)
        add(custom.name, {custom.category, custom.name});
}

QList<UnitRef> UnitSpellings::named(const QString &text) const {
    if (text.isEmpty() || text.size() > longest_unit_text)
        return {};
    const QString simple = text.simplified();
    QList<UnitRef> named = exact_.value(simple);
    // The folded list holds the exact matches again, hence the check for repeats.
    for (const UnitRef &unit : folded_.value(folded(simple))) {
        if (!contains(named, unit))
            named.append(unit);
    }
    return named;
}

QStringList UnitSpellings::closest(const QString &text) const {
    const QString loose = folded(text.simplified());
    const qsizetype length = loose.size();
    // Short texts are close to too much: "x" is one letter from "m".
    const int reach = length <= 2 ? 0 : length <= 5 ? 1 : length <= 8 ? 2 : 3;
    int best = std::numeric_limits<int>::max();
    QStringList names;
    if (reach == 0 || length > longest_unit_text)
        return names;
    for (const auto &[spelling, unit] : all_folded_) {
        // The distance is at least the difference in length, so these cannot qualify: five letters
        // allow one edit, leaving spellings of four to six.
        if (std::abs(spelling.size() - length) > reach)
            continue;
        const int distance = edit_distance(loose, spelling);
        if (distance > reach || distance > best)
            continue;
        const QString name = shown_name(unit.category, unit.name);
        // A closer spelling discards the names found so far; equally close ones join them.
        if (distance < best) {
            best = distance;
            names.clear();
        }
        if (!names.contains(name) && names.size() < 2)
            names << name;
    }
    return names;
}

} // namespace units
