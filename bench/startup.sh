#!/bin/sh
# Whole-program start-up: process start until the main window has been shown (offscreen), for
# Velmora and for the bare-window floor, as medians of many runs, side by side with their ratio.
# Usage: bench/startup.sh <build directory> [runs]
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

velmora_ms=$(median_ms "$build/bench/startup_velmora")
bare_ms=$(median_ms "$build/bench/startup_bare_window")
echo "start-up median over $runs runs (ms): velmora $velmora_ms  bare window $bare_ms  ratio $(echo "$velmora_ms $bare_ms" | awk '{ printf "%.2f", $1 / $2 }')"
