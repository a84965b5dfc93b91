#!/bin/sh
# Whole-program start-up on a real X server (a private Xvfb), from the process's start to its
# first mapped window: the build installed into a temporary folder, its programs started as the
# desktop menu and a command line start them, each paired with the bare window (the same 55
# widgets), and 10 000 custom units against none (bench/bench_first_window.cpp says how it
# measures). Medians of the repetitions; cpu_ratio and peak_ratio are against the floor.
# Usage: bench/startup.sh <build directory> [Google Benchmark flags...]
set -eu
build=$(cd "$1" && pwd)
shift
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
window=$(find "$prefix" -type f -name velmora-window)
"$build/bench/bench_first_window" "$prefix/bin/velmora" "$window" \
    "$build/bench/startup_bare_window" --benchmark_report_aggregates_only=true "$@"
