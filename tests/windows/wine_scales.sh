#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows programs on the screens of school laptops: under Wine, with the
# screen's density set as Windows' display settings set it (120, 144 and 168
# DPI for 125 %, 150 % and 175 %), each program opens its window at that
# scale, and a screenshot of the window shows every key, button and frame
# with all four outline edges whole (outline_probe checks them). The shot is
# taken once the window is painted: once screen_probe finds the task's two
# numerators in the board's ink. Exits 77 (skipped) when the first program
# has not been built.
# Usage: wine_scales.sh OUTLINE-PROBE SCREEN-PROBE PROGRAM.exe...
set -euo pipefail
probe=$1
screen_probe=$2
shift 2
if [[ ! -f $1 ]]; then
    echo "SKIP: no $1; ./package.sh windows builds it"
    exit 77
fi
source "$(dirname "$0")/../../scripts/xvfb-session.sh"

source "$(dirname "$0")/../../scripts/wine-prefix.sh"
use_wine win64

start_xvfb 2400x1800
make_prefix

for program in "$@"; do
    for dpi in 120 144 168; do
        "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
        # Windows takes a new density at the next sign-in, and Wine 10 at the
        # next start of its server: a program started while the server that
        # made the prefix lingers gets the density it started with.
        timeout "$wait_seconds" "$wineserver" -w ||
            fail "Wine's processes had not ended $wait_seconds s after the density was set"
        "$wine" "$program" 2>"$work/program.log" &
        app_pid=$!
        windows=$(wait_for_windows "$wait_seconds" --onlyvisible --name '^Тамвира$') ||
            fail "$(basename "$program") at $dpi DPI: no window appeared: $(cat "$work/program.log")"
        window=${windows%%$'\n'*}
        shot=$work/$(basename "$program" .exe)-$dpi.png
        wait_for_board "$screen_probe" "$window" "$dpi" ||
            fail "$(basename "$program") at $dpi DPI: the window was not painted within" \
                "$wait_seconds s (the band across the board's numerators reads: ${board:-nothing})"
        import -window "$window" "$shot" || fail "import could not take the window at $dpi DPI"
        scale=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
        QT_QPA_PLATFORM=offscreen "$probe" "$shot" "$scale" >"$work/outlines.txt" 2>&1 ||
            fail "$(basename "$program") at $dpi DPI: $(cat "$work/outlines.txt")"
        echo "$(basename "$program") at $dpi DPI: $(grep -m 1 " broken at " "$work/outlines.txt")"
        kill "$app_pid" 2>/dev/null || true
        "$wineserver" -k 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
        app_pid=
    done
done
echo "PASS: outlines whole at 120, 144 and 168 DPI in $# program(s)"
