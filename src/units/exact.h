#pragma once

// Exact numbers: what a person types is a decimal or a fraction and every unit is defined
// exactly, so every answer is a rational number, held here as GMP's mpq_class and rounded only
// when written.

#include <gmpxx.h>

#include <numeric>
#include <optional>
#include <string_view>

namespace units {

using Exact = mpq_class;

// A ratio known when the program is built, for the catalogue's sizes: 0.3048_exact, 660 * foot.
// Kept reduced, so that the products of the catalogue's definitions stay within 64 bits.
struct Ratio {
    long long numerator = 0;
    long long denominator = 1;

    constexpr Ratio() = default;
    constexpr Ratio(long long whole) : numerator(whole) {}
    constexpr Ratio(long long n, long long d) : numerator(n), denominator(d) {
        const long long common = std::gcd(numerator, denominator);
        if (common > 1) {
            numerator /= common;
            denominator /= common;
        }
    }
    friend constexpr Ratio operator*(Ratio a, Ratio b) {
        // Cross-reduced first: 3048/10000 squared never needs more than its own digits.
        const Ratio left(a.numerator, b.denominator), right(b.numerator, a.denominator);
        return Ratio(left.numerator * right.numerator, left.denominator * right.denominator);
    }
    friend constexpr Ratio operator/(Ratio a, Ratio b) {
        return a * Ratio(b.denominator, b.numerator);
    }
};

// A decimal literal read exactly: 0.3048_exact, 64.79891e-6_exact.
constexpr Ratio operator""_exact(const char *literal) {
    long long digits = 0;
    long long scale = 1;
    bool fraction = false;
    const char *c = literal;
    for (; *c && *c != 'e' && *c != 'E'; ++c) {
        if (*c == '.') {
            fraction = true;
            continue;
        }
        digits = digits * 10 + (*c - '0');
        if (fraction)
            scale *= 10;
    }
    if (*c) {
        ++c;
        const bool negative = *c == '-';
        if (*c == '-' || *c == '+')
            ++c;
        int power = 0;
        for (; *c; ++c)
            power = power * 10 + (*c - '0');
        for (int i = 0; i < power; ++i) {
            if (negative)
                scale *= 10;
            else
                digits *= 10;
        }
    }
    return Ratio(digits, scale);
}

inline Exact exact(const Ratio &ratio) {
    // long is 64 bits here, as the ratios need.
    static_assert(sizeof(long) == sizeof(long long));
    Exact value(static_cast<long>(ratio.numerator), static_cast<long>(ratio.denominator));
    value.canonicalize();
    return value;
}

// Where a number that is written right lies against what the program holds: a double's range,
// about 1e308 either way; a calculation whose step would grow past what is quick to compute is too
// large as well.
enum class Magnitude { within, too_large, too_small };

// A number in the C locale's form ("12.5", "1.5e-3", "7"), read exactly. Powers of ten past what a
// double holds give nothing, and say which way in `magnitude` when asked.
std::optional<Exact> exact_decimal(std::string_view digits, Magnitude *magnitude = nullptr);

// The nearest double, infinite past the largest.
double to_double(const Exact &value);

// A finite double as the decimal it was written as: the shortest decimal that reads back as it
// (273.15, not the binary fraction nearest to it), so that -273.15 °C is exactly 0 K.
Exact exact_of_double(double value);

// The value rounded to a whole number, halves away from zero (0.5 → 1, −2.5 → −3).
mpz_class rounded_whole(const Exact &value);

// 10 to the power (negative powers too).
Exact power_of_ten(long power);

} // namespace units
