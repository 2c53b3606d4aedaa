#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: first-paint time and peak memory of tamvira beside a
# bare Qt window (the toolkit's floor), xmessage (the floor of any X client)
# and kbruch (a KDE fraction-exercise program), all on one private Xvfb with
# no window manager, in interleaved rounds after a warm-up; then the cost of
# the Next and digit handlers in-process, and whether memory stays flat over a
# hundred thousand random clicks.
# Usage: bench/run.sh [ROUNDS]   (default 7; installs what it needs)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-7}
scripts/install-deps.sh libxdamage-dev kbruch
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null

source scripts/xvfb-session.sh
start_xvfb 1280x1024
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_SCALE_FACTOR

names=(tamvira bare-qt xmessage kbruch)
commands=("build-bench/tamvira" "build-bench/bench/bare_window" "xmessage -center tamvira" "kbruch")
measure() { # index
    # shellcheck disable=SC2086 # the command's words are meant to split
    build-bench/bench/x11time --settle 1500 -- ${commands[$1]} 2>/dev/null |
        sed -n 's/^map_ms=\([0-9.]*\) paint_ms=\([0-9.]*\) peak_kb=\([0-9]*\)$/\1 \2 \3/p' \
            >>"$work/${names[$1]}"
}
for i in "${!names[@]}"; do measure "$i"; : >"$work/${names[$i]}"; done # warm-up
for ((round = 1; round <= rounds; ++round)); do
    for i in "${!names[@]}"; do measure "$i"; done
done

median() { # file column
    sort -n -k "$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END {
        if (NR == 0) { print "nan"; exit }
        print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
declare -A paint memory
echo "Start-up on $(date -u +%F), $rounds rounds, Xvfb without a window manager:"
echo
echo "| program | map (ms) | first paint (ms) | peak memory (MB) |"
echo "|---|---:|---:|---:|"
for name in "${names[@]}"; do
    [[ -s $work/$name ]] || { echo "| $name | failed | | |"; continue; }
    paint[$name]=$(median "$work/$name" 2)
    memory[$name]=$(median "$work/$name" 3)
    printf '| %s | %.1f | %.1f | %.1f |\n' "$name" "$(median "$work/$name" 1)" \
        "${paint[$name]}" "$(awk -v k="${memory[$name]}" 'BEGIN { print k / 1024 }')"
done
echo
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t) ? "meets" : "MISSES" }'; }
echo "| ratio | first paint | peak memory |"
echo "|---|---:|---:|"
for peer in bare-qt kbruch xmessage; do
    [[ -n ${paint[$peer]:-} ]] || continue
    echo "| tamvira / $peer | $(ratio "${paint[tamvira]}" "${paint[$peer]}") |" \
        "$(ratio "${memory[tamvira]}" "${memory[$peer]}") |"
done
echo
for target in "bare-qt 1.25 1.20" "kbruch 0.45 0.40"; do
    read -r peer time_limit memory_limit <<<"$target"
    [[ -n ${paint[$peer]:-} ]] || continue
    time_ratio=$(ratio "${paint[tamvira]}" "${paint[$peer]}")
    memory_ratio=$(ratio "${memory[tamvira]}" "${memory[$peer]}")
    echo "Target against $peer: first paint $time_ratio ≤ $time_limit" \
        "$(verdict "$time_ratio" "$time_limit"), peak memory $memory_ratio ≤ $memory_limit" \
        "$(verdict "$memory_ratio" "$memory_limit")"
done

echo
echo "Handlers, in-process on the offscreen platform (one click and its repaint):"
QT_QPA_PLATFORM=offscreen build-bench/bench/handler_bench 2>/dev/null | grep -E '^(PASS|RESULT|     [0-9])' |
    grep -v -E 'initTestCase|cleanupTestCase'

echo
echo "Memory over a long run (1000 random clicks, then 100000 more):"
QT_QPA_PLATFORM=offscreen TAMVIRA_SOAK_MEMORY=1 build-bench/tests/soak_test memoryDoesNotGrowWithWork \
    -maxwarnings 0 2>/dev/null | sed -n 's/^QINFO.*() //p; /^FAIL/p'
