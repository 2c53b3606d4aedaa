# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the X session scripts: sourced, not run, after $work is set.
# xdotool's search walks the whole window tree and dies with BadWindow when a
# window it passes is destroyed meanwhile, as the program's and a window
# manager's short-lived windows are while a window comes up. These search
# again until a walk completes.

# Prints the windows `xdotool search ARGS` finds; fails when it finds none.
find_windows() {
    local found status
    for _ in $(seq 20); do
        status=0
        found=$(xdotool search "$@" 2>"$work/xdotool.err") || status=$?
        if ! grep -q 'X Error of failed request' "$work/xdotool.err"; then
            [[ -n $found ]] && echo "$found"
            return "$status"
        fi
        sleep 0.05
    done
    cat "$work/xdotool.err" >&2
    return 2
}

# Waits up to SECONDS for `xdotool search ARGS` to find a window and prints
# what it found.
wait_for_windows() { # seconds args...
    local deadline=$((SECONDS + $1)) found
    shift
    while ((SECONDS < deadline)); do
        found=$(find_windows "$@") && [[ -n $found ]] && {
            echo "$found"
            return 0
        }
        sleep 0.05
    done
    return 1
}
