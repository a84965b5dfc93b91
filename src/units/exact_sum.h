#pragma once

// Sums and products in the C locale's form ("2+3*(1.5e-3-1)/4^2"), evaluated exactly.

#include "exact.h"

#include <optional>
#include <string_view>

namespace units {

// The most bits a numerator and denominator together may have at any step of a calculation. Every
// step is checked before it is computed, so that any text the reader takes is answered or refused
// in milliseconds; a typed number of the longest text has a tenth of this.
inline constexpr long most_step_bits = 1L << 18;
// The most bits the results of all steps of one calculation may have together.
inline constexpr long most_worked_bits = 1L << 22;

// Numbers, + - * / ^ and parentheses, with the usual order: powers first (right to left, their
// exponent may carry a sign), then a sign, products and sums. Powers with a whole exponent are
// exact; any other exponent ("2^0.5") is computed in doubles, the one inexact step, as is a whole
// power too large to hold exactly. Nothing for a text that is no such sum, a division by zero, a
// number past what a double holds, or a step past most_step_bits or steps past most_worked_bits
// together; the last two say so in `magnitude` when asked.
std::optional<Exact> evaluate_exactly(std::string_view expression, Magnitude *magnitude = nullptr);

} // namespace units
