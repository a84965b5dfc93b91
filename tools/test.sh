#!/bin/sh
# Installs what is missing, builds Velmora and runs the whole test suite: once in a normal build
# and once with AddressSanitizer and UndefinedBehaviorSanitizer.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
jobs=$(nproc)

cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build-test" --parallel "$jobs"
ctest --test-dir "$root/build-test" --output-on-failure --parallel "$jobs"

cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON \
    -DVELMORA_BUILD_BENCHMARKS=OFF
cmake --build "$root/build-sanitize" --parallel "$jobs"
ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$jobs"
