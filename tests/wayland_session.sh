#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program in a Wayland session: a private headless Weston with
# Xwayland. Left to itself the program must choose X11 through Xwayland, where
# its window keeps its size and is placed in the middle of the output; with
# QT_QPA_PLATFORM=wayland from the user it must run as a native Wayland
# client. Where the window is comes from Weston's own screenshot, which shows
# what the compositor really made of it.
# Usage: wayland_session.sh PROGRAM WINDOW-IN-SHOT-TOOL QT-PLUGIN-DIR
# Exits 77 (skipped) when Qt's Wayland platform plugin is not installed.
set -euo pipefail
program=$1
window_in_shot=$2
plugins=$3
export LC_ALL=C.UTF-8 # the window's title is Cyrillic

work=$(mktemp -d)
weston_pid=
app_pid=
display=
x_socket_inode=

stop_program() {
    [[ -n $app_pid ]] || return 0
    kill "$app_pid" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

# Weston starts its shell client and, on the first X client, Xwayland: they
# are its children, and end when it does; any that lingers is ended too.
stop_weston() {
    [[ -n $weston_pid ]] || return 0
    local pid=$weston_pid children
    children=$(ps -o pid= --ppid "$weston_pid" || true)
    kill "$weston_pid" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$weston_pid" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
    weston_pid=
    local child
    for child in $children; do
        for _ in $(seq 100); do kill -0 "$child" 2>/dev/null || break; sleep 0.05; done
        ! kill -0 "$child" 2>/dev/null || kill -KILL "$child" 2>/dev/null || true
    done
    # Weston does not always remove its X socket (nor, when it had to be
    # killed, its lock): only these, and only while no other server has taken
    # the display number since.
    [[ -n $display ]] || return 0
    local lock=/tmp/.X${display#:}-lock x_socket=/tmp/.X11-unix/X${display#:}
    if [[ -e $lock && $(tr -d ' \n' <"$lock" 2>/dev/null) == "$pid" ]]; then
        rm -f "$lock"
    fi
    if [[ -n $x_socket_inode && ! -e $lock &&
        $(stat -c %i "$x_socket" 2>/dev/null) == "$x_socket_inode" ]]; then
        rm -f "$x_socket"
    fi
}

cleanup() {
    stop_program
    stop_weston
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in weston Xwayland weston-screenshooter xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done
if [[ ! -e $plugins/platforms/libqwayland-generic.so ]]; then
    echo "SKIP: Qt's Wayland platform plugin (Debian's qt6-wayland) is not in $plugins/platforms"
    exit 77
fi

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR" "$work/shots"
socket=tamvira-test-$$
# A plain background, neither white nor a colour of the frame, and no panel:
# nothing but the window can then look like it. No screen blanking either.
cat >"$work/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
background-color=0xff002b36
panel-position=none
[input-method]
path=
EOF
# --debug lets weston-screenshooter read the output; the pixman renderer
# draws it in memory.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
    --socket="$socket" --xwayland --debug --config="$work/weston.ini" \
    --log="$work/weston.log" </dev/null >/dev/null 2>"$work/weston.err" &
weston_pid=$!
# Weston takes the first free X display number and says which.
for _ in $(seq 200); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" 2>/dev/null || true)
    [[ -n $display && -S $XDG_RUNTIME_DIR/$socket ]] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.05
done
[[ -n $display && -S $XDG_RUNTIME_DIR/$socket ]] ||
    fail "Weston did not start with Xwayland: $(cat "$work/weston.log" "$work/weston.err" 2>/dev/null)"
x_socket_inode=$(stat -c %i "/tmp/.X11-unix/X${display#:}" 2>/dev/null || true)
echo "Weston on Wayland socket $socket, Xwayland on display $display"
session=(XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$socket" DISPLAY="$display" WAYLAND_DEBUG=client)

shot() { # prints what window_in_shot finds in a fresh screenshot
    rm -f "$work"/shots/*.png
    (cd "$work/shots" && WAYLAND_DISPLAY=$socket timeout 10 weston-screenshooter) ||
        fail "weston-screenshooter failed"
    "$window_in_shot" "$work"/shots/*.png
}

# The program's own choice: X11 through Xwayland.
env -u QT_QPA_PLATFORM "${session[@]}" "$program" 2>"$work/program.log" &
app_pid=$!
windows=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --name '^Тамвира$') ||
    fail "no X window appeared on Xwayland: $(head -c 2000 "$work/program.log")"
! grep -aq 'wl_display@1\.' "$work/program.log" ||
    fail "the program talks to the compositor itself instead of through Xwayland"

# The window is mapped before it is drawn and composited: wait for its white
# client area to show.
found=
for _ in $(seq 80); do
    found=$(shot) && [[ $found == "client "*" 705 359 "* ]] && break
    sleep 0.1
done
read -r _ cx cy cw ch _ fx fy fw fh _ sw sh <<<"${found:-x 0 0 0 0 x 0 0 0 0 x 0 0}"
echo "output ${sw}x$sh; client ${cw}x$ch at $cx,$cy; frame ${fw}x$fh at $fx,$fy"
[[ $cw -eq 705 && $ch -eq 359 ]] || fail "the window's client area is ${cw}x$ch, not 705x359"
near() { (($1 - $2 <= ${3:-2} && $2 - $1 <= ${3:-2})); } # A B [TOLERANCE]
# The frame centred on the output is the rule. Weston's X window manager
# takes a window's position only when it is first mapped, as the top-left of
# the frame, and ignores later moves: there the frame stands where the
# program put it before its frame was known, the client area's centred place.
# (Twice the frame's centre against the output's size: 4 is 2 pixels.)
if near $((2 * fx + fw)) "$sw" 4 && near $((2 * fy + fh)) "$sh" 4; then
    echo "the frame is centred"
elif near "$fx" $(((sw - cw) / 2)) && near "$fy" $(((sh - ch) / 2)); then
    echo "the frame stands where a centred client area would begin"
else
    fail "the window is not in the middle of the ${sw}x$sh output"
fi
stop_program

# The user's own choice: the native Wayland platform, no X window at all.
env QT_QPA_PLATFORM=wayland "${session[@]}" "$program" 2>"$work/native.log" &
app_pid=$!
for _ in $(seq 200); do
    grep -aq 'xdg_toplevel@[0-9]*\.set_title("Тамвира")' "$work/native.log" &&
        grep -aq 'wl_surface@[0-9]*\.commit()' "$work/native.log" && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
done
grep -aq 'xdg_toplevel@[0-9]*\.set_title("Тамвира")' "$work/native.log" ||
    fail "no Wayland window with the title: $(head -c 2000 "$work/native.log")"
! DISPLAY=$display xdotool search --name '^Тамвира$' >/dev/null ||
    fail "with QT_QPA_PLATFORM=wayland the program still made an X window"
stop_program
echo "PASS: Xwayland chosen in a Wayland session, window 705x359 in the middle; native Wayland on request"
