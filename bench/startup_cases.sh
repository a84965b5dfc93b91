#!/bin/sh
# Start-up with a large display file and with many custom units, each paired with the bare window
# in one run (bench/startup_pairs): a data.txt of 15 kB, 1 MiB and 50 MiB restored at start
# (any box before the window answered by the probe), and 0, 1 000 and 10 000 custom units; last,
# 10 000 custom units paired against none.
# With --instructions, each case also gives the instructions callgrind counts for one start of
# each program (these repeat exactly, where paired times swing by a third on a busy machine).
# Usage: bench/startup_cases.sh <build directory> [pairs] [--instructions]
set -eu
build=$(cd "$1" && pwd)
pairs=${2:-10}
count_instructions=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/Peltrova" "$work/run" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/none" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen
today=$(LC_ALL=C date '+%a %b %-d %Y')

# The store of a later run: the display kept, and `$1` custom units (distance units named
# aaaa, aaab, ..., each 2 Feet).
store() {
    records=$(awk -v n="$1" 'BEGIN {
        for (i = 0; i < n; i++) {
            name = ""; k = i
            for (d = 0; d < 4; d++) { name = sprintf("%c", 97 + k % 26) name; k = int(k / 26) }
            printf "distance%s%s%s%s", name, "9", "2", "9Feet"
        } }')
    [ -n "$records" ] || records=none
    printf '[velmora]\nfirst_time=false\ntwo_way_check=false\nsave_contents_check=true\ninstallation_date=%s\nnew_units=%s\n' \
        "$today" "$records" >"$work/config/Peltrova/velmora.conf"
}

# A display file of about `$1` bytes of conversion lines.
display() {
    awk -v size="$1" 'BEGIN { line = "12 Kilometers = 7.46 Miles"; n = int(size / 27)
        for (i = 0; i < n; i++) print line }' >"$work/run/data.txt"
}

instructions() {
    (cd "$work/run" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1) |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

run() {
    printf '%s:\n' "$1"
    (cd "$work/run" && "$build/bench/startup_pairs" "$pairs" "$build/bench/startup_velmora" \
        "$build/bench/startup_bare_window")
    if [ "$count_instructions" = --instructions ]; then
        printf '  instructions: velmora %s, bare window %s\n' \
            "$(instructions "$build/bench/startup_velmora")" \
            "$(instructions "$build/bench/startup_bare_window")"
    fi
}

store 0
for size in 15000 1048576 52428800; do
    display "$size"
    run "data.txt of $size bytes"
done
rm -f "$work/run/data.txt"
for count in 0 1000 10000; do
    store "$count"
    run "$count custom units"
done

# The same program with 10 000 custom units against none, each start with its own store.
for count in 0 10000; do
    store "$count"
    mkdir -p "$work/config$count"
    cp -r "$work/config/Peltrova" "$work/config$count/"
    printf '#!/bin/sh\nXDG_CONFIG_HOME=%s exec %s\n' "$work/config$count" \
        "$build/bench/startup_velmora" >"$work/velmora_with_$count"
    chmod +x "$work/velmora_with_$count"
done
printf '10000 custom units against none:\n'
(cd "$work/run" && "$build/bench/startup_pairs" "$pairs" "$work/velmora_with_10000" \
    "$work/velmora_with_0")
