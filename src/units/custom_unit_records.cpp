#include "custom_unit_records.h"

#include "value_entry.h"

#include <QHash>
#include <QLocale>

#include <charconv>

#include <algorithm>
#include <array>
#include <cmath>

namespace units {

namespace {

// Categories whose records can be stored; temperature scales are not factors of one another.
const Category storable[] = {Category::Area, Category::Distance, Category::Mass, Category::Speed,
                             Category::Volume};

// The dialog's own spelling of a catalogue unit: "^2" and "^3" for the superscripts, and
// "Barrels(oil) " with a trailing blank.
QString catalogue_name(const QString &choice) {
    QString name = choice.trimmed();
    name.replace(QStringLiteral("^2"), QString(QChar(0x00b2)));
    name.replace(QStringLiteral("^3"), QString(QChar(0x00b3)));
    return name;
}

// Where the next '9' stands from `from` on, or -1: the few characters of a name or a factor
// scanned directly.
qsizetype next_nine(const QString &stored, qsizetype from) {
    const char16_t *const text = reinterpret_cast<const char16_t *>(stored.constData());
    for (qsizetype i = std::max<qsizetype>(from, 0); i < stored.size(); ++i) {
        if (text[i] == u'9')
            return i;
    }
    return -1;
}

std::optional<Category> category_at(const QString &stored, qsizetype position,
                                    qsizetype &word_length) {
    // The words and their lengths, measured once.
    static const auto words = [] {
        std::array<std::pair<QLatin1String, Category>, panel_category_count> made{};
        for (std::size_t i = 0; i < panel_category_count; ++i)
            made[i] = {QLatin1String(category_table()[i].word), category_table()[i].category};
        return made;
    }();
    if (position >= stored.size())
        return std::nullopt;
    const QChar first = stored[position];
    for (const auto &[word, category] : words) {
        // The first letter rules out all but one word.
        if (first != QLatin1Char(word.front()) || stored.size() - position < word.size())
            continue;
        qsizetype matched = 1;
        while (matched < word.size() && stored[position + matched] == QLatin1Char(word[matched]))
            ++matched;
        if (matched == word.size()) {
            word_length = word.size();
            return category;
        }
    }
    return std::nullopt;
}

} // namespace

QString custom_base_label(const QString &choice) {
    return catalogue_name(choice);
}

QStringList custom_base_choices(Category category) {
    // The catalogue's units in its order, as records have always spelt them: "^2" and "^3" for ²
    // and ³, the oil barrel with the blank its first records were written with, and first the
    // ångström the English distance box adds.
    QStringList choices;
    for (QString name : unit_names(category)) {
        name.replace(QChar(0x00b2), QLatin1String("^2"))
            .replace(QChar(0x00b3), QLatin1String("^3"));
        if (name == QLatin1String("Barrels(oil)"))
            name += QLatin1Char(' ');
        choices << name;
    }
    if (category == Category::Distance)
        choices.prepend(QStringLiteral("Angstroms"));
    return choices;
}

std::optional<Exact> exact_factor(QStringView text) {
    const bool blank_ends = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    const QStringView trimmed = blank_ends ? text.trimmed() : text;
    if (trimmed.isEmpty() || trimmed.size() > max_factor_length)
        return std::nullopt;
    // Digits, a point and an exponent, as records keep them: read exactly. Anything else the C
    // locale reads ("+2") is read as its double.
    char digits[max_factor_length + 1];
    bool latin = true;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        latin = latin && trimmed[i].unicode() < 128;
        digits[i] = char(trimmed[i].unicode());
    }
    std::optional<Exact> factor =
        latin ? exact_decimal(std::string_view(digits, std::size_t(trimmed.size()))) : std::nullopt;
    if (!factor) {
        const std::optional<double> inexact = custom_factor(trimmed);
        if (inexact)
            factor = Exact(*inexact);
    }
    if (!factor || *factor <= 0)
        return std::nullopt;
    return factor;
}

