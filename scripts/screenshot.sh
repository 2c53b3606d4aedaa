#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes docs/screenshot.png: the built program under Xvfb after a pupil has
# typed an answer numerator and checked it, at a screen scale of 1 or the one
# given (docs/screenshot-150.png is taken at 1.5). Installs imagemagick for
# `import` when missing.
# Usage: scripts/screenshot.sh [PROGRAM] [OUTPUT] [SCALE]
# Each click is followed by a wait for what it shows, read off the screen by
# screen_probe from the program's build (built here when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/tamvira}
output=${2:-docs/screenshot.png}
scale=${3:-1}
probe=$(dirname "$program")/tests/screen_probe
[[ -x $probe ]] || cmake --build "$(dirname "$program")" --target screen_probe >/dev/null
scripts/install-deps.sh imagemagick
source scripts/xvfb-session.sh
start_xvfb 1600x1200
QT_SCALE_FACTOR=$scale start_program "$program"
dpi=$(awk -v s="$scale" 'BEGIN { printf "%d\n", 96 * s + 0.5 }')
place() { awk -v s="$scale" -v p="$*" 'BEGIN { split(p, c, " "); printf "%d %d\n", c[1] * s, c[2] * s }'; }
wait_for_board "$probe" "$window" "$dpi" ||
    fail "the window was not painted within $wait_seconds s (the band across the board's" \
        "numerators reads: ${board:-nothing})"
read -ra band < <(board_band "$dpi")
# Numerator keypad (group box 269,180 inside the frame at 8,8): the middles
# of "1", "2", then "проверка", which every scale keeps inside its key. Each
# digit widens the answer's numerator, the third word in the board's band.
typed() { board=$("$probe" words "$window" "${band[@]}") && [[ $(wc -l <<<"$board") -eq 3 && $board != "$1" ]]; }
for key in "318 259" "343 259"; do
    before=$("$probe" words "$window" "${band[@]}")
    read -r x y < <(place $key)
    xdotool mousemove --window "$window" "$x" "$y" click 1
    wait_until "$wait_seconds" typed "$before" || fail "a key did not type within $wait_seconds s"
done
# "проверка" then shows a verdict in green or red beside the keypad.
verdict=($(place $((269 + 8 + 40)) $((180 + 8 + 14))) $(place 90 26))
verdict_shown() {
    local colour
    for colour in 008000 ff0000; do
        (($("$probe" count "$window" "${verdict[@]}" "$colour") > 20 * dpi / 96)) && return 0
    done
    return 1
}
read -r x y < <(place 368 280)
xdotool mousemove --window "$window" "$x" "$y" click 1
wait_until "$wait_seconds" verdict_shown || fail "no verdict within $wait_seconds s"
mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
kill "$app_pid"
app_pid=
echo "wrote $output"
