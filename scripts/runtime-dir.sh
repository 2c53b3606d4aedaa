# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that start Qt programs outside a desktop session:
# gives them a private XDG_RUNTIME_DIR when none is set, and removes it when
# the script ends, so a run leaves no folder behind.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
