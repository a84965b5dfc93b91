#!/bin/sh
# Starts the built program with a fresh settings store and working directory, on a real X display
# when xvfb-run is there (offscreen otherwise), once on a first run and once on a later run. Each
# time it must come up (its event loop writes the settings store) and still be running when it is
# then stopped. The later run speaks German; a language Velmora does not know is refused. velmora
# becomes the window program in its own process: no second process is left behind it.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Waits up to 30 s for a condition, checking every 0.05 s.
wait_for() {
    tries=600
    while [ "$tries" -gt 0 ]; do
        if eval "$1"; then
            return 0
        fi
        sleep 0.05
        tries=$((tries - 1))
    done
    return 1
}

run_once() {
    label=$1
    shift
    mkdir -p "$work/$label/config/Peltrova" "$work/$label/run"
    store="$work/$label/config/Peltrova/velmora.conf"
    before=$(cat "$store" 2>/dev/null)
    cd "$work/$label/run" || exit 1
    # The later run's update check is due: it may only reach 127.0.0.1, through a proxy there
    # that nothing listens on, so the build's update host is never looked up.
    if command -v xvfb-run >/dev/null 2>&1; then
        XDG_CONFIG_HOME="$work/$label/config" XDG_CONFIG_DIRS="$work/$label/none" \
            http_proxy=http://127.0.0.1:9 no_proxy= \
            xvfb-run -a "$program" "$@" >"$work/$label.log" 2>&1 &
    else
        XDG_CONFIG_HOME="$work/$label/config" XDG_CONFIG_DIRS="$work/$label/none" \
            http_proxy=http://127.0.0.1:9 no_proxy= \
            QT_QPA_PLATFORM=offscreen "$program" "$@" >"$work/$label.log" 2>&1 &
    fi
    runner=$!
    # Up: the first run stores its date, a later run the date of its update check.
    if ! wait_for "[ -s '$store' ] && [ \"\$(cat '$store')\" != \"\$before\" ]"; then
        echo "velmora ($label) did not come up:" >&2
        cat "$work/$label.log" >&2
        kill "$runner" 2>/dev/null
        exit 1
    fi
    if ! kill -0 "$runner" 2>/dev/null; then
        echo "velmora ($label) ended by itself:" >&2
        cat "$work/$label.log" >&2
        exit 1
    fi
    # The program itself (xvfb-run's child, or the runner when there is no xvfb-run) is now the
    # window program.
    window=$(dirname "$(readlink -f "$program")")/velmora-window
    for process in "$runner" $(pgrep -P "$runner"); do
        if [ "$(readlink "/proc/$process/exe")" = "$window" ]; then
            became_window=yes
        fi
    done
    if [ -z "${became_window:-}" ]; then
        echo "velmora ($label) did not become $window: not among $runner and its children" >&2
        pkill -TERM -P "$runner" 2>/dev/null
        kill "$runner" 2>/dev/null
        exit 1
    fi
    became_window=""
    # Stopped as a logout would stop it. xvfb-run itself is left to end once the program has
    # gone, so that it removes its folder in /tmp.
    pkill -TERM -P "$runner" 2>/dev/null
    wait "$runner" 2>/dev/null
    true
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
run_once later --language de

"$program" --language xx >"$work/refused.log" 2>&1
status=$?
if [ "$status" -ne 2 ] || ! grep -q -- '--language takes one of de, fr, es, en' "$work/refused.log"; then
    echo "velmora --language xx ended with $status and said:" >&2
    cat "$work/refused.log" >&2
    exit 1
fi
echo "velmora came up and stayed up"