std::optional<double> custom_factor(QStringView text) {
    // Stored factors have no blanks around them: trimmed only where there are.
    const bool blank_ends = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    const QStringView trimmed = blank_ends ? text.trimmed() : text;
    if (trimmed.size() > max_factor_length)
        return std::nullopt;
    bool ok = false;
    double factor = 0;
    // Digits with at most one point (nearly every stored factor) read directly; anything else
    // (signs, exponents) as the C locale reads it.
    char digits[max_factor_length + 1];
    int points = 0;
    bool plain = !trimmed.isEmpty();
    for (qsizetype i = 0; plain && i < trimmed.size(); ++i) {
        const char16_t c = trimmed[i].unicode();
        points += c == u'.';
        plain = ((c >= u'0' && c <= u'9') || c == u'.') && points <= 1;
        digits[i] = char(c);
    }
    if (plain && points == 0 && trimmed.size() <= 15) {
        // A whole number of up to fifteen digits is exact as a double: summed digit by digit.
        qint64 whole = 0;
        for (qsizetype i = 0; i < trimmed.size(); ++i)
            whole = whole * 10 + (digits[i] - '0');
        factor = double(whole);
        ok = true;
    } else if (plain && trimmed.size() > points) {
        const auto read = std::from_chars(digits, digits + trimmed.size(), factor);
        ok = read.ec == std::errc() && read.ptr == digits + trimmed.size();
    } else {
        factor = QLocale::c().toDouble(trimmed, &ok);
    }
    if (!ok || !std::isfinite(factor) || factor <= 0)
        return std::nullopt;
    return factor;
}

namespace {

// The value as plain decimal digits when its denominator has no prime factor but 2 and 5.
std::optional<QString> exact_decimal_text(const Exact &value) {
    mpz_class denominator = value.get_den();
    int twos = 0, fives = 0;
    while (mpz_divisible_ui_p(denominator.get_mpz_t(), 2)) {
        denominator /= 2;
        ++twos;
    }
    while (mpz_divisible_ui_p(denominator.get_mpz_t(), 5)) {
        denominator /= 5;
        ++fives;
    }
    if (denominator != 1 || twos > max_factor_length || fives > max_factor_length)
        return std::nullopt;
    const int decimals = std::max(twos, fives);
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(decimals));
    const mpz_class scaled = value.get_num() * scale / value.get_den();
    std::string digits = mpz_class(abs(scaled)).get_str();
    if (decimals > 0) {
        if (digits.size() <= std::size_t(decimals))
            digits.insert(0, std::size_t(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - std::size_t(decimals), 1, '.');
    }
    if (scaled < 0)
        digits.insert(0, 1, '-');
    return QString::fromStdString(digits);
}

} // namespace

std::optional<QString> typed_factor(const QString &text) {
    if (text.trimmed().size() > max_factor_length)
        return std::nullopt;
    const ValueReading reading = read_value(text);
    if (!reading.value || reading.feet_inches_read)
        return custom_factor(text) ? std::optional<QString>(text.trimmed()) : std::nullopt;
    // A decimal fraction is kept exactly as its digits ("0.1", "1/8" as "0.125"), so that the
    // factor reads back as typed; another ("1/3") as the shortest text of its nearest double.
    if (const std::optional<QString> decimal = exact_decimal_text(*reading.exact);
        decimal && decimal->size() <= max_factor_length && custom_factor(*decimal))
        return decimal;
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, *reading.value);
    const QString written = QString::fromLatin1(buffer, end.ptr - buffer);
    if (!custom_factor(written))
        return std::nullopt;
    return written;
}

