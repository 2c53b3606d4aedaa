#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader's view of the Windows program: UI Automation under Wine 10,
# which, unlike the host's Wine 8, can read a program's tree. It runs in the
# Debian 13 root that scripts/build-wine-root.sh builds once, through
# scripts/run-in-root.sh (so the cached root stays as it was and no mount or
# process outlives the run). There, on a private Xvfb and in a fresh Wine
# prefix with the designed fonts' twins, each program starts and uia_probe.exe works it by what UI
# Automation says (see tests/windows/UiaProbe.cpp); the program must then end
# with exit code 0 and nothing on standard error.
# Exits 77 (skipped) when neither the probe nor the first program has been
# built (./package.sh windows builds both); any other file missing fails.
# Usage: wine_screen_reader.sh UIA-PROBE PROGRAM...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
inside=/opt/tamvira-test

if [[ ${1:-} != --inside ]]; then
    probe=$1
    shift
    (($# > 0)) || { echo "FAIL: no program to check" >&2; exit 1; }
    if [[ ! -f $probe && ! -f $1 ]]; then
        echo "SKIP: no $probe and no $1; ./package.sh windows builds them"
        exit 77
    fi
    for program in "$probe" "$@"; do
        [[ -f $program ]] || { echo "FAIL: no $program" >&2; exit 1; }
    done
    root=$("$here/../../scripts/build-wine-root.sh")
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    # What the run needs inside the root, seen there as $inside.
    files=$work/files
    mkdir -p "$files/programs"
    cp "$0" "$here/../../scripts/xvfb-session.sh" "$here/../../scripts/x-search.sh" "$files/"
    cp "$probe" "$files/uia_probe.exe"
    # Each in a folder of its own, under its own name, which the program
    # takes as its name (the message box's title).
    names=()
    for program; do
        mkdir "$files/programs/${#names[@]}"
        names+=("${#names[@]}/$(basename "$program")")
        cp "$program" "$files/programs/${names[-1]}"
    done
    status=0
    timeout --kill-after=10 $((60 + 90 * ${#names[@]})) \
        "$here/../../scripts/run-in-root.sh" --ro-bind "$files:$inside" "$root" \
        "$inside/$(basename "$0")" --inside "${names[@]}" || status=$?
    ((status == 124 || status == 137)) && echo "FAIL: timed out" >&2
    exit "$status"
fi

# Inside the root, as its root user.
shift
source "$inside/xvfb-session.sh"
# The wine server's sockets stay in the root's /tmp, which is this run's own
# (Wine 10 crashes when TMPDIR points elsewhere).
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
stop_wine() {
    wineserver -k 2>/dev/null || true
    cleanup
}
trap stop_wine EXIT

start_xvfb 1280x1024
wine wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot: $(cat "$work/wineboot.log")"
wineserver -w
echo "$(wine --version) in a fresh prefix"
# Wine's own fonts (among them "MS Sans Serif"), and the metric twins of the
# two designed fonts under the designed names.
cp /usr/share/wine/fonts/* /usr/share/fonts/truetype/liberation/Liberation{Sans,Serif}-*.ttf \
    "$WINEPREFIX/drive_c/windows/Fonts/"
replacements='HKCU\Software\Wine\Fonts\Replacements'
wine reg add "$replacements" /v "Times New Roman" /d "Liberation Serif" /f >/dev/null
wine reg add "$replacements" /v "Arial" /d "Liberation Sans" /f >/dev/null
# A crash prints its backtrace and ends the process instead of waiting in a
# dialog for someone to close it.
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null

for name; do
    echo "== $name"
    wine "$inside/programs/$name" 2>"$work/program.log" &
    app_pid=$!
    wine "$inside/uia_probe.exe" 2>"$work/probe.err" || {
        status=$?
        fail "uia_probe.exe ended with $status on $name: $(cat "$work/probe.err")"
    }
    expect_clean_exit "\"Закрыть программу\" in $name"
    wineserver -w
done
echo "PASS: ${#} program(s) read and worked through UI Automation under $(wine --version)"
