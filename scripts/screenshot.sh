#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes docs/screenshot.png: the built program under Xvfb after a pupil has
# typed an answer numerator and checked it, at a screen scale of 1 or the one
# given (docs/screenshot-150.png is taken at 1.5). Installs imagemagick for
# `import` when missing.
# Usage: scripts/screenshot.sh [PROGRAM] [OUTPUT] [SCALE]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/tamvira}
output=${2:-docs/screenshot.png}
scale=${3:-1}
scripts/install-deps.sh imagemagick
source scripts/xvfb-session.sh
start_xvfb 1600x1200
QT_SCALE_FACTOR=$scale start_program "$program"
# Numerator keypad (group box 269,180 inside the frame at 8,8): the middles
# of "1", "2", then "проверка", which every scale keeps inside its key.
for key in "318 259" "343 259" "368 280"; do
    read -r x y < <(awk -v s="$scale" -v p="$key" 'BEGIN { split(p, c, " "); printf "%d %d\n", c[1] * s, c[2] * s }')
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 0.1
done
sleep 0.3
mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
kill "$app_pid"
app_pid=
echo "wrote $output"
