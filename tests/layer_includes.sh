#!/bin/sh
# The layers checked by their includes, as the links check them by their symbols: a file under
# src/units includes only src/units, Qt Core, GMP and the standard library; src/services never
# includes a header of the window or the programs; no file anywhere includes with
# "../". Usage: layer_includes.sh <source folder> <Qt Core's include folders, '|' between them>
set -eu
root=$1
qt_folders=$2
faults=$(mktemp)
trap 'rm -f "$faults"' EXIT

grep -rn '#include *"\.\./' "$root/src" "$root/tests" "$root/bench" "$root/tools" >>"$faults" || true

in_qt_core() {
    old_ifs=$IFS
    IFS='|'
    for folder in $qt_folders; do
        if [ -f "$folder/$1" ] || [ -f "$folder/QtCore/$1" ]; then
            IFS=$old_ifs
            return 0
        fi
    done
    IFS=$old_ifs
    return 1
}

for file in "$root"/src/units/*; do
    sed -n 's/^#include *\([<"][^>"]*[>"]\).*/\1/p' "$file" | while read -r header; do
        name=$(printf '%s' "$header" | sed 's/^[<"]//; s/[>"]$//')
        case $header in
        \"*) [ -f "$root/src/units/$name" ] || echo "$file: \"$name\" is not in src/units" ;;
        \<Q*) in_qt_core "$name" || echo "$file: <$name> is not Qt Core" ;;
        \<gmpxx.h\>) ;;
        \<*.h\>) echo "$file: <$name> is no standard C++ header" ;;
        *) ;;
        esac
    done >>"$faults"
done

for file in $(find "$root/src/services" -type f); do
    sed -n 's/^#include *"\([^"]*\)".*/\1/p' "$file" | while read -r name; do
        if [ ! -f "$root/src/services/$name" ] && [ ! -f "$root/src/units/$name" ] &&
            [ ! -f "$root/src/services/$name.in" ] && [ "$name" != embedded_images.h ]; then
            echo "$file: \"$name\" is no header of the services or the units"
        fi
    done >>"$faults"
done

if [ -s "$faults" ]; then
    echo "Includes that reach outside their layer:"
    cat "$faults"
    exit 1
fi
echo "Every include stays in its layer."
