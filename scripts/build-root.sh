#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds, once, a cached Debian root: debootstrap's minimal system of SUITE
# for ARCH with PACKAGE... installed by apt inside it, published whole in
# ~/.cache/tamvira/ as NAME-SUITE-ARCH-HASH. HASH covers only what the root is
# made of: the suite, the architecture, the foreign architectures, the
# package list, the mirror, the build steps below and debootstrap's version,
# so editing one root's recipe rebuilds that root alone. A later run finds it
# and only prints its path, which is the one line this script writes to
# standard output; scripts/run-in-root.sh runs a command in it.
#
# Usage: build-root.sh [--arch ARCH] [--foreign-arch ARCH]... [--backports] NAME SUITE PACKAGE...
#   NAME            lower-case letters, digits and dashes; one lock per name
#                   (NAME.lock), so two runs never build the same root twice
#   SUITE           a Debian suite or codename (bookworm, trixie, ...)
#   PACKAGE...      what apt installs (PACKAGE:ARCH for a foreign one,
#                   PACKAGE/SUITE-backports for a backported one)
#   --arch ARCH     the root's architecture (default: the host's); another
#                   than the host's needs a registered qemu-user binfmt
#   --foreign-arch  a further dpkg architecture inside the root (i386 for
#                   32-bit Wine), added before the packages are installed
#   --backports     SUITE-backports among the root's sources (apt takes a
#                   package from there only when asked by PACKAGE/RELEASE)
# Example: build-root.sh --foreign-arch i386 wine-root trixie wine wine32:i386
#
# The host's apt set-up is not touched: debootstrap fetches into the new root
# and apt runs inside it. proc, dev and sys are mounted into the root only
# while apt runs, in a mount namespace of its own, so the cache never holds a
# mounted folder and the host's mounts stay as they are; no process of the
# build outlives it. Services the packages bring are never started. The root holds /tamvira-root.txt, each
# installed package with its version. Needs root and debootstrap (installed
# when missing).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
log() { echo "build-root ($name): $*" >&2; }
usage() {
    echo "usage: $0 [--arch ARCH] [--foreign-arch ARCH]... [--backports] NAME SUITE PACKAGE..." >&2
    exit 2
}

arch=$(dpkg --print-architecture)
foreign=()
backports=no
while [[ ${1:-} == --* ]]; do
    case $1 in
    --arch) arch=${2:?}; shift 2 ;;
    --foreign-arch) foreign+=("${2:?}"); shift 2 ;;
    --backports) backports=yes; shift ;;
    *) usage ;;
    esac
done
(($# >= 3)) || usage
name=$1 suite=$2
shift 2
packages=("$@")
# What names a path or reaches apt is checked here, so no argument can point
# the cache elsewhere or pass apt an option.
[[ $name =~ ^[a-z0-9][a-z0-9-]*$ && $suite =~ ^[a-z0-9][a-z0-9-]*$ ]] || usage
for word in "$arch" "${foreign[@]}"; do
    [[ $word =~ ^[a-z0-9][a-z0-9-]*$ ]] || usage
done
for word in "${packages[@]}"; do
    [[ $word =~ ^[a-z0-9][a-z0-9+.-]*(:[a-z0-9-]+)?(/[a-z0-9-]+)?$ ]] || usage
done
mirror=http://deb.debian.org/debian

# Inside the new mount namespace: debootstrap, then apt in the root with proc,
# dev and sys mounted, unmounted by the trap however it ends. Services stay
# down (policy-rc.d), as there is no init to run them.
build_stage() {
    local stage=$1 suite=$2 arch=$3 mirror=$4 foreign=$5 backports=$6
    shift 6
    debootstrap --variant=minbase --arch="$arch" "$suite" "$stage" "$mirror"
    mount -t proc proc "$stage/proc"
    mount --rbind /dev "$stage/dev"
    mount -t sysfs -o ro sys "$stage/sys"
    trap "umount $(printf %q "$stage/sys"); umount -R $(printf %q "$stage/dev"); umount $(printf %q "$stage/proc")" EXIT
    printf '#!/bin/sh\nexit 101\n' >"$stage/usr/sbin/policy-rc.d"
    chmod +x "$stage/usr/sbin/policy-rc.d"
    export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
    local extra
    for extra in $foreign; do
        chroot "$stage" dpkg --add-architecture "$extra"
    done
    if [[ $backports == yes ]]; then
        echo "deb $mirror $suite-backports main" >"$stage/etc/apt/sources.list.d/backports.list"
    fi
    chroot "$stage" apt-get -q update
    chroot "$stage" apt-get -q install -y --no-install-recommends "$@"
    chroot "$stage" apt-get clean
    rm "$stage/usr/sbin/policy-rc.d"
}

# The package list in the order given is part of the recipe, as apt resolves
# it so; debootstrap's version decides the base system.
hash=$( {
    declare -f build_stage
    printf '%s\n' "$suite" "$arch" "$mirror" "foreign ${foreign[*]}" "backports $backports" "${packages[@]}"
    dpkg-query -W -f='${Package} ${Version}\n' debootstrap 2>/dev/null || true
} | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tamvira
root=$cache/$name-$suite-$arch-$hash

# The finished root appears only by one rename at the very end, so its mere
# existence means complete; the lock keeps two runs from building it twice.
[[ -d $root ]] && { echo "$root"; exit 0; }

"$repo/scripts/install-deps.sh" --program debootstrap >&2
mkdir -p "$cache"
exec 9>"$cache/$name.lock"
flock 9
[[ -d $root ]] && { echo "$root"; exit 0; }

# With the lock held no other build of this name runs: what a killed run
# left is litter.
rm -rf "$cache/.build-root-$name".*
work=$(mktemp -d "$cache/.build-root-$name.XXXXXX")
start=$SECONDS
stage=$work/root

# Inside a chroot (whose root is no mount point) the namespace cannot be made
# private; the trap in build_stage unmounts there, and this one too if the
# build was killed. A folder under which anything is still mounted (the
# host's /dev) is left alone, never removed through the mount.
propagation=private
unshare --mount --propagation private true 2>/dev/null || propagation=unchanged
cleanup() {
    [[ $propagation == private ]] || umount -R -l "$stage/sys" "$stage/dev" "$stage/proc" 2>/dev/null || true
    if awk -v work="$work/" 'index($5, work) == 1 { found = 1 } END { exit !found }' /proc/self/mountinfo; then
        log "$work is still mounted; left as it is"
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT
log "bootstrapping Debian $suite ($arch) and installing ${packages[*]} (log: $work/build.log)"
# unshare ignores SIGTERM; killing it kills every process of the build.
unshare --mount --propagation "$propagation" --pid --fork --kill-child -- bash -euo pipefail -c "$(declare -f build_stage)"'
    build_stage "$@"' build-root "$stage" "$suite" "$arch" "$mirror" "${foreign[*]}" "$backports" "${packages[@]}" \
    >"$work/build.log" 2>&1 &
builder=$!
trap 'kill -KILL "$builder" 2>/dev/null' TERM INT HUP
status=0
{ wait "$builder" || status=$?; } 2>/dev/null
trap - TERM INT HUP
((status == 0)) || { tail -40 "$work/build.log" >&2; exit 1; }

chroot "$stage" dpkg-query -W -f='${Package}:${Architecture} ${Version}\n' >"$stage/tamvira-root.txt"
mv -T "$stage" "$root"
log "done in $((SECONDS - start)) s: $root ($(du -sh "$root" | cut -f1))"
echo "$root"
