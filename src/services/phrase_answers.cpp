#include "phrase_answers.h"

#include "custom_unit_records.h"
#include "options.h"
#include "text_conversion.h"

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <cstdlib>

namespace phrase_answers {

namespace {

void write_line(std::FILE *file, const QString &text) {
    // A failed write is seen by the caller in the stream's error state.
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

Copied convert_text(std::FILE *in, std::FILE *out, QString &reason) {
    // Converted a part at a time, each ending at a line end (or at a blank in a line longer than
    // most_held), so that memory stays the same whatever the input's size and each part is
    // written as soon as it is read.
    constexpr qsizetype most_held = 1024 * 1024;
    const units::TextConverter converter;
    QByteArray held;
    QByteArray output;
    char block[65536];
    bool at_end = false;
    while (!at_end) {
        const std::size_t read = std::fread(block, 1, sizeof block, in);
        held.append(block, qsizetype(read));
        if (read < sizeof block) {
            if (std::ferror(in)) {
                reason = QString::fromLocal8Bit(std::strerror(errno));
                return Copied::input_failed;
            }
            at_end = true;
        }
        qsizetype cut = held.size();
        if (!at_end) {
            cut = std::max(held.lastIndexOf('\n'), held.lastIndexOf('\r')) + 1;
            if (cut == 0 && held.size() >= most_held)
                cut = std::max(held.lastIndexOf(' '), held.lastIndexOf('\t')) + 1;
            if (cut == 0 && held.size() >= most_held)
                cut = held.size();
            if (cut == 0)
                continue;
        }
        output.clear();
        // A byte-order mark stays where it is (the decoder would drop it): text is decoded up
        // to the next one only, looked for once per mark, not once per byte.
        static constexpr char byte_order_mark[] = "\xef\xbb\xbf";
        qsizetype next_mark = held.indexOf(byte_order_mark);
        qsizetype at = 0;
        while (at < cut) {
            if (next_mark >= 0 && next_mark < at)
                next_mark = held.indexOf(byte_order_mark, at);
            if (next_mark == at) {
                output.append(byte_order_mark, 3);
                at += 3;
                continue;
            }
            qsizetype valid = valid_utf8(held.constData() + at, cut - at);
            if (next_mark > at && next_mark < at + valid)
                valid = next_mark - at;
            if (valid > 0) {
                output += converter.convert(QString::fromUtf8(held.constData() + at, valid))
                              .text.toUtf8();
                at += valid;
            } else {
                output += held[at++];
            }
        }
        held.remove(0, cut);
        if (std::fwrite(output.constData(), 1, std::size_t(output.size()), out) !=
                std::size_t(output.size()) ||
            std::fflush(out) != 0) {
            reason = QString::fromLocal8Bit(std::strerror(errno));
            return Copied::output_failed;
        }
    }
    return Copied::whole;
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
    // A line ends at LF, CR LF or CR alone. One longer than any phrase is kept only as far as
    // needed to tell it is too long.
    constexpr qsizetype most_kept = 4 * units::longest_phrase + 4;
    bool all_answered = true;
    long long number = 0;
    QByteArray line;
    bool too_long = false;
    const auto answer_line = [&]() -> bool {
        ++number;
        const QString phrase = QString::fromUtf8(line);
        line.clear();
        too_long = false;
        // A blank line is no question: it is passed over.
        if (phrase.trimmed().isEmpty())
            return true;
        const QString prefix = QStringLiteral("velmora: line %1: ").arg(number);
        all_answered = answer(reader, phrase, out, errors, prefix) && all_answered;
        // Each answer as soon as it is known: a script may wait for it before asking the next.
        return std::fflush(out) == 0;
    };
    bool after_cr = false;
    for (int c; (c = std::getc(in)) != EOF;) {
        if (c == '\n' && after_cr) {
            after_cr = false;
            continue;
        }
        after_cr = c == '\r';
        if (c == '\n' || c == '\r') {
            if (!answer_line())
                return false;
        } else if (line.size() < most_kept) {
            line += char(c);
        } else {
            too_long = true;
        }
    }
    if ((!line.isEmpty() || too_long) && !answer_line())
        return false;
    return all_answered;
}

} // namespace phrase_answers
