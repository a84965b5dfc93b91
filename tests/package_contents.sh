#!/bin/sh
# Builds the Debian package from this build tree and checks what it holds: the program (its help
# pages are compiled in), a valid desktop entry and AppStream file, the icon, and Depends worked out from the
# libraries the program links.
set -eu
build=$1
source=$2
command -v dpkg-deb >/dev/null 2>&1 || { echo "dpkg-deb missing: no package check"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
package=$(ls "$work"/velmora_*_amd64.deb 2>/dev/null || ls "$work"/velmora_*.deb)
echo "package: $(basename "$package"), $(wc -c <"$package") bytes"

dpkg-deb -c "$package" | awk '{print $6}' | sort >"$work/contents"
for file in ./usr/bin/velmora \
    ./usr/share/applications/velmora.desktop \
    ./usr/share/icons/hicolor/256x256/apps/velmora.png \
    ./usr/share/metainfo/io.github.velmora.Velmora.metainfo.xml; do
    grep -qx "$file" "$work/contents" || { echo "missing from the package: $file"; exit 1; }
done
# Nothing a user does not need (tests, benchmarks, build tools).
if grep -v -e '/$' "$work/contents" | grep -v -x -e ./usr/bin/velmora -e './usr/share/.*' ; then
    echo "unexpected files in the package (above)"; exit 1
fi

[ "$(dpkg-deb -f "$package" Package)" = velmora ] || { echo "wrong package name"; exit 1; }
depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6network6 libsodium23; do
    echo "$depends" | grep -q "$library" || { echo "Depends lacks $library: $depends"; exit 1; }
done
# Qt's own buttons speak the user's language when Qt's translations are there.
dpkg-deb -f "$package" Recommends | grep -q qt6-translations-l10n ||
    { echo "Recommends lacks qt6-translations-l10n"; exit 1; }

dpkg-deb -x "$package" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/velmora.desktop"
grep -qx 'Exec=velmora --in-data-folder' "$work/root/usr/share/applications/velmora.desktop"
appstreamcli validate --no-net \
    "$work/root/usr/share/metainfo/io.github.velmora.Velmora.metainfo.xml"
echo "package checked"
