#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND while the kernel runs arm64 programs through QEMU, a static
# qemu-aarch64 (from the cross root, scripts/package-root.sh cross), and
# leaves the kernel as it found it: binfmt_misc is mounted only when it is
# not, the arm64 format is registered only when no registration handles it,
# and both are undone when COMMAND ends, however it ends. The F flag makes
# the kernel open QEMU once, here, so that it runs arm64 programs inside any
# root without a copy of itself there. Runs take turns (a lock in
# ~/.cache/tamvira/), so one run never takes the format away from another.
# Needs root.
# Usage: arm64-binfmt.sh QEMU COMMAND [ARG...]
set -euo pipefail
qemu=$(realpath "$1")
shift
[[ -x $qemu ]] || { echo "$0: no $qemu" >&2; exit 1; }
(($# > 0)) || { echo "usage: $0 QEMU COMMAND [ARG...]" >&2; exit 2; }
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tamvira
mkdir -p "$cache"
exec 8>"$cache/arm64-binfmt.lock"
flock 8

binfmt=/proc/sys/fs/binfmt_misc
name=tamvira-aarch64
# An ELF header for 64-bit little-endian ARM (machine 183), as qemu's own
# binfmt set-up writes it.
magic='\x7fELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\xb7\x00'
mask='\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
mounted=no registered=no
undo() {
    if [[ $registered == yes && -e $binfmt/$name ]]; then
        echo -1 >"$binfmt/$name"
    fi
    if [[ $mounted == yes ]]; then
        umount "$binfmt"
    fi
}
trap undo EXIT
trap 'exit 130' INT TERM

if [[ ! -e $binfmt/register ]]; then
    mount -t binfmt_misc binfmt_misc "$binfmt"
    mounted=yes
fi
# With the lock held, a registration under this name is what a killed run
# left.
[[ -e $binfmt/$name ]] && echo -1 >"$binfmt/$name"
handled=no
for entry in "$binfmt"/*; do
    [[ $entry == */register || $entry == */status ]] && continue
    if grep -qx enabled "$entry" && grep -q '^magic 7f454c460201010000000000000000000200b700' "$entry"; then
        handled=yes
    fi
done
if [[ $handled == no ]]; then
    printf ':%s:M::%s:%s:%s:F\n' "$name" "$magic" "$mask" "$qemu" >"$binfmt/register"
    registered=yes
fi
status=0
"$@" || status=$?
exit "$status"
