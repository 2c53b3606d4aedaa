#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds, once, a Debian 13 root with Wine 10 in it, for the screen-reader
# test of the Windows program: Wine 10's UI Automation reads a program's
# tree, Debian 12's Wine 8 cannot. Both the 64-bit and the 32-bit Wine are
# installed, with an X server, xdotool and the fonts the program asks for.
# The host's apt set-up is not touched: debootstrap fetches into the new root
# and apt runs inside it. The result lands in ~/.cache/tamvira/ under a name
# made of the suite and a hash of this recipe; a later run finds it and only
# prints its path, which is the one line this script writes to standard
# output.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
log() { echo "build-wine-root: $*" >&2; }

suite=trixie
mirror=http://deb.debian.org/debian
packages=(wine wine64 wine32:i386 xvfb xdotool x11-utils fonts-liberation2 fonts-wine)
recipe=$( {
    cat "${BASH_SOURCE[0]}"
    dpkg-query -W -f='${Package} ${Version}\n' debootstrap
} | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tamvira
name=wine-root-$suite-$recipe
root=$cache/$name

# The finished root appears only by one rename at the very end, so its mere
# existence means complete; a lock keeps two runs from building it twice.
[[ -d $root ]] && { echo "$root"; exit 0; }

"$repo/scripts/install-deps.sh" >&2
mkdir -p "$cache"
exec 9>"$cache/wine-root.lock"
flock 9
[[ -d $root ]] && { echo "$root"; exit 0; }

# With the lock held no other build runs: what a killed run left is litter.
rm -rf "$cache"/.build-wine-root-*
work=$(mktemp -d "$cache/.build-$name.XXXXXX")
trap 'rm -rf "$work"' EXIT
start=$SECONDS
stage=$work/root

# The install runs in a mount namespace of its own: proc and dev are mounted
# into the root only there, and go with it however the build ends, so the
# cache never holds a mounted folder and the host's mounts stay as they are.
# Inside a chroot (whose root is no mount point) the namespace cannot be made
# private; the trap below unmounts them there.
propagation=private
unshare --mount --propagation private true 2>/dev/null || propagation=unchanged
log "bootstrapping Debian $suite and installing ${packages[*]} (log: $work/build.log)"
unshare --mount --propagation "$propagation" -- bash -euo pipefail -c '
    stage=$1 suite=$2 mirror=$3
    shift 3
    debootstrap --variant=minbase "$suite" "$stage" "$mirror"
    mount -t proc proc "$stage/proc"
    mount --rbind /dev "$stage/dev"
    trap "umount -R \"$stage/dev\"; umount \"$stage/proc\"" EXIT
    export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
    chroot "$stage" dpkg --add-architecture i386
    chroot "$stage" apt-get -q update
    chroot "$stage" apt-get -q install -y --no-install-recommends "$@"
    chroot "$stage" apt-get clean
' build-wine-root "$stage" "$suite" "$mirror" "${packages[@]}" >"$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log" >&2; exit 1; }

chroot "$stage" dpkg-query -W -f='${Package}:${Architecture} ${Version}\n' "${packages[@]}" \
    >"$stage/tamvira-wine-root.txt"
mv -T "$stage" "$root"
log "done in $((SECONDS - start)) s: $root ($(du -sh "$root" | cut -f1))"
echo "$root"
