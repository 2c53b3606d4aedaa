#!/usr/bin/env bash
# Takes docs/screenshot.png: the built program under Xvfb after a pupil has
# typed an answer numerator and checked it. Installs imagemagick for `import`
# when missing.
# Usage: scripts/screenshot.sh [PROGRAM] [OUTPUT]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/tamvira}
output=${2:-docs/screenshot.png}
scripts/install-deps.sh imagemagick
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=:$(head -n 1 "$work/display")
unset QT_QPA_PLATFORM
"$program" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Тамвира$' | head -n 1)
# Numerator keypad (group box 269,180 inside the frame at 8,8): "1", "2", then "проверка".
for key in "307 259" "332 259" "369 280"; do
    read -r x y <<<"$key"
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 0.1
done
sleep 0.3
mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
kill $app
echo "wrote $output"
