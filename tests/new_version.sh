#!/bin/sh
# tools/new-version.sh on a copy of the project's version files: the new version in project(), a
# changelog entry Debian's tools read, with today's date and the maintainer; a version that is not
# newer, or not a version, changes nothing.
set -eu
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools" "$work/debian"
cp "$source/tools/new-version.sh" "$work/tools/"
cp "$source/CMakeLists.txt" "$work/"
cp "$source/debian/changelog" "$work/debian/"
current=$(sed -n 's/^project(velmora VERSION \([0-9.]*\) .*/\1/p' "$work/CMakeLists.txt")
next="$current.1"

"$work/tools/new-version.sh" "$next" "Every unit at once, and a long description that goes on and on so that it has to be wrapped at seventy-two columns."
grep -q "^project(velmora VERSION $next " "$work/CMakeLists.txt" || { echo "project() not set"; exit 1; }
[ "$(dpkg-parsechangelog -l "$work/debian/changelog" -S Version)" = "$next" ] ||
    { echo "changelog's newest version is not $next"; exit 1; }
[ "$(dpkg-parsechangelog -l "$work/debian/changelog" -S Maintainer)" = \
  "$(dpkg-parsechangelog -l "$source/debian/changelog" -S Maintainer)" ] ||
    { echo "maintainer changed"; exit 1; }
dpkg-parsechangelog -l "$work/debian/changelog" -S Date | grep -q "$(LC_ALL=C date -u +'%d %b %Y' | sed 's/^0//')" ||
    { echo "not today's date"; exit 1; }
dpkg-parsechangelog -l "$work/debian/changelog" -S Changes | grep -q "seventy-two" ||
    { echo "change not written"; exit 1; }
if awk 'length > 80' "$work/debian/changelog" | grep -q .; then echo "lines too long"; exit 1; fi
[ "$(dpkg-parsechangelog -l "$work/debian/changelog" -o 1 -c 1 -S Version)" = "$current" ] ||
    { echo "older entries lost"; exit 1; }

# Refused: the same version, an older one, no version, no description.
cp "$work/debian/changelog" "$work/changelog.before"
for args in "$next|again" "0.1|older" "one.two|words" "$next.1|"; do
    if "$work/tools/new-version.sh" "${args%%|*}" "${args#*|}" 2>/dev/null; then
        echo "accepted: $args"; exit 1
    fi
done
cmp -s "$work/debian/changelog" "$work/changelog.before" || { echo "a refusal changed the changelog"; exit 1; }
echo "new version checked"
