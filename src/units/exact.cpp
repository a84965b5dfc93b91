#include "exact.h"

#include <charconv>
#include <cmath>
#include <string>

namespace units {

std::optional<Exact> exact_decimal(std::string_view text, Magnitude *magnitude) {
    std::string digits;
    digits.reserve(text.size());
    long fraction_digits = 0;
    bool in_fraction = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            if (in_fraction)
                return std::nullopt;
            in_fraction = true;
        } else if (text[i] >= '0' && text[i] <= '9') {
            digits += text[i];
            fraction_digits += in_fraction ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits.empty())
        return std::nullopt;
    long exponent = 0;
    if (i < text.size()) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        if (i == text.size())
            return std::nullopt;
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            // Past any double either way: capped, the result is the same.
            if (exponent < 100000)
                exponent = exponent * 10 + (text[i] - '0');
        }
        if (negative)
            exponent = -exponent;
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return Exact(0);
    // The power of ten of the leading digit: a double holds 1e308 at most and nothing non-zero
    // below 4.9e-324.
    const long leading = exponent + long(digits.size() - first) - 1 - fraction_digits;
    if (leading > 308 || leading < -330) {
        if (magnitude)
            *magnitude = leading > 0 ? Magnitude::too_large : Magnitude::too_small;
        return std::nullopt;
    }
    // Nearly every text ("2", "0.3048") fits in machine words: one fraction, made in place.
    const long scale = exponent - fraction_digits;
    if (digits.size() - first <= 18 && scale >= -19 && scale <= 0) {
        unsigned long numerator = 0;
        for (std::size_t d = first; d < digits.size(); ++d)
            numerator = numerator * 10 + unsigned(digits[d] - '0');
        unsigned long denominator = 1;
        for (long d = 0; d < -scale; ++d)
            denominator *= 10;
        // Made where it is returned: each GMP number made or moved costs two allocations.
        std::optional<Exact> value(std::in_place);
        mpq_set_ui(value->get_mpq_t(), numerator, denominator);
        // A whole number over one is in lowest terms already.
        if (denominator != 1)
            mpq_canonicalize(value->get_mpq_t());
        return value;
    }
    Exact value(mpz_class(digits.substr(first), 10));
    value *= power_of_ten(exponent - fraction_digits);
    return value;
}

double to_double(const Exact &value) {
    // GMP truncates; the nearest of that double and its neighbours is the one written.
    const double truncated = mpq_get_d(value.get_mpq_t());
    if (!std::isfinite(truncated) || truncated == 0 || value == 0)
        return truncated;
    const double away = std::nextafter(truncated, value > 0 ? HUGE_VAL : -HUGE_VAL);
    if (!std::isfinite(away))
        return truncated;
    const Exact below = abs(value - Exact(truncated));
    const Exact above = abs(Exact(away) - value);
    return above < below ? away : truncated;
}

Exact exact_of_double(double value) {
    // Below the normal range a double has too few digits to have been written: its own value.
    if (!std::isnormal(value))
        return Exact(value);
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, std::fabs(value));
    const std::optional<Exact> read =
        exact_decimal(std::string_view(text, std::size_t(end.ptr - text)));
    const Exact size = read ? *read : Exact(std::fabs(value));
    return value < 0 ? Exact(-size) : size;
}

mpz_class rounded_whole(const Exact &value) {
    // floor((2|n| + d) / 2d) with the sign put back: halves go away from zero.
    const mpz_class numerator = abs(value.get_num());
    const mpz_class &denominator = value.get_den();
    mpz_class whole = (2 * numerator + denominator) / (2 * denominator);
    return sgn(value) < 0 ? mpz_class(-whole) : whole;
}

Exact power_of_ten(long power) {
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(power < 0 ? -power : power));
    if (power >= 0)
        return Exact(ten);
    Exact result(mpz_class(1), ten);
    return result;
}

} // namespace units
