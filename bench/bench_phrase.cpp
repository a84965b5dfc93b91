// Reading and answering phrases in the process, without the program's start.

#include "phrase.h"
#include "text_conversion.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// Times phrase reading apart from building the reader. phrase() makes its reader and its QString
// before the loop, so only read() counts; reader_made() builds a new reader in each iteration and
// so shows that cost alone. whole_text() runs one converter over texts of growing length.
void phrase(benchmark::State &state, const char *text) {
    const units::PhraseReader reader{units::PhraseOptions{}};
    const QString phrase = QString::fromUtf8(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.read(phrase));
    state.SetItemsProcessed(state.iterations());
}

void reader_made(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(units::PhraseReader(units::PhraseOptions{}));
}

// A recipe over and over, to the length asked for (bytes of UTF-8).
void whole_text(benchmark::State &state) {
    const QString recipe = QString::fromUtf8(
        "Bake at 350\u00b0F. Mix 2 cups flour and 1 1/2 tsp salt in a 9 inch pan, then walk 5 km "
        "while it rests for 25 minutes; a 2 in 1 tool helps.\n");
    QString text;
    // Whole recipes are appended, so the text may pass the length asked for by less than one
    // recipe. The degree sign is one QChar but two bytes here.
    while (text.toUtf8().size() < state.range(0))
        text += recipe;
    const units::TextConverter converter;
    for (auto _ : state)
        benchmark::DoNotOptimize(converter.convert(text));
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

} // namespace

// Runs at 16 KiB, 64 KiB, 256 KiB and 1 MiB; Complexity() fits a growth curve to the times, using
// the N set in whole_text().
BENCHMARK(whole_text)
    ->RangeMultiplier(4)
    ->Range(16 << 10, 1 << 20)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(phrase, symbols, "5 km in mi");
BENCHMARK_CAPTURE(phrase, names, "5 kilometres to miles");
BENCHMARK_CAPTURE(phrase, temperature, "72 F to C");
BENCHMARK_CAPTURE(phrase, mixed_number, "1 1/2 cups to ml");
BENCHMARK_CAPTURE(phrase, misspelt, "5 kilometrs in mi");
BENCHMARK_CAPTURE(phrase, every_unit, "5 km");
BENCHMARK(reader_made);

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
