#!/bin/sh
# Installs what building, running and testing Velmora needs on Debian 12, when it is missing.
set -eu

packages="cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libsodium-dev libgmp-dev dbus-daemon
libbenchmark-dev zlib1g-dev xvfb xauth xdg-utils fonts-dejavu-core dpkg-dev file
desktop-file-utils appstream qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
qt6-translations-l10n build-essential debhelper lintian libxcb1-dev libglib2.0-bin"

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
else
    as_root="sudo"
fi
echo "Installing:$missing"
$as_root apt-get update
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
