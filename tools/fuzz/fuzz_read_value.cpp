// libFuzzer target for the value reader: nothing crashes, every value read is finite, and a value
// read is read the same once written out as the program writes answers.
//
//   clang++ -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fPIC -Isrc/units \
//       tools/fuzz/fuzz_read_value.cpp src/units/value_entry.cpp src/units/exact.cpp \
//       src/units/exact_sum.cpp src/units/answer_text.cpp \
//       $(pkg-config --cflags --libs Qt6Core gmpxx gmp) -o fuzz_read_value
//   ./fuzz_read_value -runs=3000000

#include "value_entry.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const bool once = [] {
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        return true;
    }();
    (void)once;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const units::ValueReading reading = units::read_value(text);
    if (!reading.value)
        return 0;
    if (!std::isfinite(*reading.value))
        std::abort();
    const std::optional<double> again =
        units::read_value(units::fixed_point_text(*reading.value, 8)).value;
    if (!again || *again != units::rounded_value(*reading.value, 8))
        std::abort();
    return 0;
}
