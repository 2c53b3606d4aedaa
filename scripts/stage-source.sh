#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the source tree into DEST as a distribution gets it: in git the files
# git knows and the new ones it does not ignore, elsewhere everything but the
# build folders (build*, obj-*) and DEST itself; every file gets the time
# SOURCE_DATE_EPOCH says, as unpacking the source package would give them,
# so that copies of one commit with different file times build the same.
# Usage: SOURCE_DATE_EPOCH=... stage-source.sh DEST
set -euo pipefail
: "${SOURCE_DATE_EPOCH:?}"
tree=$(cd "$(dirname "$0")/.." && pwd)
dest=$(realpath -m "$1")
inner=$(realpath -m --relative-to="$tree" "$dest")/
cd "$tree"
list_tree() {
    if [[ -e .git ]] && git ls-files >/dev/null 2>&1; then
        git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' file; do
                [[ $file != "$inner"* ]] && [[ -e $file || -L $file ]] && printf '%s\0' "$file"
            done
    else
        find . -mindepth 1 \( -path ./.git -o -path './build*' -o -path './obj-*' \
            -o -path "./${inner%/}" \) -prune -o ! -type d -printf '%P\0'
    fi
}
rm -rf "$dest"
mkdir -p "$dest"
list_tree | tar --null -T - -cf - | tar -xf - -C "$dest"
find "$dest" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
