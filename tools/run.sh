#!/bin/sh
# Installs what is missing, builds Velmora and opens it. The program works in
# ${XDG_DATA_HOME:-~/.local/share}/velmora, where data.txt is written.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
# A window needs a graphical session: say so before anything is installed or built.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No graphical session here (neither DISPLAY nor WAYLAND_DISPLAY is set): run this" \
        "from a desktop, or on a headless machine install what that needs with tools/setup.sh" \
        "and then run: xvfb-run -a tools/run.sh (nothing is shown; a first start waits for an" \
        "answer to its question, and Ctrl+C stops it)" >&2
    exit 1
fi
"$root/tools/setup.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF \
    -DVELMORA_BUILD_BENCHMARKS=OFF
cmake --build "$root/build" --parallel "$(nproc)" --target velmora
exec "$root/build/velmora" --in-data-folder
