// Reading and answering phrases in the process, without the program's start.

#include "phrase.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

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

} // namespace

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
