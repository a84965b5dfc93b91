#!/bin/sh
# Whole-program start-up: process start until the main window has been shown (offscreen), for
# Velmora and for the bare-window floor (a window with the same 55 kinds of widgets), run in
# interleaved pairs so that both meet the same machine. Reports the median wall time, CPU time
# (user + system) and peak resident memory of each, and their ratios (bench/startup_pairs).
# Usage: bench/startup.sh [--cold] <build directory> [pairs [other build directories...]]
# --cold empties the file cache before every start (as root), for a start from the disk.
# Give the build of an earlier commit as another directory to compare the two in one run.
set -eu
cold=""
if [ "${1:-}" = --cold ]; then
    cold=--cold
    shift
fi
build=$(cd "$1" && pwd)
pairs=${2:-20}
shift 2 2>/dev/null || shift 1
others=""
for dir in "$@"; do
    others="$others $(cd "$dir" && pwd)"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/Peltrova" "$work/run" "$work/runtime"
chmod 700 "$work/runtime"
# A later run with the first-run defaults, whose last update check was today.
printf '[velmora]\nfirst_time=false\ntwo_way_check=false\ninstallation_date=%s\n' \
    "$(LC_ALL=C date '+%a %b %-d %Y')" >"$work/config/Peltrova/velmora.conf"
cd "$work/run"
export XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/none" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen

for dir in "$build" $others; do
    printf '%s: ' "$dir"
    "$build/bench/startup_pairs" $cold "$pairs" "$dir/bench/startup_velmora" \
        "$dir/bench/startup_bare_window"
done
