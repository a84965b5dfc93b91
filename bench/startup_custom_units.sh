#!/bin/sh
# Start-up with many custom units: the store holds N of them (distance units, 1 to 9 in the
# record's factor), and the start is timed beside the bare window (bench/startup_pairs).
# Usage: bench/startup_custom_units.sh <build directory> [units [pairs]]
set -eu
build=$(cd "$1" && pwd)
count=${2:-10000}
pairs=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/Peltrova" "$work/run" "$work/runtime"
chmod 700 "$work/runtime"
# Names of letters only (a 9 separates a record's fields): aaaa, aaab, ...
records=$(awk -v n="$count" 'BEGIN {
    for (i = 0; i < n; i++) {
        name = ""; k = i
        for (d = 0; d < 4; d++) { name = sprintf("%c", 97 + k % 26) name; k = int(k / 26) }
        printf "distance%s%s%s%s", name, "9", "2", "9Feet"
    } }')
printf '[velmora]\nfirst_time=false\ntwo_way_check=false\ninstallation_date=%s\nnew_units=%s\n' \
    "$(LC_ALL=C date '+%a %b %-d %Y')" "$records" >"$work/config/Peltrova/velmora.conf"
cd "$work/run"
export XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/none" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen
printf '%s custom units: ' "$count"
"$build/bench/startup_pairs" "$pairs" "$build/bench/startup_velmora" \
    "$build/bench/startup_bare_window"
