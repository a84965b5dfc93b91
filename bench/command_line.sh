#!/bin/sh
# The command line: one question per process, paired with GNU units and qalc (Debian's `units`
# and `qalc`), and many questions through standard input against GNU units reading the same.
# Usage: bench/command_line.sh <build directory> [pairs [questions]]
set -eu
build=$(cd "$1" && pwd)
pairs=${2:-30}
questions=${3:-100000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The user's own settings stay out of it: a home of its own, with none.
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/none"
unset DISPLAY WAYLAND_DISPLAY
velmora="$build/velmora"

echo "One question per process:"
"$build/bench/startup_pairs" "$pairs" "$velmora 5 km in mi" "units -t 5km mi" velmora units
"$build/bench/startup_pairs" "$pairs" "$velmora 5 km in mi" "qalc -t 5km to mi" velmora qalc

echo "$questions questions through standard input:"
i=0
: >"$work/phrases"
: >"$work/units"
# A few forms over and over: symbols, names, temperatures, fractions.
while [ $i -lt 10 ]; do
    printf '5 km in mi\n72 F to C\n1.5 kg in lb\n12 in to cm\n3 gal in l\n' >>"$work/phrases"
    printf '5 km\nmi\ntempF(72)\ntempC\n1.5 kg\nlb\n12 in\ncm\n3 gal\nl\n' >>"$work/units"
    i=$((i + 1))
done
copies=$((questions / 50))
for file in phrases units; do
    : >"$work/$file.all"
    i=0
    while [ $i -lt "$copies" ]; do
        cat "$work/$file" >>"$work/$file.all"
        i=$((i + 1))
    done
done
rate() {
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    echo "$questions $start $end" | awk '{ printf "%.0f questions a second (%.2f s)\n", $1 / ($3 - $2), $3 - $2 }'
}
printf '  velmora -:  '
rate sh -c "exec '$velmora' - <'$work/phrases.all'"
printf '  GNU units:  '
rate sh -c "exec units -t <'$work/units.all'"
