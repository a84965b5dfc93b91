/*
 * Evaluates arithmetic text in rational numbers while reading it, without building a tree first.
 * Control descends from sums through products, signs and powers to a number or a bracket, and a
 * bracket starts again at the sum, so the order of the calls gives the precedence. The methods
 * share one position in the text, and an empty result passes straight up as a refusal. A reader
 * serves one expression, since its position and its count of work are not reset.
 */
#include "exact_sum.h"

#include <algorithm>
#include <cmath>

namespace units {

namespace {

// Brackets nested deeper than this are no value: the reader's stack stays small.
constexpr int deepest_nesting = 200;
// The bits a number's numerator and denominator need together.
long bits(const Exact &value) {
    // Zero counts as one bit, and so does the denominator of a whole number: 7 is 3 + 1 = 4 bits,
    // 3/4 is 2 + 3 = 5.
    return long(mpz_sizeinbase(value.get_num_mpz_t(), 2) +
                mpz_sizeinbase(value.get_den_mpz_t(), 2));
}

class SumReader {
  public:
    explicit SumReader(std::string_view text) : text_(text) {}

    Magnitude magnitude = Magnitude::within;

    std::optional<Exact> whole() {
        std::optional<Exact> value = sum();
        // Text left over refuses the whole expression: in "2)" and in "2 + 3" the reading stops
        // after the 2, as blanks are not skipped.
        if (!value || at_ != text_.size())
            return std::nullopt;
        return value;
    }

  private:
    bool take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    std::optional<Exact> sum() {
        std::optional<Exact> value = product();
        // Looping groups from the left: 8-3-2 is (8-3)-2 = 3.
        while (value) {
            if (take('+')) {
                const std::optional<Exact> next = product();
                if (!next || !sum_fits(*value, *next))
                    return std::nullopt;
                *value += *next;
            } else if (take('-')) {
                const std::optional<Exact> next = product();
                if (!next || !sum_fits(*value, *next))
                    return std::nullopt;
                *value -= *next;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<Exact> product() {
        std::optional<Exact> value = signed_factor();
        while (value) {
            if (take('*')) {
                const std::optional<Exact> next = signed_factor();
                if (!next || !product_fits(*value, *next))
                    return std::nullopt;
                *value *= *next;
            } else if (take('/')) {
                const std::optional<Exact> next = signed_factor();
                // Zero is refused before the division, since GMP raises a divide-by-zero error
                // instead of returning a value.
                if (!next || *next == 0 || !product_fits(*value, *next))
                    return std::nullopt;
                *value /= *next;
            } else {
                break;
            }
        }
        return value;
    }

    // One sign at most: "--5" is no value.
    std::optional<Exact> signed_factor() {
        // The sign is applied after the power, so -2^2 is -(2^2) = -4.
        if (take('-')) {
            std::optional<Exact> value = power();
            if (value)
                *value = -*value;
            return value;
        }
        take('+');
        return power();
    }

    std::optional<Exact> power() {
        std::optional<Exact> base = primary();
        if (!base || !take('^'))
            return base;
        // The exponent comes back to power() through signed_factor(), which groups from the right
        // and allows a sign: 2^3^2 is 2^9 = 512, and 2^-1 is 1/2.
        const std::optional<Exact> exponent = signed_factor();
        if (!exponent)
            return std::nullopt;
        return raised(*base, *exponent);
    }

    // A step whose result would need more than most_step_bits is refused before it is computed:
    // the result of a product or quotient needs at most the operands' bits together, that of a
    // sum one more than its cross products and their common denominator.
    bool product_fits(const Exact &a, const Exact &b) { return fits(bits(a) + bits(b)); }
    // For 1/2 + 1/3 the bound is 3 + 3 + 1 + 2 = 9 bits, while the result 5/6 takes 6.
    bool sum_fits(const Exact &a, const Exact &b) {
        const long a_den = long(mpz_sizeinbase(a.get_den_mpz_t(), 2));
        const long b_den = long(mpz_sizeinbase(b.get_den_mpz_t(), 2));
        return fits(bits(a) + bits(b) + 1 + std::max(a_den, b_den));
    }
    // Many steps that each fit still add up: their results together are bounded too.
    bool fits(long step_bits) {
        // Adds up the bounds, not the sizes of the results.
        worked_bits_ += step_bits;
        if (step_bits <= most_step_bits && worked_bits_ <= most_worked_bits)
            return true;
        magnitude = Magnitude::too_large;
        return false;
    }

    std::optional<Exact> raised(const Exact &base, const Exact &exponent) {
        // The limit on the exponent also keeps get_si() within a long.
        if (exponent.get_den() == 1 && abs(exponent.get_num()) < most_step_bits) {
            const long whole = exponent.get_num().get_si();
            // n^k needs at most k times the bits of n, a denominator of 1 none.
            const double power_bits =
                double(std::labs(whole)) * double(base.get_den() == 1
                                                      ? mpz_sizeinbase(base.get_num_mpz_t(), 2)
                                                      : bits(base)) +
                1;
            // The size is tested before fits() is called, so that an oversized power goes on to
            // doubles without being marked too large. 2^10 counts as 10 * 2 + 1 = 21 bits.
            if (power_bits <= double(most_step_bits) && fits(long(power_bits))) {
                if (whole < 0 && base == 0)
                    return std::nullopt;
                mpz_class numerator, denominator;
                const auto times = static_cast<unsigned long>(std::labs(whole));
                mpz_pow_ui(numerator.get_mpz_t(), base.get_num_mpz_t(), times);
                mpz_pow_ui(denominator.get_mpz_t(), base.get_den_mpz_t(), times);
                // A negative power swaps the two parts, which can leave the sign below: (-2)^-3
                // gives 1/-8, and canonicalize() makes it -1/8.
                Exact result =
                    whole < 0 ? Exact(denominator, numerator) : Exact(numerator, denominator);
                result.canonicalize();
                return result;
            }
        }
        // Not a whole power, or one too large to hold exactly: in doubles.
        const double value = std::pow(to_double(base), to_double(exponent));
        if (!std::isfinite(value)) {
            if (!std::isnan(value))
                magnitude = Magnitude::too_large;
            return std::nullopt;
        }
        // Takes the double's binary value as it is, so later steps work exactly on an already
        // rounded number.
        return Exact(value);
    }

    std::optional<Exact> primary() {
        if (take('(')) {
            // Counts the brackets open at once, not those in the whole text: "(1)+(2)" never goes
            // past 1.
            if (++depth_ > deepest_nesting)
                return std::nullopt;
            std::optional<Exact> value = sum();
            --depth_;
            if (!value || !take(')'))
                return std::nullopt;
            return value;
        }
        const std::size_t start = at_;
        // Only cuts out a run of digits and points; whether the run is a number is left to
        // exact_decimal().
        while (at_ < text_.size() &&
               ((text_[at_] >= '0' && text_[at_] <= '9') || text_[at_] == '.'))
            ++at_;
        if (at_ == start)
            return std::nullopt;
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-'))
                ++at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
                ++at_;
        }
        return exact_decimal(text_.substr(start, at_ - start), &magnitude);
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int depth_ = 0;
    long worked_bits_ = 0;
};

} // namespace

std::optional<Exact> evaluate_exactly(std::string_view expression, Magnitude *magnitude) {
    SumReader reader(expression);
    std::optional<Exact> value = reader.whole();
    if (!value && magnitude)
        *magnitude = reader.magnitude;
    return value;
}

} // namespace units
