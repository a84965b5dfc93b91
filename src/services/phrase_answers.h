#pragma once

// Answers to phrases asked outside the window (the command line, the desktop's search), with the
// user's own settings: precision, feet and inches, custom units and visible units. Reads the
// settings and writes nothing.

#include "phrase.h"

#include <cstdio>
#include <optional>

namespace phrase_answers {

// The phrase options as the user's settings give them: the saved precision (else 2, or
// `precision` when given), the feet-and-inches options, the custom units, and each category's
// visible units in the order the lists show them.
units::PhraseOptions from_settings(std::optional<int> precision = std::nullopt);

// Answers one phrase: its lines on `out`, or why not on `errors` (after `prefix`). Whether it
// was answered.
bool answer(const units::PhraseReader &reader, QStringView phrase, std::FILE *out,
            std::FILE *errors, const QString &prefix);

// Answers a phrase a line from `in` until its end (lines end in LF, CR LF or CR); an unreadable
// line is told on `errors` with its number and the rest still answered. Whether every line was
// answered; a failed write ends it (`out` then has its error state set).
bool answer_lines(const units::PhraseReader &reader, std::FILE *in, std::FILE *out,
                  std::FILE *errors);

// Copies `in` to `out` with every quantity's conversion added after it (text_conversion.h), a line
// at a time as it is read, so that memory stays flat; bytes that are no UTF-8 and a byte-order
// mark are copied as they are. Whether everything was read and written; `reason` says why not.
enum class Copied { whole, input_failed, output_failed };
Copied convert_text(std::FILE *in, std::FILE *out, QString &reason);

} // namespace phrase_answers
