#pragma once

// Reading typed values and writing results: plain numbers, fractions, mixed numbers and feet and
// inches in; fixed-point, scientific and feet-and-inches text out. Pure functions, no widgets.

#include "answer_text.h" // the marks feet and inches are written with, read back here
#include "exact.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace units {

// The longest text the reader takes; a longer one is refused as too long, never cut.
inline constexpr qsizetype longest_value_text = 10000;

// Why a text that looks like a value gives none, where the person can be told more than "no".
enum class ReadProblem {
    none,
    // "2.500" where the comma is the decimal mark: 2500 or 2,5? Neither is guessed.
    ambiguous_point,
    // Longer than longest_value_text.
    too_long,
    // A number, or a step of a calculation, too large for the program to hold ("1e999").
    too_large,
    // A number too small to hold that is not zero ("1e-999").
    too_small,
};

struct ValueReading {
    // The value read, exactly; empty when the text is no value, or gives no finite number.
    std::optional<Exact> exact;
    // The same as the nearest double.
    std::optional<double> value;
    // The text was read as feet and inches; the value is then in inches.
    bool feet_inches_read = false;
    ReadProblem problem = ReadProblem::none;
    // For an ambiguous point: the number as a whole number and as a decimal one, written the
    // unambiguous way ("2500" and "2,5").
    QString as_grouped, as_decimal;
};

// Whether feet and inch marks are read (only lengths are written that way).
enum class FeetInches { read, refused };

// Reads a value field's whole text, or nothing: white space at either end aside, the text must be
// a number (with the language's decimal mark and, optionally, its digit grouping: "1,000.5",
// "1.000,5", "1 000,5"), a fraction (3/4), a mixed number (1 1/2: a whole number, a space and a
// proper fraction written plainly), feet and inches (5'6", 5' 6 1/2", 5' or 6"; also with the
// primes ′ and ″) unless refused, or a sum or product of numbers with + − × ÷ * / ^ and
// parentheses ("2+3", "(1+1)/2", "2 1/2 + 1/4"), evaluated exactly. Vulgar fractions are
// fractions: "½", "1½" and "1 ½". A leading minus applies to the whole entry:
// "-1 1/2" is -1.5 and -5'6" is -66 inches. A text that can be read two ways ("1 500/600": 2.5 or
// 1 5/6; "2.500" where the comma is decimal) gives nothing. Powers are exact for whole exponents;
// any other exponent ("2^0.5") is computed in doubles, the one answer that may be inexact.
ValueReading read_value(QStringView text, FeetInches feet_inches = FeetInches::read);

// Whether a character may stand in a value read_value() reads: digits, marks, grouping blanks,
// vulgar fractions and arithmetic. A text with any other character is no value.
bool may_be_in_value(QChar c);

// The blanks that may group digits (a space, a no-break, narrow no-break or thin space).
bool is_group_blank(QChar c);
// A hyphen-minus or a typographic minus.
bool is_minus_sign(QChar c);
// ½, ¼, ⅜ and their kin.
bool is_vulgar_fraction(QChar c);

// Where a number stands in running text or in a phrase.
enum class NumberContext {
    // A phrase: sums and products as well ("2+3 ft").
    phrase,
    // Running text: numbers, fractions, mixed numbers, vulgar fractions and feet and inches, no
    // arithmetic; a point the language groups with that could also be a decimal one ("2.500" in
    // German) is read as a reader of the language reads it, as grouping.
    running_text,
};

struct ScannedValue {
    qsizetype end = 0; // after the value's last character
    ValueReading reading;
};

// The longest value read_value() reads that starts at `start` of a longer text, where the text
// around it cannot make it part of a longer number: the character after it starts no further
// digit, so "1/2/2024", "v1.2.3" and "1,5" in English give nothing. Nothing when no value
// starts there.
std::optional<ScannedValue> scan_value(QStringView text, qsizetype start, FeetInches feet_inches,
                                       NumberContext context);

} // namespace units
