# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the X session scripts: sourced, not run, after $work is set.
# Every wait here is for something a test can see, and is bounded by a
# deadline long enough for a loaded 2-core machine: there a Wine program may
# take tens of seconds to show or paint its window.
# xdotool's search walks the whole window tree and dies with BadWindow when a
# window it passes is destroyed meanwhile, as the program's and a window
# manager's short-lived windows are while a window comes up. These search
# again until a walk completes.

# Seconds any one wait may take before the test fails.
wait_seconds=120

# Runs COMMAND until it succeeds, for up to SECONDS; returns 1 when it never
# did (after a last try at the deadline).
wait_until() { # seconds command...
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# Prints the windows `xdotool search ARGS` finds; fails when it finds none.
find_windows() {
    local found status deadline=$((SECONDS + wait_seconds))
    while :; do
        status=0
        found=$(xdotool search "$@" 2>"$work/xdotool.err") || status=$?
        if ! grep -q 'X Error of failed request' "$work/xdotool.err"; then
            [[ -n $found ]] && echo "$found"
            return "$status"
        fi
        ((SECONDS < deadline)) || break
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
    while :; do
        found=$(find_windows "$@") && [[ -n $found ]] && {
            echo "$found"
            return 0
        }
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# Presses Return in every visible window whose name matches NAME, once a
# second, for up to SECONDS: until no such window is left (answer_window) or
# until process PID has ended (answer_until_ended); returns 1 at the
# deadline. Wine 10 takes a box down on the key's press, so the release meets
# BadWindow and xdotool fails although the key was taken: what counts is the
# window gone or the process ended. A key a busy Wine did not take is
# pressed again.
press_return_in() { # name
    local found window
    found=$(find_windows --onlyvisible --name "$1") && [[ -n $found ]] || return 0
    for window in $found; do
        xdotool key --window "$window" Return 2>/dev/null || true
    done
}
# Presses Return in NAME's windows (at most once a second) while COMMAND
# succeeds; succeeds once it fails.
answered() { # name command...
    "${@:2}" || return 0
    if ((SECONDS > return_sent)); then
        press_return_in "$1"
        return_sent=$SECONDS
    fi
    return 1
}
window_shown() { find_windows --onlyvisible --name "$1" >/dev/null; }
running() { kill -0 "$1" 2>/dev/null; }
answer_window() { # seconds name
    return_sent=-1
    wait_until "$1" answered "$2" window_shown "$2"
}
answer_until_ended() { # seconds pid name
    return_sent=-1
    wait_until "$1" answered "$3" running "$2"
}
