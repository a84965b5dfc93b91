#!/bin/sh
# Starts the built program with a fresh settings store and working directory, on a real X display
# when xvfb-run is there (offscreen otherwise), once on a first run and once on a later run. It must
# still be running when it is stopped a few seconds later.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_once() {
    label=$1
    mkdir -p "$work/$label/config" "$work/$label/run"
    cd "$work/$label/run" || exit 1
    if command -v xvfb-run >/dev/null 2>&1; then
        XDG_CONFIG_HOME="$work/$label/config" XDG_CONFIG_DIRS="$work/$label/none" \
            xvfb-run -a timeout -s TERM 4 "$program" >"$work/$label.log" 2>&1
    else
        XDG_CONFIG_HOME="$work/$label/config" XDG_CONFIG_DIRS="$work/$label/none" \
            QT_QPA_PLATFORM=offscreen timeout -s TERM 4 "$program" >"$work/$label.log" 2>&1
    fi
    status=$?
    # 124: still running when the time was up, as it should be.
    if [ "$status" -ne 124 ]; then
        echo "velmora ($label) ended by itself with status $status:" >&2
        cat "$work/$label.log" >&2
        exit 1
    fi
}

run_once first
# Stopped at its first-run question, the program has not stored that the first run is over.
if grep -q '^first_time=false' "$work/first/config/Peltrova/velmora.conf" 2>/dev/null; then
    echo "a first start stopped at its question stored first_time=false" >&2
    exit 1
fi
mkdir -p "$work/later/config/Peltrova"
printf '[velmora]\nfirst_time=false\ntwo_way_check=false\ninstallation_date=Mon Jan 1 2024\n' \
    >"$work/later/config/Peltrova/velmora.conf"
run_once later
echo "velmora came up and stayed up"
