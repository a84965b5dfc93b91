#include "phrase_answers.h"

#include "custom_unit_records.h"
#include "options.h"
#include "text_conversion.h"

#include <cerrno>
#include <cstring>

#include <cstdlib>

namespace phrase_answers {

namespace {

void write_line(std::FILE *file, const QString &text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file);
    std::fputc('\n', file);
}

// The length of the valid UTF-8 at the start of `bytes` (whole sequences only).
qsizetype valid_utf8(const char *bytes, qsizetype size) {
    qsizetype i = 0;
    while (i < size) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xe  ? 3
                     : (lead >> 3) == 0x1e ? 4
                                           : 0;
        if (length == 0 || i + length > size)
            return i;
        char32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xc0) != 0x80)
                return i;
            code = (code << 6) | (next & 0x3f);
        }
        // Overlong forms, surrogates and code points past Unicode are no UTF-8.
        static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
            return i;
        i += length;
    }
    return i;
}

} // namespace

bool convert_text(std::FILE *in, std::FILE *out, QString &reason) {
    QByteArray input;
    char block[65536];
    for (;;) {
        const std::size_t read = std::fread(block, 1, sizeof block, in);
        input.append(block, qsizetype(read));
        if (read < sizeof block)
            break;
    }
    if (std::ferror(in)) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const units::TextConverter converter;
    QByteArray output;
    output.reserve(input.size() + input.size() / 8);
    qsizetype at = 0;
    while (at < input.size()) {
        const qsizetype valid = valid_utf8(input.constData() + at, input.size() - at);
        if (valid > 0) {
            output +=
                converter.convert(QString::fromUtf8(input.constData() + at, valid)).text.toUtf8();
            at += valid;
        } else {
            output += input[at++];
        }
    }
    if (std::fwrite(output.constData(), 1, std::size_t(output.size()), out) !=
            std::size_t(output.size()) ||
        std::fflush(out) != 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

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
            if (stored.unit_visible(*row))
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
