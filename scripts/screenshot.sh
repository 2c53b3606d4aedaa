#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes docs/screenshot.png: the built program under Xvfb after a pupil has
# typed an answer numerator and checked it. Installs imagemagick for `import`
# when missing.
# Usage: scripts/screenshot.sh [PROGRAM] [OUTPUT]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/tamvira}
output=${2:-docs/screenshot.png}
scripts/install-deps.sh imagemagick
source scripts/xvfb-session.sh
start_xvfb 1024x768
start_program "$program"
# Numerator keypad (group box 269,180 inside the frame at 8,8): "1", "2", then "проверка".
for key in "307 259" "332 259" "369 280"; do
    read -r x y <<<"$key"
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 0.1
done
sleep 0.3
mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
kill "$app_pid"
app_pid=
echo "wrote $output"
