#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running, testing and packaging
# need, and only those that are missing; with nothing missing it does
# nothing. With --program, only what building and starting the program
# needs; with --linux, what the Linux packages (./package.sh) and the Linux
# tests need besides (no Windows build, Wine or fuzzer); with --wine32
# (./test.sh only), everything and 32-bit Wine, for which it adds dpkg's i386
# architecture when it is missing. Packages named on the command line are
# wanted too (tools a script needs for itself). With --print first, it prints
# the names it would want, one a line, and installs nothing: the Debian root
# of the other release's tests is made from --print --linux. Where another
# apt or dpkg holds the lock, it waits.
# Every name here exists in Debian 12 and 13 alike; libclang-rt-dev comes
# from the same source as clang, so the fuzzer's run-time is always that of
# the clang installed (14 on Debian 12, 19 on Debian 13).
set -euo pipefail

# What building and starting the program needs (./run.sh asks for these
# alone with --program), then what the Linux packages and tests need, then
# the Windows build, its Wine tests and the fuzzer.
program=(
    cmake g++ ninja-build
    qt6-base-dev libjpeg-dev libfontconfig-dev libx11-dev libxcb1-dev
    fonts-liberation2
)
linux=(
    fonts-dejavu-core
    xvfb xauth xdotool x11-utils openbox imagemagick
    weston xwayland qt6-wayland procps
    desktop-file-utils appstream dpkg-dev file
    lintian rpm rpmlint build-essential debhelper licensecheck
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
)
everything=(
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix mingw-w64-tools nsis icoutils
    msitools wixl
    wine wine64 fonts-wine debootstrap
    clang libclang-rt-dev
    emscripten chromium brotli python3-websocket python3-pil
)
# The Wine tests' 32-bit prefix (Windows 7 is 32-bit there) needs the i386
# half of Wine; nothing else of the project does.
wine32=()
print=false
if [[ ${1:-} == --print ]]; then
    print=true
    shift
fi
case ${1:-} in
--program)
    shift
    linux=()
    everything=()
    ;;
--linux)
    shift
    everything=()
    ;;
--wine32)
    shift
    wine32=(wine32:i386)
    ;;
esac
packages=("${program[@]}" "${linux[@]}" "${everything[@]}" "${wine32[@]}" "$@")
if $print; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

# A package installed for two architectures has a state for each. A name
# without an architecture is installed when its native (or all) instance is:
# that is the one apt would install.
native=$(dpkg --print-architecture)
installed() {
    local package=$1 arch status
    while read -r arch status; do
        [[ $package == *:* || $arch == "$native" || $arch == all ]] || continue
        # A package whose triggers have not run yet is unpacked and
        # configured: installing it again would not change that.
        case $status in
            "install ok installed" | "install ok triggers-pending" | "install ok triggers-awaited") return 0 ;;
        esac
    done < <(dpkg-query -W -f='${Architecture} ${Status}\n' "$package" 2>/dev/null || true)
    return 1
}
missing=()
for package in "${packages[@]}"; do
    installed "$package" || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
if [[ ${#wine32[@]} -gt 0 ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "Adding the i386 architecture for 32-bit Wine"
    "${sudo[@]}" dpkg --add-architecture i386
fi
lock_wait=600
apt_options=(-q -o "DPkg::Lock::Timeout=$lock_wait")

# apt-get update does not wait for the package lists' lock as install waits
# for dpkg's, so it is tried again while another apt holds it.
waited=0
until output=$("${sudo[@]}" apt-get "${apt_options[@]}" update 2>&1); do
    if [[ $output != *"Could not get lock"* || $waited -ge $lock_wait ]]; then
        echo "$output" >&2
        exit 1
    fi
    [[ $waited -eq 0 ]] && echo "Waiting for another apt to release the package lists"
    sleep 5
    waited=$((waited + 5))
done
echo "$output"
"${sudo[@]}" apt-get "${apt_options[@]}" install -y --no-install-recommends "${missing[@]}"
