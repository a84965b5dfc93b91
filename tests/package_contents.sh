#!/bin/sh
# Builds the Debian package the Debian way (dpkg-buildpackage on a copy of the source) and checks
# what it holds: the programs (velmora on the PATH; the window and the search in the package's
# own folder of programs) and no loadable module; a valid desktop entry that starts the window
# program and D-Bus service files that start the search program; the AppStream file, the icons,
# the manual page, and Depends worked out from the libraries the programs link; that lintian
# finds no error or warning; and that the package, the program and the AppStream release all
# carry the project's version.
set -eu
source=$1
version=$2
command -v dpkg-buildpackage >/dev/null 2>&1 || { echo "dpkg-buildpackage missing: no package check"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The sources as they stand, without any build folder.
mkdir "$work/src"
if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
    git -C "$source" ls-files -z --cached --others --exclude-standard |
        tar -C "$source" --null -T - -cf - | tar -C "$work/src" -xf -
else
    tar -C "$source" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$work/src" -xf -
fi
# The tests are not built into the package (debian/rules), and run from tools/test.sh; nocheck
# says so to debhelper too. dh builds on one core unless told otherwise.
(cd "$work/src" &&
    DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) ||
    { tail -n 60 "$work/build.log"; exit 1; }
package="$work/velmora_${version}_amd64.deb"
[ -f "$package" ] || package=$(ls "$work"/velmora_"${version}"_*.deb | grep -v dbgsym)
ls "$work"/velmora-dbgsym_"${version}"_*.deb >/dev/null || { echo "no dbgsym package"; exit 1; }
echo "package: $(basename "$package"), $(wc -c <"$package") bytes"

dpkg-deb -c "$package" | awk '{print $6}' | sort >"$work/contents"
# The window, search and fetch programs, in a folder of the package's own, off the PATH.
window=$(grep -x '\./usr/lib[a-z]*/\(.*/\)\?velmora/velmora-window' "$work/contents" || true)
search=$(grep -x '\./usr/lib[a-z]*/\(.*/\)\?velmora/velmora-search' "$work/contents" || true)
fetch=$(grep -x '\./usr/lib[a-z]*/\(.*/\)\?velmora/velmora-fetch' "$work/contents" || true)
[ -n "$window" ] && [ -n "$search" ] && [ -n "$fetch" ] &&
    [ "$(dirname "$window")" = "$(dirname "$fetch")" ] ||
    { echo "velmora-window, velmora-search and velmora-fetch are not together in the package"; exit 1; }
for file in ./usr/bin/velmora \
    ./usr/share/dbus-1/services/io.github.velmora.Velmora.SearchProvider.service \
    ./usr/share/dbus-1/services/io.github.velmora.Velmora.Runner.service \
    ./usr/share/gnome-shell/search-providers/io.github.velmora.Velmora.search-provider.ini \
    ./usr/share/krunner/dbusplugins/io.github.velmora.Velmora.desktop \
    ./usr/share/applications/velmora.desktop \
    ./usr/share/icons/hicolor/256x256/apps/velmora.png \
    ./usr/share/icons/hicolor/scalable/apps/velmora.svg \
    ./usr/share/man/man1/velmora.1.gz \
    ./usr/share/doc/velmora/copyright ./usr/share/doc/velmora/changelog.gz \
    ./usr/share/metainfo/io.github.velmora.Velmora.metainfo.xml; do
    grep -qx "$file" "$work/contents" || { echo "missing from the package: $file"; exit 1; }
done
# Nothing a user does not need (tests, benchmarks, build tools), and no module to load.
if grep -v -e '/$' "$work/contents" | grep -v -x -e ./usr/bin/velmora -e "$window" -e "$search" -e "$fetch" \
    -e './usr/share/.*'; then
    echo "unexpected files in the package (above)"; exit 1
fi

[ "$(dpkg-deb -f "$package" Package)" = velmora ] || { echo "wrong package name"; exit 1; }
[ "$(dpkg-deb -f "$package" Version)" = "$version" ] ||
    { echo "package version $(dpkg-deb -f "$package" Version), not $version"; exit 1; }
depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6network6 libsodium23 libgmp; do
    echo "$depends" | grep -q "$library" || { echo "Depends lacks $library: $depends"; exit 1; }
done
# Qt's own buttons speak the user's language when Qt's translations are there.
dpkg-deb -f "$package" Recommends | grep -q qt6-translations-l10n ||
    { echo "Recommends lacks qt6-translations-l10n"; exit 1; }

# lintian: no error and no warning (tags that do not apply are overridden, with the reason).
lintian --info "$work"/velmora_"${version}"_*.changes >"$work/lintian.log" 2>&1 || true
if grep -E '^(E|W): ' "$work/lintian.log"; then
    echo "lintian found the errors or warnings above"; exit 1
fi

dpkg-deb -x "$package" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/velmora.desktop"
# The desktop menu starts the window program itself.
grep -qx "Exec=${window#.} --in-data-folder" "$work/root/usr/share/applications/velmora.desktop" ||
    { echo "the desktop entry does not start ${window#.}"; exit 1; }
metainfo="$work/root/usr/share/metainfo/io.github.velmora.Velmora.metainfo.xml"
appstreamcli validate --no-net "$metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || { echo "AppStream release is not $version"; exit 1; }
said=$("$work/root/usr/bin/velmora" --version)
[ "$said" = "velmora $version" ] || { echo "velmora --version said \"$said\""; exit 1; }
# The session bus starts the installed search program for the desktop's search.
for service in SearchProvider Runner; do
    grep -qx "Exec=${search#.}" \
        "$work/root/usr/share/dbus-1/services/io.github.velmora.Velmora.$service.service" ||
        { echo "the $service service file does not start ${search#.}"; exit 1; }
done
# The installed program answers on the command line, without a display.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
    "$work/root/usr/bin/velmora" 5 km in mi)
[ "$answer" = "5 Kilometers = 3.11 Miles" ] || { echo "velmora 5 km in mi said \"$answer\""; exit 1; }
# The installed velmora becomes the installed window program, in its own process, and that
# comes up: a later run whose update check is due (through a proxy on 127.0.0.1 that nothing
# listens on, so no host is looked up) notes the check in its settings.
mkdir -p "$work/home/config/Peltrova" "$work/home/run"
store="$work/home/config/Peltrova/velmora.conf"
printf '[velmora]\nfirst_time=false\ntwo_way_check=false\ninstallation_date=Mon Jan 1 2024\n' \
    >"$store"
before=$(cat "$store")
(cd "$work/home/run" && XDG_CONFIG_HOME="$work/home/config" XDG_CONFIG_DIRS="$work/home/none" \
    http_proxy=http://127.0.0.1:9 no_proxy= QT_QPA_PLATFORM=offscreen \
    exec "$work/root/usr/bin/velmora" >"$work/run.log" 2>&1) &
program=$!
tries=600
until { [ "$(readlink "/proc/$program/exe")" = "$work/root${window#.}" ] &&
    [ "$(cat "$store")" != "$before" ]; } || [ "$tries" -eq 0 ]; do
    sleep 0.05
    tries=$((tries - 1))
done
became=$(readlink "/proc/$program/exe" || true)
kill "$program" 2>/dev/null
wait "$program" 2>/dev/null || true
[ "$became" = "$work/root${window#.}" ] && [ "$(cat "$store")" != "$before" ] ||
    { echo "the installed velmora did not come up as $work/root${window#.} (it was $became):"; cat "$work/run.log"; exit 1; }
echo "package checked"
