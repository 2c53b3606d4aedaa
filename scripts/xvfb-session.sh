# Shared by the scripts and tests that need a real X server: sourced, not run.
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a private Xvfb, starts the program on it, and checks how it ends.
work=$(mktemp -d)
xvfb_pid=
app_pid=
wm_pid=
window=
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/x-search.sh"

start_xvfb() { # screen geometry, e.g. 1280x1024
    # -noreset: a server whose last client leaves resets, and refuses new
    # connections meanwhile; short-lived clients (xdotool, xprop, the
    # accessibility bus) come and go all the time here.
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    xvfb_started() { [[ -s $work/display ]] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
    wait_until "$wait_seconds" xvfb_started
    [[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=:$(head -n 1 "$work/display")
    unset QT_QPA_PLATFORM
    # The window's title is Cyrillic: under the C locale Qt writes its legacy
    # WM_NAME as Latin-1, and xdotool and xprop cannot match or show it.
    export LC_ALL=C.UTF-8
}

start_openbox() { # a window manager that frames windows, on the running Xvfb
    # Openbox announces itself before it has finished starting, and a window
    # mapped in between is never managed: it stays unmapped. The command it
    # runs once started says when a window can come.
    openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml \
        --startup "touch $work/openbox-started" >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    openbox_started() { [[ -e $work/openbox-started ]] || ! kill -0 "$wm_pid" 2>/dev/null; }
    wait_until "$wait_seconds" openbox_started
    [[ -e $work/openbox-started ]] || fail "openbox did not start: $(cat "$work/openbox.log")"
}

start_program() { # program; sets window to its main window's id
    "$1" 2>"$work/program.log" &
    app_pid=$!
    local windows
    windows=$(wait_for_windows "$wait_seconds" --onlyvisible --name '^Тамвира$') || {
        local state=running
        kill -0 "$app_pid" 2>/dev/null || state=ended
        fail "no window appeared (the program has $state): $(cat "$work/program.log")" \
            "$(xwininfo -root -tree 2>&1 | head -n 60)"
    }
    window=${windows%%$'\n'*}
}

program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

expect_clean_exit() { # how it was closed
    wait_until "$wait_seconds" program_ended ||
        fail "the program did not end within $wait_seconds s after $1"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    [[ $status -eq 0 ]] || fail "exit code $status after $1: $(cat "$work/program.log")"
    [[ ! -s $work/program.log ]] || fail "the program wrote to standard error: $(cat "$work/program.log")"
}

# The band across the board's two numerators, above the signs, as
# "x y width height" in the window's pixels at a density of DPI (96 is
# scale 1; 144 is 150 %), rounded as Qt rounds them.
board_band() { # [dpi]
    local place band=()
    for place in 198 62 350 26; do band+=($(((place * ${1:-96} + 48) / 96))); done
    echo "${band[@]}"
}

# Waits until the window is painted; returns 1 when it was not within the
# deadline. One just mapped reads black until the program paints it, and Qt
# paints a window whole at once, the board with the rest: the band across the
# board's numerators then holds the task's two numbers in ink, as
# screen_probe reads them (kept in board, for the message when it fails).
wait_for_board() { # screen-probe window [dpi]; sets board
    local band
    read -ra band < <(board_band "${3:-96}")
    board_inked() { board=$("$1" words "$2" "${band[@]}" 2>&1) && [[ $(wc -l <<<"$board") -eq 2 ]]; }
    board=
    wait_until "$wait_seconds" board_inked "$1" "$2"
}
