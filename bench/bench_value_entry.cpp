// Reading typed values: each input form.

#include "value_entry.h"

#include "custom_unit_records.h"

#include <benchmark/benchmark.h>

namespace {

void read(benchmark::State &state, const char16_t *text) {
    const QString typed = QString::fromUtf16(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(units::read_value(typed));
}

void format(benchmark::State &state) {
    double value = 3.10685596118667;
    for (auto _ : state) {
        benchmark::DoNotOptimize(units::fixed_point_text(value, 2));
        value += 1e-9;
    }
}

// Custom-unit records with a factor of n nines: reading grows with n only linearly.
void custom_records_long_factor(benchmark::State &state) {
    const QString stored = QStringLiteral("areaFoo929AcresareaBig90.") +
                           QString(int(state.range(0)), QLatin1Char('9')) +
                           QStringLiteral("9Acres");
    for (auto _ : state)
        benchmark::DoNotOptimize(units::read_custom_records(stored));
    state.SetComplexityN(state.range(0));
}

// A sum of n characters ("1+1+...+1"), up to the longest text the reader takes: the cost grows
// with n, not n squared.
void long_sum(benchmark::State &state) {
    QString sum = QStringLiteral("1");
    while (sum.size() < state.range(0) - 1)
        sum += QStringLiteral("+1");
    for (auto _ : state)
        benchmark::DoNotOptimize(units::read_value(sum));
    state.SetComplexityN(sum.size());
}

} // namespace

BENCHMARK(long_sum)->RangeMultiplier(10)->Range(10, units::longest_value_text)->Complexity();
BENCHMARK(custom_records_long_factor)->Range(1000, 32000)->Complexity();
BENCHMARK_CAPTURE(read, plain_number, u"5");
BENCHMARK_CAPTURE(read, decimal_exponent, u"1.2345e3");
BENCHMARK_CAPTURE(read, trailing_text, u"12abc");
BENCHMARK_CAPTURE(read, fraction, u"3/4");
BENCHMARK_CAPTURE(read, mixed_number, u"1 1/2");
BENCHMARK_CAPTURE(read, feet_and_inches, u"5'6\"");
BENCHMARK_CAPTURE(read, negative_mixed_number, u"-12 3/8");
BENCHMARK_CAPTURE(read, sum, u"2+3");
BENCHMARK_CAPTURE(read, grouped_number, u"1,234,567.5");
BENCHMARK(format);

BENCHMARK_MAIN();
