#!/bin/sh
# Whole-program start-up: process start until the main window has been shown (offscreen), for
# Velmora and for the bare-window floor, as medians of many runs, side by side with their ratio.
# Usage: bench/startup.sh <build directory> [runs [other build directories...]]
# Give the build of an earlier commit as another directory to compare the two in one run.
set -eu
build=$1
runs=${2:-40}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/Peltrova" "$work/run"
# A later run with the first-run defaults, whose last update check was today.
printf '[velmora]\nfirst_time=false\ntwo_way_check=false\ninstallation_date=%s\n' \
    "$(LC_ALL=C date '+%a %b %-d %Y')" >"$work/config/Peltrova/velmora.conf"
cd "$work/run"
export XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/none" QT_QPA_PLATFORM=offscreen

median_ms() {
    program=$1
    "$program" # warm the file cache
    i=0
    while [ "$i" -lt "$runs" ]; do
        start=$(date +%s%N)
        "$program"
        end=$(date +%s%N)
        echo $(((end - start) / 1000))
        i=$((i + 1))
    done | sort -n | awk '{ t[NR] = $1 } END { printf "%.1f", t[int((NR + 1) / 2)] / 1000 }'
}

# Peak resident memory of one start, in MiB (median), when GNU time is there.
median_peak_mib() {
    program=$1
    [ -x /usr/bin/time ] || { echo "n/a"; return; }
    i=0
    while [ "$i" -lt 15 ]; do
        /usr/bin/time -f '%M' "$program" 2>&1 >/dev/null | tail -n 1
        i=$((i + 1))
    done | sort -n | awk '{ t[NR] = $1 } END { printf "%.1f", t[int((NR + 1) / 2)] / 1024 }'
}

# Each build given: Velmora and its bare-window floor, measured one after the other in this run.
shift 2 2>/dev/null || shift 1
for dir in "$build" "$@"; do
    velmora_ms=$(median_ms "$dir/bench/startup_velmora")
    bare_ms=$(median_ms "$dir/bench/startup_bare_window")
    velmora_mib=$(median_peak_mib "$dir/bench/startup_velmora")
    bare_mib=$(median_peak_mib "$dir/bench/startup_bare_window")
    echo "$dir: start-up median over $runs runs (ms): velmora $velmora_ms  bare window $bare_ms" \
        " ratio $(echo "$velmora_ms $bare_ms" | awk '{ printf "%.2f", $1 / $2 }')" \
        " peak memory (MiB): velmora $velmora_mib  bare window $bare_mib"
done
