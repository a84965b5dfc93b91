#!/bin/sh
# Velmora loads no code of its own by file name: each part is a program the package installs, and
# every library is linked as usual. Neither the sources nor the built programs name a way to load
# code at run time (QPluginLoader, QLibrary, dlopen, a Qt plugin's metadata). Qt's own plugins (the
# platform, the image formats) are Qt's business, not the program's.
# Usage: no_code_by_name.sh <source folder> <program>...
set -eu
root=$1
shift
faults=$(mktemp)
trap 'rm -f "$faults"' EXIT

grep -rn -E '\bQPluginLoader\b|\bQLibrary\b|\bdl(m?open|sym|vsym)\b|Q_PLUGIN_METADATA|Q_IMPORT_PLUGIN' \
    "$root/src" >>"$faults" || true

for program in "$@"; do
    nm -D --undefined-only "$program" |
        grep -E ' (_ZN13QPluginLoader|_ZN8QLibrary[^I]|dlopen|dlmopen|dlsym|dlvsym)' |
        sed "s|^|$program needs |" >>"$faults" || true
done

if [ -s "$faults" ]; then
    echo "Code loaded by name:"
    cat "$faults"
    exit 1
fi
echo "No code is loaded by name."
