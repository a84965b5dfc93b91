// Decoding each embedded picture at its first lookup.

#include "image_source_factory.h"

#include <benchmark/benchmark.h>

namespace {

// Sets the cost of a first lookup against a repeated one: decode() makes a new factory in each
// iteration, so its time includes making and destroying the factory, while cached_lookup() keeps
// one factory throughout.
void decode(benchmark::State &state, const char *name) {
    for (auto _ : state) {
        image_source_factory fresh; // nothing decoded yet
        benchmark::DoNotOptimize(fresh.image(QString::fromLatin1(name)));
    }
}

void cached_lookup(benchmark::State &state) {
    image_source_factory source;
    // Looked up once before the loop, so the first lookup's cost stays out of the time.
    source.image(QStringLiteral("english.png"));
    for (auto _ : state)
        benchmark::DoNotOptimize(source.image(QStringLiteral("english.png")));
}

} // namespace

BENCHMARK_CAPTURE(decode, arrow, "arrow.png")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decode, english, "english.png")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decode, globe, "globe.png")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decode, metric, "metric.png")->Unit(benchmark::kMicrosecond);
BENCHMARK(cached_lookup);

BENCHMARK_MAIN();
