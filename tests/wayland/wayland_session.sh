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

source "$(dirname "$0")/../../scripts/weston-session.sh"

command -v xdotool >/dev/null || fail "xdotool is missing (scripts/install-deps.sh installs it)"
# Qt 6.4 to 6.8 name the plugin libqwayland-generic.so, later Qt libqwayland.so.
if [[ ! -e $plugins/platforms/libqwayland-generic.so && ! -e $plugins/platforms/libqwayland.so ]]; then
    echo "SKIP: Qt's Wayland platform plugin (Debian's qt6-wayland) is not in $plugins/platforms"
    exit 77
fi
# WAYLAND_DEBUG names an object interface@id in libwayland 1.21 and
# interface#id in 1.23: each pattern below takes both.
object() { echo "$1[@#]$2"; } # INTERFACE ID-PATTERN

start_weston 1280 1024
echo "Weston on Wayland socket $socket, Xwayland on display $display"
session=(XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$socket" DISPLAY="$display" WAYLAND_DEBUG=client)

shot() { # prints what window_in_shot finds in a fresh screenshot
    weston_shot "$work/shot.png"
    "$window_in_shot" "$work/shot.png"
}

# The program's own choice: X11 through Xwayland.
env -u QT_QPA_PLATFORM "${session[@]}" "$program" 2>"$work/program.log" &
app_pid=$!
DISPLAY=$display wait_for_windows "$wait_seconds" --onlyvisible --name '^Тамвира$' >/dev/null ||
    fail "no X window appeared on Xwayland: $(head -c 2000 "$work/program.log")"
! grep -aq "$(object wl_display 1)\\." "$work/program.log" ||
    fail "the program talks to the compositor itself instead of through Xwayland"

# The window is mapped before it is drawn and composited: wait for its white
# client area to show.
found=
deadline=$((SECONDS + wait_seconds))
while ((SECONDS < deadline)); do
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
title="$(object xdg_toplevel '[0-9]*')\\.set_title(\"Тамвира\")"
commit="$(object wl_surface '[0-9]*')\\.commit()"
deadline=$((SECONDS + wait_seconds))
while ((SECONDS < deadline)); do
    grep -aq "$title" "$work/native.log" && grep -aq "$commit" "$work/native.log" && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
done
grep -aq "$title" "$work/native.log" ||
    fail "no Wayland window with the title: $(head -c 2000 "$work/native.log")"
# The same debug output that shows the native window must show its display:
# otherwise the check of the Xwayland run above could not catch anything.
grep -aq "$(object wl_display 1)\\." "$work/native.log" ||
    fail "the native client's debug output names no $(object wl_display 1): $(head -c 600 "$work/native.log")"
! DISPLAY=$display find_windows --name '^Тамвира$' >/dev/null ||
    fail "with QT_QPA_PLATFORM=wayland the program still made an X window"
stop_program
echo "PASS: Xwayland chosen in a Wayland session, window 705x359 in the middle; native Wayland on request"
