#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: first-paint time, processor time at first paint and peak
# memory of tamvira beside the text floor (a window that draws only
# tamvira's strings in its fonts: the floor for these pixels), a bare Qt
# window (the toolkit's floor), xmessage (the floor of any X client) and
# kbruch (a KDE fraction-exercise program), all on one private Xvfb with no
# window manager and one private session bus, as on a desktop; in
# interleaved rounds after a warm-up, once warm and once cold (the programs'
# and Qt's libraries, the fonts and fontconfig's files evicted from the page
# cache before every start). Then the cost of the Next and digit handlers
# in-process, and whether memory stays flat over a hundred thousand random
# clicks, and the size of each program file.
# Usage: bench/run.sh [ROUNDS] [NAME=PROGRAM...]   (default 21 rounds;
# installs what it needs). Each NAME=PROGRAM, another build of tamvira for
# example, is measured in the same rounds and compared with the floors too.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=21
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
    rounds=$1
    shift
fi
extra_names=()
extra_commands=()
for extra in "$@"; do
    [[ $extra == ?*=?* ]] || { echo "usage: $0 [ROUNDS] [NAME=PROGRAM...]" >&2; exit 2; }
    extra_names+=("${extra%%=*}")
    extra_commands+=("$(realpath "${extra#*=}")")
done
scripts/install-deps.sh libxdamage-dev kbruch vmtouch dbus-daemon
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null

source scripts/xvfb-session.sh
start_xvfb 1280x1024
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Every program as it starts on a plain desktop: no scaling, the system's
# font configuration.
unset QT_SCALE_FACTOR FONTCONFIG_FILE FONTCONFIG_PATH

# Without a session bus libdbus would start dbus-launch for every Qt program.
bus_pid=
stop_bus() {
    [[ -n $bus_pid ]] || return 0
    # Services the bus started for the programs (the accessibility bus) go first.
    local child
    for child in $(pgrep -P "$bus_pid" || true); do kill "$child" 2>/dev/null || true; done
    kill "$bus_pid" 2>/dev/null || true
    bus_pid=
}
trap 'stop_bus; cleanup' EXIT
{
    read -r DBUS_SESSION_BUS_ADDRESS
    read -r bus_pid
} < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
[[ -n $DBUS_SESSION_BUS_ADDRESS && -n $bus_pid ]] || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS

names=(tamvira "${extra_names[@]}" text-floor bare-qt xmessage kbruch)
commands=("build-bench/tamvira" "${extra_commands[@]}" "build-bench/bench/text_floor"
    "build-bench/bench/bare_window" "xmessage -center tamvira" "kbruch")

measure() { # table index settle-ms [x11time option...]
    local line
    # A start that fails (no window within x11time's time-out) is counted, not fatal.
    # shellcheck disable=SC2086 # the command's words are meant to split
    if line=$(build-bench/bench/x11time --settle "$3" "${@:4}" -- ${commands[$2]} 2>&1 | tail -n 1) &&
        [[ $line =~ ^map_ms=([0-9.]+)\ paint_ms=([0-9.]+)\ cpu_ms=([0-9.]+)\ peak_kb=([0-9]+)$ ]]; then
        echo "${BASH_REMATCH[*]:1}" >>"$work/$1-${names[$2]}"
    else
        echo "$line" >>"$work/failed-$1-${names[$2]}"
    fi
}
measure_cold() { # index
    local before after
    before=$(resident_pages)
    vmtouch -q -e "${cached[@]}" 2>/dev/null
    after=$(resident_pages)
    echo "$before $after" >>"$work/pages-${names[$1]}"
    measure cold "$1" 200
}

# The warm-up round also notes every file each program maps.
for i in "${!names[@]}"; do
    measure warm "$i" 1500 --maps "$work/mapped"
    : >"$work/warm-${names[$i]}"
done

# What a cold start has to read again: every file the programs map (their
# libraries, Qt's plugins and what those load, fonts, caches), and all of the
# fonts, fontconfig's configuration and caches and X's locale data.
cached=()
while read -r path; do [[ -f $path ]] && cached+=("$path"); done < <(sort -u "$work/mapped")
for path in /usr/share/fonts /usr/local/share/fonts /etc/fonts /usr/share/fontconfig \
    /var/cache/fontconfig "${XDG_CACHE_HOME:-$HOME/.cache}/fontconfig" /usr/share/X11/locale; do
    [[ -e $path ]] && cached+=("$path")
done
resident_pages() { vmtouch "${cached[@]}" 2>/dev/null | awk '/Resident Pages/ { split($3, p, "/"); print p[1], p[2] }'; }
# The files that stay most resident: pages that running processes map (Xvfb,
# the session bus, anything else on the machine) cannot be evicted.
still_resident() {
    vmtouch -v "${cached[@]}" 2>/dev/null | awk '
        /^\// { file = $0; next }
        /^\r?\[/ { split($NF, p, "/"); if (p[1] > 0) print p[1], file }' | sort -rn |
        awk -v n="$1" 'NR <= n' # reads to the end: head would stop sort with SIGPIPE, and pipefail end the run
}

# Each round runs the programs in a new random order, so that none always
# takes the same place or follows the same program (what ran just before,
# and how long ago, tells on a start).
for ((round = 1; round <= rounds; ++round)); do
    for i in $(shuf -i "0-$((${#names[@]} - 1))"); do measure warm "$i" 1500; done
done
for ((round = 1; round <= rounds; ++round)); do
    for i in $(shuf -i "0-$((${#names[@]} - 1))"); do measure_cold "$i"; done
done
stop_bus

median() { # file column
    sort -n -k "$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END {
        if (NR == 0) { print "nan"; exit }
        print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b + 0 == 0) printf "n/a"; else printf "%.2f", a / b }'; }
declare -A paint cpu memory cold_paint cold_cpu
echo "Start-up on $(date -u +%F), medians of $rounds interleaved rounds, Xvfb without a window" \
    "manager, one session bus:"
echo
echo "Warm (after a warm-up round):"
echo
echo "| program | map (ms) | first paint (ms) | CPU at first paint (ms) | peak memory (MB) |"
echo "|---|---:|---:|---:|---:|"
for name in "${names[@]}"; do
    file=$work/warm-$name
    [[ -s $file ]] || { echo "| $name | failed | | | |"; continue; }
    paint[$name]=$(median "$file" 2)
    cpu[$name]=$(median "$file" 3)
    memory[$name]=$(median "$file" 4)
    printf '| %s | %.1f | %.1f | %.1f | %.1f |\n' "$name" "$(median "$file" 1)" "${paint[$name]}" \
        "${cpu[$name]}" "$(awk -v k="${memory[$name]}" 'BEGIN { print k / 1024 }')"
done
echo
echo "Cold (evicted before every start: ${#cached[@]} files and folders, resident pages of" \
    "them before and after):"
echo
echo "| program | first paint (ms) | CPU at first paint (ms) | resident before | resident after | of pages |"
echo "|---|---:|---:|---:|---:|---:|"
for name in "${names[@]}"; do
    file=$work/cold-$name
    [[ -s $file ]] || { echo "| $name | failed | | | | |"; continue; }
    cold_paint[$name]=$(median "$file" 2)
    cold_cpu[$name]=$(median "$file" 3)
    printf '| %s | %.1f | %.1f | %.0f | %.0f | %.0f |\n' "$name" "${cold_paint[$name]}" "${cold_cpu[$name]}" \
        "$(median "$work/pages-$name" 1)" "$(median "$work/pages-$name" 3)" \
        "$(median "$work/pages-$name" 2)"
done
for file in "$work"/failed-*; do
    [[ -e $file ]] || continue
    echo "${file##*/failed-}: $(wc -l <"$file") start(s) failed, last: $(tail -n 1 "$file")"
done
echo
vmtouch -q -e "${cached[@]}" 2>/dev/null
echo "Still resident right after an eviction (pages, file):"
still_resident 6 | sed 's/^/    /'
echo
echo "| ratio | first paint | CPU at first paint | peak memory | cold first paint | cold CPU |"
echo "|---|---:|---:|---:|---:|---:|"
for ours in tamvira "${extra_names[@]}"; do
    for peer in text-floor bare-qt kbruch xmessage; do
        [[ -n ${paint[$peer]:-} && -n ${paint[$ours]:-} ]] || continue
        # The other builds against the floors only.
        [[ $ours == tamvira || $peer == text-floor || $peer == bare-qt ]] || continue
        echo "| $ours / $peer | $(ratio "${paint[$ours]}" "${paint[$peer]}")" \
            "| $(ratio "${cpu[$ours]}" "${cpu[$peer]}")" \
            "| $(ratio "${memory[$ours]}" "${memory[$peer]}")" \
            "| $(ratio "${cold_paint[$ours]:-}" "${cold_paint[$peer]:-}")" \
            "| $(ratio "${cold_cpu[$ours]:-}" "${cold_cpu[$peer]:-}") |"
    done
done
echo
target() { # what peer our-figure peer-figure limit
    [[ -n $3 && -n $4 ]] || { echo "Target $1 against $2: not measured"; return; }
    local r
    r=$(ratio "$3" "$4")
    echo "Target $1 against $2: $r ≤ $5 $(awk -v r="$r" -v t="$5" 'BEGIN { print (r <= t) ? "met" : "MISSES" }')"
}
target "CPU at first paint" text-floor "${cpu[tamvira]:-}" "${cpu[text-floor]:-}" 1.08
target "first paint, warm," text-floor "${paint[tamvira]:-}" "${paint[text-floor]:-}" 1.08
target "peak memory" text-floor "${memory[tamvira]:-}" "${memory[text-floor]:-}" 1.06
target "first paint, warm," kbruch "${paint[tamvira]:-}" "${paint[kbruch]:-}" 0.35
target "first paint, cold," kbruch "${cold_paint[tamvira]:-}" "${cold_paint[kbruch]:-}" 0.40
echo
echo "Program files (bytes, as built and stripped):"
for i in "${!names[@]}"; do
    # tamvira, the other builds and the floors built here.
    [[ ${commands[$i]} != *" "* && -f ${commands[$i]} ]] || continue
    strip -o "$work/stripped" "${commands[$i]}"
    printf '    %s: %s, stripped %s\n' "${names[$i]}" "$(stat -c %s "${commands[$i]}")" \
        "$(stat -c %s "$work/stripped")"
done
echo
echo "Handlers, in-process on the offscreen platform (one click and its repaint):"
QT_QPA_PLATFORM=offscreen build-bench/bench/handler_bench 2>/dev/null | grep -E '^(PASS|RESULT|     [0-9])' |
    grep -v -E 'initTestCase|cleanupTestCase'

echo
echo "Memory over a long run (1000 random clicks, then 100000 more):"
QT_QPA_PLATFORM=offscreen TAMVIRA_SOAK_MEMORY=1 build-bench/tests/soak_test memoryDoesNotGrowWithWork \
    -maxwarnings 0 2>/dev/null | sed -n 's/^QINFO.*() //p; /^FAIL/p'
