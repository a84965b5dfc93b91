#include "exact_sum.h"

#include <cmath>

namespace units {

namespace {

// Brackets nested deeper than this are no value: the reader's stack stays small.
constexpr int deepest_nesting = 200;
// A whole power is exact while its result needs no more bits than this.
constexpr double most_power_bits = 1 << 20;

class SumReader {
  public:
    explicit SumReader(std::string_view text) : text_(text) {}

    std::optional<Exact> whole() {
        std::optional<Exact> value = sum();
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
        while (value) {
            if (take('+')) {
                const std::optional<Exact> next = product();
                if (!next)
                    return std::nullopt;
                *value += *next;
            } else if (take('-')) {
                const std::optional<Exact> next = product();
                if (!next)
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
                if (!next)
                    return std::nullopt;
                *value *= *next;
            } else if (take('/')) {
                const std::optional<Exact> next = signed_factor();
                if (!next || *next == 0)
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
        const std::optional<Exact> exponent = signed_factor();
        if (!exponent)
            return std::nullopt;
        return raised(*base, *exponent);
    }

    static std::optional<Exact> raised(const Exact &base, const Exact &exponent) {
        if (exponent.get_den() == 1 && abs(exponent.get_num()) < 1 << 20) {
            const long whole = exponent.get_num().get_si();
            const double bits = double(mpz_sizeinbase(base.get_num_mpz_t(), 2) +
                                       mpz_sizeinbase(base.get_den_mpz_t(), 2)) *
                                double(std::labs(whole));
            if (bits <= most_power_bits) {
                if (whole < 0 && base == 0)
                    return std::nullopt;
                mpz_class numerator, denominator;
                const auto times = static_cast<unsigned long>(std::labs(whole));
                mpz_pow_ui(numerator.get_mpz_t(), base.get_num_mpz_t(), times);
                mpz_pow_ui(denominator.get_mpz_t(), base.get_den_mpz_t(), times);
                Exact result =
                    whole < 0 ? Exact(denominator, numerator) : Exact(numerator, denominator);
                result.canonicalize();
                return result;
            }
        }
        // Not a whole power, or one too large to hold exactly: in doubles.
        const double value = std::pow(to_double(base), to_double(exponent));
        if (!std::isfinite(value))
            return std::nullopt;
        return Exact(value);
    }

    std::optional<Exact> primary() {
        if (take('(')) {
            if (++depth_ > deepest_nesting)
                return std::nullopt;
            std::optional<Exact> value = sum();
            --depth_;
            if (!value || !take(')'))
                return std::nullopt;
            return value;
        }
        const std::size_t start = at_;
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
        return exact_decimal(text_.substr(start, at_ - start));
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

} // namespace

std::optional<Exact> evaluate_exactly(std::string_view expression) {
    return SumReader(expression).whole();
}

} // namespace units
