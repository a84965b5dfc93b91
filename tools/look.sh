#!/bin/sh
# Takes a picture of the window as a person sees it: the built program under Xvfb with openbox,
# on a screen of the size given, in a language, at a font resolution. Installs Xvfb and openbox
# when missing. Usage: tools/look.sh <build folder> <out.png> [WxH] [language] [font dpi]
# Example: tools/look.sh build-test shot.png 800x600 de 144
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
out=$2
size=${3:-1280x900}
language=${4:-en}
dpi=${5:-}
missing=""
for package in xvfb openbox; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing="$missing $package"
done
if [ -n "$missing" ]; then
    as_root=""
    [ "$(id -u)" -eq 0 ] || as_root="sudo"
    # shellcheck disable=SC2086
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi
cmake --build "$build" --target velmora screenshot >/dev/null
work=$(mktemp -d)
trap 'kill $velmora $wm $server 2>/dev/null; rm -rf "$work"' EXIT
display=:$((90 + $$ % 9))
Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
server=$!
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 &
wm=$!
sleep 1
mkdir -p "$work/config/Peltrova"
printf '[velmora]\nfirst_time=false\ninstallation_date=Mon Jan 1 2024\n' \
    >"$work/config/Peltrova/velmora.conf"
(cd "$work" && env DISPLAY="$display" XDG_CONFIG_HOME="$work/config" \
    XDG_CONFIG_DIRS="$work/none" http_proxy=http://127.0.0.1:9 QT_ENABLE_HIGHDPI_SCALING=0 \
    ${dpi:+QT_FONT_DPI=$dpi} "$build/velmora" --language "$language" >/dev/null 2>&1) &
velmora=$!
sleep 6
DISPLAY=$display "$build/screenshot" "$out"
echo "$out: $size, $language${dpi:+, $dpi dpi}"
