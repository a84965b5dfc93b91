#!/bin/sh
# Measures what tools/setup.sh installs on a fresh Debian 12: makes a minimal Debian 12 root with
# debootstrap in a temporary folder and asks apt there, without installing, how many packages
# setup.sh's list brings and how much they download and take on disk. As root; needs
# debootstrap and the network to Debian's mirror. Usage: tools/measure-setup.sh [mirror]
set -eu
mirror=${1:-http://deb.debian.org/debian}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'umount "$work/proc" 2>/dev/null || true; rm -rf "$work"' EXIT
debootstrap --variant=minbase bookworm "$work" "$mirror" >"$work.log" 2>&1 ||
    { tail -n 20 "$work.log"; exit 1; }
rm -f "$work.log"
printf 'deb %s bookworm main\ndeb %s bookworm-updates main\ndeb http://deb.debian.org/debian-security bookworm-security main\n' \
    "$mirror" "$mirror" >"$work/etc/apt/sources.list"
chroot "$work" apt-get update -qq
# The package list, exactly as setup.sh has it.
packages=$(sed -n '/^packages="/,/"$/p' "$root/tools/setup.sh" | tr -d '"' | sed 's/^packages=//' | tr '\n' ' ')
report=$(chroot "$work" env LC_ALL=C apt-get install --no-install-recommends --assume-no $packages 2>&1 || true)
installed=$(printf '%s\n' "$report" | sed -n 's/^\([0-9]*\) upgraded, \([0-9]*\) newly installed.*/\2/p')
upgraded=$(printf '%s\n' "$report" | sed -n 's/^\([0-9]*\) upgraded, .*/\1/p')
download=$(printf '%s\n' "$report" | sed -n 's/^Need to get \([^ ]* [kMG]*B\).*/\1/p')
disk=$(printf '%s\n' "$report" | sed -n 's/^After this operation, \(.*\) of additional disk space.*/\1/p')
echo "On a fresh Debian 12 (minbase), tools/setup.sh installs $installed packages" \
    "and upgrades $upgraded: $download to download, $disk on disk."
