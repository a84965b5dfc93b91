#pragma once

// Sums and products in the C locale's form ("2+3*(1.5e-3-1)/4^2"), evaluated exactly.

#include "exact.h"

#include <optional>
#include <string_view>

namespace units {

// Numbers, + - * / ^ and parentheses, with the usual order: powers first (right to left, their
// exponent may carry a sign), then a sign, products and sums. Powers with a whole exponent are
// exact; any other exponent ("2^0.5") is computed in doubles, the one inexact step, as is a whole
// power too large to hold. Nothing for a text that is no such sum, a division by zero, or a value
// past what a double holds.
std::optional<Exact> evaluate_exactly(std::string_view expression);

} // namespace units
