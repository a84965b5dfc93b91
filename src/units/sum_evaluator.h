#pragma once

#include <optional>
#include <string>
#include <vector>

namespace units {

// Evaluates a sum or product already in the C locale's form (numbers, + - * / ^ and parentheses)
// through muparser. The text comes in blocks evaluated in turn, each able to go on from the one
// before through the variable `_`. Nothing when a block is not an expression muparser reads, or
// when muparser cannot be loaded.
std::optional<double> evaluate_sum_blocks(const std::vector<std::string> &blocks);

} // namespace units
