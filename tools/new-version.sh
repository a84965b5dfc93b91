#!/bin/sh
# Makes a new version in one step: `tools/new-version.sh 1.2 "What changed."` sets the version in
# project() in CMakeLists.txt and adds the Debian changelog entry, dated now and signed by the
# maintainer of the newest entry. The program, its About box and --version, the manual page, the
# AppStream release and the package all take the version from there at the next build.
set -eu
if [ $# -ne 2 ] || [ -z "$2" ]; then
    echo "usage: tools/new-version.sh VERSION \"what changed\"" >&2
    exit 2
fi
version=$1
change=$2
root=$(cd "$(dirname "$0")/.." && pwd)
cmakelists="$root/CMakeLists.txt"
changelog="$root/debian/changelog"

if ! printf '%s\n' "$version" | grep -Eq '^[0-9]+(\.[0-9]+)+$'; then
    echo "\"$version\" is no version: write it as 1.2 or 1.2.1" >&2
    exit 2
fi
current=$(sed -n 's/^project(velmora VERSION \([0-9.]*\) .*/\1/p' "$cmakelists")
if [ -z "$current" ]; then
    echo "no \"project(velmora VERSION ...)\" line in $cmakelists" >&2
    exit 1
fi
if ! dpkg --compare-versions "$version" gt "$current"; then
    echo "version $version is not newer than the current $current" >&2
    exit 1
fi
maintainer=$(sed -n 's/^ -- \(.*>\)  .*$/\1/p' "$changelog" | head -n 1)
if [ -z "$maintainer" ]; then
    echo "no maintainer line (\" -- Name <address>  date\") in $changelog" >&2
    exit 1
fi

entry=$(mktemp)
trap 'rm -f "$entry"' EXIT
{
    printf 'velmora (%s) unstable; urgency=medium\n\n' "$version"
    printf '%s\n' "$change" | fold -s -w 72 | sed -e 's/ *$//' -e '1s/^/  * /' -e '2,$s/^/    /'
    printf '\n -- %s  %s\n\n' "$maintainer" "$(LC_ALL=C date -R)"
    cat "$changelog"
} >"$entry"
sed -i "s/^project(velmora VERSION $current /project(velmora VERSION $version /" "$cmakelists"
cat "$entry" >"$changelog"
echo "velmora $version: CMakeLists.txt and debian/changelog updated; commit them and build."
