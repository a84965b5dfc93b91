#!/bin/sh
# Installs what is missing, builds Velmora and runs the whole test suite: once in a normal build,
# once with AddressSanitizer and UndefinedBehaviorSanitizer, and last the Debian package check,
# which builds the package the Debian way and reports on its own line.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
jobs=$(nproc)
started=$(date +%s)

cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_BUILD_BENCHMARKS=OFF
cmake --build "$root/build-test" --parallel "$jobs"
ctest --test-dir "$root/build-test" --output-on-failure --parallel "$jobs" -E '^package_contents$'

cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON \
    -DVELMORA_BUILD_BENCHMARKS=OFF
cmake --build "$root/build-sanitize" --parallel "$jobs"
ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$jobs"

echo "Tests passed in both builds after $(($(date +%s) - started)) s; now the Debian package check:"
package_started=$(date +%s)
ctest --test-dir "$root/build-test" --output-on-failure -R '^package_contents$'
echo "Package check passed in $(($(date +%s) - package_started)) s;" \
    "all done in $(($(date +%s) - started)) s."