namespace {

// Reads the records from the start of `stored`, handing each to `take(unit, start, length)`, and
// returns where the first record that cannot be read begins (the end when all can be).
template <typename Take> qsizetype read_records(const QString &stored, Take take) {
    // Each category's base choices, longest first, with the catalogue name each stands for.
    std::array<std::vector<std::pair<QString, QString>>, panel_category_count> longest_first;
    if (stored == QLatin1String(no_custom_units))
        return stored.size();
    // The category word found last: a record's end is checked for the next record's word, which
    // is then read there again.
    struct Word {
        qsizetype position = -1;
        std::optional<Category> category;
        qsizetype length = 0;
    } last_word;
    const auto word_at = [&](qsizetype at) -> const Word & {
        if (last_word.position != at) {
            last_word.position = at;
            last_word.category = category_at(stored, at, last_word.length);
        }
        return last_word;
    };
    qsizetype position = 0;
    while (position < stored.size()) {
        const Word word = word_at(position);
        const std::optional<Category> category = word.category;
        const qsizetype word_length = word.length;
        const qsizetype name_start = position + word_length;
        const qsizetype first_nine = next_nine(stored, name_start);
        if (!category || first_nine < 0)
            break;
        const qsizetype name_length = first_nine - name_start;

        // The factor may hold nines itself: its end is the nine that a unit of the category
        // follows, and then the end or the next record. Failing that, the first unit that
        // follows any nine: the record is read and what comes after it is not.
        // Each reading's factor is kept once and moved on, never copied: thousands of records
        // are read at every start.
        struct Reading {
            qsizetype end = -1;
            std::optional<Exact> factor;
            const QString *base = nullptr;
        };
        Reading found;
        Reading before_garbage;
        // Longest first, so that "Barrels(oil) " is not read as "Barrels"; made once per
        // category, not once per record.
        auto &choices = longest_first[std::size_t(*category)];
        if (choices.empty()) {
            for (const QString &choice : custom_base_choices(*category))
                choices.emplace_back(choice, catalogue_name(choice));
            std::stable_sort(choices.begin(), choices.end(), [](const auto &a, const auto &b) {
                return a.first.size() > b.first.size();
            });
        }
        // A factor is never longer than the dialog allows: only the nines within reach count.
        const qsizetype last_nine = first_nine + 1 + max_factor_length;
        for (qsizetype nine = next_nine(stored, first_nine + 1); nine >= 0 && nine <= last_nine;
             nine = next_nine(stored, nine + 1)) {
            std::optional<Exact> factor =
                exact_factor(QStringView(stored).mid(first_nine + 1, nine - first_nine - 1));
            if (!factor)
                continue;
            const QStringView rest = QStringView(stored).mid(nine + 1);
            for (const auto &[choice, base] : choices) {
                // The first letter alone rules out nearly every choice.
                if (rest.size() < choice.size() || rest.front() != choice.front() ||
                    !std::equal(choice.begin(), choice.end(), rest.begin()))
                    continue;
                const qsizetype end = nine + 1 + choice.size();
                if (end == stored.size() || word_at(end).category) {
                    found.end = end;
                    found.factor = std::move(factor);
                    found.base = &base;
                    break;
                }
                if (before_garbage.end < 0)
                    before_garbage = Reading{end, factor, &base};
            }
            if (found.end >= 0)
                break;
        }
        if (found.end < 0)
            found = std::move(before_garbage);
        if (found.end < 0 || name_length == 0)
            break;
        take(CustomUnit{*category, QString(stored.constData() + name_start, name_length),
                        std::move(*found.factor), *found.base},
             position, found.end - position);
        position = found.end;
    }
    return position;
}

// A record takes some twenty characters: room for them all, made once.
std::size_t records_room(const QString &stored) {
    return std::size_t(stored.size() / 16);
}

} // namespace

CustomRecords read_custom_records(const QString &stored) {
    CustomRecords result;
    result.records.reserve(records_room(stored));
    const qsizetype rest =
        read_records(stored, [&](CustomUnit &&unit, qsizetype start, qsizetype length) {
            result.records.push_back({std::move(unit), start, length});
        });
    result.unreadable_rest = stored.mid(rest);
    return result;
}

std::vector<CustomUnit> read_custom_units(const QString &stored) {
    // Straight into the list: no record list in between.
    std::vector<CustomUnit> units;
    units.reserve(records_room(stored));
    read_records(stored, [&](CustomUnit &&unit, qsizetype, qsizetype) {
        if (std::find(std::begin(storable), std::end(storable), unit.category) !=
            std::end(storable))
            units.push_back(std::move(unit));
    });
    return units;
}

QString custom_record(Category category, const QString &name, const QString &factor,
                      const QString &base_choice) {
    return QLatin1String(category_row(category).word) + name + QLatin1Char('9') + factor +
           QLatin1Char('9') + base_choice;
}

QString with_record(const QString &stored, const QString &record) {
    return stored == QLatin1String(no_custom_units) ? record : stored + record;
}

QString without_unit(const QString &stored, Category category, const QString &name, int &removed) {
    removed = 0;
    const CustomRecords read = read_custom_records(stored);
    QString kept;
    for (const CustomRecord &record : read.records) {
        if (record.unit.category == category && record.unit.name == name)
            ++removed;
        else
            kept += stored.mid(record.start, record.length);
    }
    // What could not be read is left as it was.
    kept += read.unreadable_rest;
    return kept.isEmpty() ? QString::fromLatin1(no_custom_units) : kept;
}

} // namespace units
