#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program on a real X server (Xvfb), checks what the window
# manager is told about its window, clicks "Закрыть" and expects exit code 0;
# then starts it again and closes it by its close box.
# Usage: x11_end_to_end.sh PROGRAM CLOSE-BOX-TOOL
set -euo pipefail
program=$1
close_box=$2
source "$(dirname "$0")/../../scripts/xvfb-session.sh"
start_xvfb 1280x1024

start_program "$program"
props=$(xprop -id "$window")
grep -q '_NET_WM_NAME(UTF8_STRING) = "Тамвира"' <<<"$props" || fail "title: $props"
grep -q '_NET_WM_STATE_ABOVE' <<<"$props" || fail "not kept on top: $props"
grep -q 'program specified minimum size: 705 by 359' <<<"$props" || fail "minimum size: $props"
grep -q 'program specified maximum size: 705 by 359' <<<"$props" || fail "maximum size: $props"
grep -q '_NET_WM_ICON(CARDINAL)' <<<"$props" || fail "no icon: $props"
# Motif hints: flags, functions, decorations. Functions (bits: resize 2,
# move 4, minimize 8, maximize 16, close 32) must allow closing but neither
# minimizing nor maximizing.
hints=$(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ' ')
[[ -n $hints ]] || fail "no Motif hints: $props"
IFS=, read -r flags functions _ <<<"$hints"
(((flags & 1) && (functions & 32) && !(functions & 8) && !(functions & 16))) ||
    fail "wrong window functions: $hints"
geometry=$(xdotool getwindowgeometry "$window")
grep -q 'Geometry: 705x359' <<<"$geometry" || fail "size: $geometry"
grep -q 'Position: 287,332' <<<"$geometry" || fail "not centred on 1280x1024: $geometry"

# "Закрыть" lies at 566,259 in the group box at 8,8; click its middle.
xdotool mousemove --window "$window" 624 282 click 1
expect_clean_exit "Закрыть"

start_program "$program"
"$close_box" "$window"
expect_clean_exit "the close box"
echo "PASS: window title, size, stacking, frame, Закрыть and the close box under X"
