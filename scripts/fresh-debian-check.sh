#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that ./test.sh does all its own set-up: bootstraps a minimal Debian
# (12, bookworm, by default; 13 with trixie) into a folder, clones the
# committed tree into it and runs ./test.sh there, then builds the package
# and installs it with apt. Needs root and debootstrap (installed when
# missing); its time, all caches cold, is in docs/testing.md.
# Usage: scripts/fresh-debian-check.sh [bookworm | trixie] [FOLDER]
#   (default: bookworm, in a new temporary folder)
set -euo pipefail
cd "$(dirname "$0")/.."
[[ $(id -u) -eq 0 ]] || { echo "run this as root" >&2; exit 1; }
suite=bookworm
case ${1:-} in
bookworm | trixie)
    suite=$1
    shift
    ;;
esac
case $suite in
bookworm) release=12 ;;
trixie) release=13 ;;
esac
scripts/install-deps.sh --program debootstrap
root=${1:-$(mktemp -d)}
[[ -x $root/bin/bash ]] || debootstrap --variant=minbase "$suite" "$root" >"$root.debootstrap.log"
[[ $(cat "$root/etc/debian_version") == "$release".* ]] ||
    { echo "$root holds Debian $(cat "$root/etc/debian_version"), not $release" >&2; exit 1; }
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"
mount -t sysfs sys "$root/sys"
trap 'umount -R -l "$root/dev" "$root/proc" "$root/sys"' EXIT
cp /etc/resolv.conf "$root/etc/resolv.conf"
rm -rf "$root/root/tamvira"
git clone -q "$PWD" "$root/root/tamvira"
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin /bin/bash -c '
    set -euo pipefail
    cd /root/tamvira
    ./test.sh
    ./package.sh
    apt-get -o DPkg::Lock::Timeout=600 install -y -q ./build-package/tamvira_*.deb
    test -x /usr/bin/tamvira'
echo "PASS: a fresh Debian $release in $root ran ./test.sh and installed the package"
