#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command inside a root that scripts/build-root.sh built, as the root's
# root user, and exits with its status. The root is seen through an overlay
# whose writes go to a temporary folder, removed afterwards, so the cached
# root stays as it was and runs side by side never see each other's files.
# Everything happens in mount and PID namespaces of their own: proc, dev and
# sys are mounted only for the run, no mount outlives it, and no process the
# command started outlives the command.
#
# Usage: run-in-root.sh [--bind HOST-PATH:PATH] [--ro-bind HOST-PATH:PATH]
#                       [--env NAME=VALUE]... ROOT COMMAND [ARG...]
#   --bind       makes a host folder or file appear at PATH inside the root
#                (created in the overlay when missing); writes go to the host
#   --ro-bind    the same, read-only
#   --env        sets a variable for COMMAND; its environment is otherwise
#                only PATH, HOME=/root and LC_ALL=C.UTF-8
#   COMMAND      a path or a command name inside the root
# Example: run-in-root.sh --ro-bind "$PWD:/src" "$root" /src/tests/run.sh
# Needs root.
set -euo pipefail
usage() {
    echo "usage: $0 [--bind HOST-PATH:PATH] [--ro-bind HOST-PATH:PATH] [--env NAME=VALUE]... ROOT COMMAND [ARG...]" >&2
    exit 2
}

binds=()
environment=(PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8)
while [[ ${1:-} == --* ]]; do
    case $1 in
    --bind | --ro-bind)
        [[ ${2:-} == /*:/* ]] || usage
        binds+=("$1" "$2")
        shift 2
        ;;
    --env)
        [[ ${2:-} =~ ^[A-Za-z_][A-Za-z0-9_]*= ]] || usage
        environment+=("$2")
        shift 2
        ;;
    *) usage ;;
    esac
done
(($# >= 2)) || usage
root=$1
shift
[[ -x $root/bin/sh ]] || { echo "$0: $root is no root" >&2; exit 1; }

work=$(mktemp -d)
mkdir "$work/upper" "$work/overlay-work" "$work/merged"
# Inside a chroot (whose root is no mount point) the namespace cannot be made
# private: the run's trap unmounts, and this one too if the run was killed.
# A folder under which anything is still mounted is left alone, never
# removed through a mount.
propagation=private
unshare --mount --propagation private true 2>/dev/null || propagation=unchanged
cleanup() {
    [[ $propagation == private ]] || umount -R -l "$work/merged" 2>/dev/null || true
    if awk -v work="$work/" 'index($5, work) == 1 { found = 1 } END { exit !found }' /proc/self/mountinfo; then
        echo "$0: $work is still mounted; left as it is" >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT

status=0
unshare --mount --propagation "$propagation" --pid --fork --kill-child -- bash -euo pipefail -c '
    root=$1 work=$2 count=$3
    shift 3
    binds=("${@:1:count}")
    shift "$count"
    environment=()
    while [[ $1 != -- ]]; do
        environment+=("$1")
        shift
    done
    shift
    merged=$work/merged
    mount -t overlay overlay -o "lowerdir=$root,upperdir=$work/upper,workdir=$work/overlay-work" "$merged"
    trap "umount -R -l \"$merged\"" EXIT
    mount -t proc proc "$merged/proc"
    mount --rbind /dev "$merged/dev"
    mount -t sysfs -o ro sys "$merged/sys"
    for ((i = 0; i < ${#binds[@]}; i += 2)); do
        source=${binds[i + 1]%%:*} target=$merged${binds[i + 1]#*:}
        if [[ -d $source ]]; then mkdir -p "$target"; else mkdir -p "$(dirname "$target")"; touch "$target"; fi
        mount --bind "$source" "$target"
        [[ ${binds[i]} == --bind ]] || mount -o remount,bind,ro "$target"
    done
    chroot "$merged" /usr/bin/env -i "${environment[@]}" "$@"
' run-in-root "$root" "$work" "${#binds[@]}" "${binds[@]}" "${environment[@]}" -- "$@" || status=$?
exit "$status"
