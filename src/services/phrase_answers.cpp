#include "phrase_answers.h"

#include "custom_unit_records.h"
#include "options.h"

#include <cstdlib>

namespace phrase_answers {

namespace {

void write_line(std::FILE *file, const QString &text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file);
    std::fputc('\n', file);
}

} // namespace

units::PhraseOptions from_settings(std::optional<int> precision) {
    const options stored;
    units::PhraseOptions phrase;
    phrase.panel.precision = precision.value_or(stored.precision().value_or(2));
    phrase.panel.feet_and_inches = stored.feet_and_inches();
    phrase.panel.inch_denominator = phrase.panel.feet_and_inches ? stored.inch_denominator() : 0;
    phrase.custom_units = units::read_custom_units(stored.custom_unit_records());
    for (const units::CategoryRow &category : units::category_table()) {
        QStringList &listed = phrase.listed_units[std::size_t(category.category)];
        for (const units::UnitRow *row : units::units_in_shown_order(category.category)) {
            if (stored.unit_shown(*row).value_or(options::shown_at_first_run(*row)))
                listed << units::unit_name(*row);
        }
        for (const units::CustomUnit &custom : phrase.custom_units) {
            if (custom.category == category.category)
                listed << custom.name;
        }
    }
    return phrase;
}

bool answer(const units::PhraseReader &reader, QStringView phrase, std::FILE *out,
            std::FILE *errors, const QString &prefix) {
    const units::PhraseAnswer answer = reader.read(phrase);
    if (!answer.answered()) {
        write_line(errors, prefix + answer.message);
        return false;
    }
    for (const units::PhraseLine &line : answer.lines)
        write_line(out, line.line);
    return true;
}

bool answer_lines(const units::PhraseReader &reader, std::FILE *in, std::FILE *out,
                  std::FILE *errors) {
    bool all_answered = true;
    char *buffer = nullptr;
    std::size_t capacity = 0;
    long long number = 0;
    for (;;) {
        const ssize_t length = ::getline(&buffer, &capacity, in);
        if (length < 0)
            break;
        ++number;
        QString phrase = QString::fromUtf8(buffer, qsizetype(length));
        // A blank line is no question: it is passed over.
        if (phrase.trimmed().isEmpty())
            continue;
        const QString prefix = QStringLiteral("velmora: line %1: ").arg(number);
        all_answered = answer(reader, phrase, out, errors, prefix) && all_answered;
        // Each answer as soon as it is known: a script may wait for it before asking the next.
        std::fflush(out);
    }
    std::free(buffer);
    return all_answered;
}

} // namespace phrase_answers
