#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND while the kernel runs arm64 programs through QEMU, a static
# qemu-aarch64 (from the cross root, scripts/package-root.sh cross), and
# leaves the kernel as it found it: binfmt_misc is mounted only when it is
# not, and the arm64 format is registered only when no registration but
# another run's of this script handles it. The F flag makes the kernel open
# QEMU once, here, so that it runs arm64 programs inside any root without a
# copy of itself there.
# The registrations are the kernel's, shared by every run on the machine,
# whatever its user, cache or root: so each run registers one of its own,
# named by its PID namespace and PID, and removes only that one when COMMAND
# ends, however it ends. While any run is under way the format stays
# registered. A registration whose run was killed outright is removed by the
# next run in the same PID namespace.
# Needs root.
# Usage: arm64-binfmt.sh QEMU COMMAND [ARG...]
set -euo pipefail
qemu=$(realpath "$1")
shift
[[ -x $qemu ]] || { echo "$0: no $qemu" >&2; exit 1; }
(($# > 0)) || { echo "usage: $0 QEMU COMMAND [ARG...]" >&2; exit 2; }

binfmt=/proc/sys/fs/binfmt_misc
namespace=$(stat -L -c %i /proc/self/ns/pid)
prefix=tamvira-aarch64-
name=$prefix$namespace-$$
# An ELF header for 64-bit little-endian ARM (machine 183), as qemu's own
# binfmt set-up writes it.
magic='\x7fELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\xb7\x00'
mask='\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
mounted=no registered=no
mount_binfmt() {
    [[ -e $binfmt/register ]] && return
    mount -t binfmt_misc binfmt_misc "$binfmt"
    mounted=yes
}
undo() {
    if [[ $registered == yes ]]; then
        # Another run may have unmounted binfmt_misc meanwhile.
        mount_binfmt
        [[ ! -e $binfmt/$name ]] || echo -1 >"$binfmt/$name"
    fi
    # Unmounted by the run that mounted it, once no other run's registration
    # needs removing through it.
    if [[ $mounted == yes ]] && ! compgen -G "$binfmt/$prefix*" >/dev/null; then
        umount "$binfmt"
    fi
}
trap undo EXIT
trap 'exit 130' INT TERM

mount_binfmt
for entry in "$binfmt/$prefix$namespace"-*; do
    [[ -e $entry ]] || continue
    kill -0 "${entry##*-}" 2>/dev/null || echo -1 >"$entry"
done
handled=no
for entry in "$binfmt"/*; do
    [[ $entry == */register || $entry == */status || $entry == "$binfmt/$prefix"* ]] && continue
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
