#!/bin/sh
# Installs what is missing, builds Velmora and opens it. The program works in
# ${XDG_DATA_HOME:-~/.local/share}/velmora: the help page lies there and data.txt is written there.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF \
    -DVELMORA_BUILD_BENCHMARKS=OFF
cmake --build "$root/build" --parallel "$(nproc)" --target velmora
work="${XDG_DATA_HOME:-$HOME/.local/share}/velmora"
mkdir -p "$work"
cp "$root"/resources/Velmora*.html "$root/resources/velmora-help.css" "$work/"
cd "$work"
exec "$root/build/velmora"
