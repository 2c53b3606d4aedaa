#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, as a pupil's computer would see it: in a
# fresh Wine prefix on a private Xvfb it installs silently, the program starts
# from Program Files, shows its window at its designed size and title, judges
# a correct numerator "верно" and an empty denominator with a message box,
# closes with "Закрыть" and exit code 0; the uninstaller then leaves nothing
# in Program Files. The task on the board is random: its two numerators are
# read off the screen by typing candidates into the answer's numerator, which
# is drawn in the same font on the same board: each is the candidate whose ink
# comes nearest its own.
# The screen's density is DPI (96 unless given; 144 is a laptop's 150 %): the
# window is then that much larger, and the message box's text is set beside
# the same text in a box Wine draws itself at that density, so letters cut
# short, or words drawn at another size or spacing, fail the test.
# Exits 77 (skipped) when the installer has not been built.
# Usage: wine_end_to_end.sh INSTALLER SCREEN-PROBE-TOOL [DPI]
set -euo pipefail
installer=$1
probe=$2
dpi=${3:-96}
reference_source=$(dirname "$0")/ReferenceMessageBox.c
if [[ ! -f $installer ]]; then
    echo "SKIP: no $installer; ./package.sh windows builds it"
    exit 77
fi
source "$(dirname "$0")/../../scripts/xvfb-session.sh"

wine=/usr/lib/wine/wine64
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The wine server keeps its socket folder in TMPDIR: inside the test's own
# folder, it goes with it.
export TMPDIR=$work/tmp
mkdir "$TMPDIR"
# The prefix's wine server and everything it runs end before the prefix goes.
stop_wine() {
    /usr/lib/wine/wineserver64 -k 2>/dev/null || true
    cleanup
}
trap stop_wine EXIT

# Places below are in the window's own (unscaled) pixels; the screen's are
# that many times DPI/96, rounded as Qt rounds them. A denser screen has
# more pixels: 1280x1024 of the window's own, so that the window fits.
scaled() { echo $((($1 * dpi + 48) / 96)); }
start_xvfb "$(scaled 1280)x$(scaled 1024)"
"$wine" wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot: $(cat "$work/wineboot.log")"
/usr/lib/wine/wineserver64 -w

# Wine's own fonts (among them "MS Sans Serif"), and the metric twins of the
# two designed fonts under the designed names: Wine does not read
# fontconfig's aliases.
fonts=$WINEPREFIX/drive_c/windows/Fonts
cp /usr/share/wine/fonts/* /usr/share/fonts/truetype/liberation2/Liberation{Sans,Serif}-*.ttf "$fonts/"
replacements='HKCU\Software\Wine\Fonts\Replacements'
"$wine" reg add "$replacements" /v "Times New Roman" /d "Liberation Serif" /f >/dev/null
"$wine" reg add "$replacements" /v "Arial" /d "Liberation Sans" /f >/dev/null
# The density Windows' display settings set (120 for 125 %, 144 for 150 %).
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null

"$wine" "$installer" /S || fail "the installer failed with exit code $?"
/usr/lib/wine/wineserver64 -w
folder=$WINEPREFIX/drive_c/Program\ Files/Tamvira
[[ -f $folder/tamvira.exe ]] || fail "not installed: $(find "$WINEPREFIX/drive_c/Program Files" -maxdepth 2)"
[[ -f $folder/Uninstall.exe ]] || fail "no uninstaller in $folder"
shortcut=$(find "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" -name 'Тамвира.lnk')
[[ -n $shortcut ]] || fail "no Start-menu shortcut"
# Exported, as reg's own output is in the console's code page.
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tamvira'
"$wine" reg export "$uninstall_key" "$work/uninstall.reg" /y >/dev/null 2>&1 ||
    fail "no entry in Apps & features"
entry=$(iconv -f UTF-16 -t UTF-8 "$work/uninstall.reg")
for value in '"DisplayName"="Тамвира"' '"UninstallString"="\"C:\\Program Files\\Tamvira\\Uninstall.exe\""' \
    '"DisplayIcon"="C:\\Program Files\\Tamvira\\tamvira.exe"'; do
    grep -qF "$value" <<<"$entry" || fail "Apps & features entry lacks $value: $entry"
done

"$wine" 'C:\Program Files\Tamvira\tamvira.exe' 2>"$work/program.log" &
app_pid=$!
windows=$(wait_for_windows 60 --onlyvisible --name '^Тамвира$') ||
    fail "no window appeared: $(cat "$work/program.log")"
window=${windows%%$'\n'*}
geometry=$(xdotool getwindowgeometry "$window")
grep -q "Geometry: $(scaled 705)x$(scaled 359)" <<<"$geometry" ||
    fail "client size at $dpi DPI: $geometry"

# Places in the window's client area: the group box at 8,8 holds the board
# and the two keypads (at 269,180 and 417,180 in it; keys of 23x20, the upper
# row 5 to 9, the lower 0 to 4, then "<<<" and "проверка").
click() { xdotool mousemove --window "$window" "$(scaled "$1")" "$(scaled "$2")" click 1; sleep 0.15; }
key_centre() { # keypad-left digit -> x y
    local x=$(($1 + 8 + 11)) y=$((180 + 8 + 10))
    if (($2 >= 5)); then
        echo $((x + 5 + 25 * ($2 - 5))) $((y + 40))
    else
        echo $((x + 5 + 25 * $2)) $((y + 61))
    fi
}
numerator_keypad=269 denominator_keypad=417
type_number() { # keypad number
    local digit x y
    for ((i = 0; i < ${#2}; i++)); do
        digit=${2:i:1}
        read -r x y < <(key_centre "$1" "$digit")
        click "$x" "$y"
    done
}
clear_entry() { click $(($1 + 8 + 29)) $((180 + 8 + 92)); }
check_entry() { click $(($1 + 8 + 91)) $((180 + 8 + 92)); }

# The band of the board across the numerators' digits, above the signs.
band=()
for place in 198 62 350 26; do band+=("$(scaled $place)"); done
words() { "$probe" words "$window" "${band[@]}"; }
differ() { "$probe" differ "$window" "${band[@]}" "$1" "$2"; }
# Waits until the board shows COUNT words and has stopped changing: a window
# that is mapped but not yet painted reads as black, and a click's repaint
# may come a moment after it.
settle() { # count
    local last= now
    for _ in $(seq 50); do
        now=$(words)
        [[ $(wc -l <<<"$now") -eq $1 && $now == "$last" ]] && return 0
        last=$now
        sleep 0.1
    done
    fail "expected $1 numbers on the board, found: $now"
}
settle 2
# Each numerator is the candidate whose ink differs least from its own. At
# 96 DPI glyphs sit on whole pixels and the right one matches pixel for pixel
# (at most 2 % differ), so the search ends there; scaled, DirectWrite puts
# glyphs at fractions of a pixel, the right one differs by about a tenth and
# any other by a third or more, so every candidate is tried.
ch1= ch2= best1=1001 best2=1001
for candidate in $(seq 20); do
    type_number $numerator_keypad "$candidate"
    settle 3
    difference=$(differ 0 2)
    ((difference < best1)) && best1=$difference ch1=$candidate
    difference=$(differ 1 2)
    ((difference < best2)) && best2=$difference ch2=$candidate
    clear_entry $numerator_keypad
    settle 2
    ((best1 <= 20 && best2 <= 20)) && break
done
((best1 <= 200 && best2 <= 200)) ||
    fail "could not read the numerators (nearest $ch1 and $ch2, $best1 and $best2 thousandths apart)"

# The verdict label, right-aligned at 128 inside the numerator keypad.
verdict=()
for place in $((269 + 8 + 40)) $((180 + 8 + 14)) 90 26; do verdict+=("$(scaled "$place")"); done
type_number $numerator_keypad $((ch1 * ch2))
check_entry $numerator_keypad
sleep 0.3
green=$("$probe" count "$window" "${verdict[@]}" 008000)
red=$("$probe" count "$window" "${verdict[@]}" ff0000)
((green > 20 * dpi / 96 && red == 0)) ||
    fail "$ch1 × $ch2 = $((ch1 * ch2)) not judged correct (green $green, red $red pixels)"

answer_box() { # window title
    # xdotool warns that Xvfb without a window manager has the pointer root focused.
    xdotool key --window "$1" Return 2>/dev/null
    for _ in $(seq 100); do
        find_windows --onlyvisible --name "^$2\$" >/dev/null || return 0
        sleep 0.1
    done
    fail "Return did not close the message box \"$2\""
}
read_box() { # window [words]: its first line, once drawn (a box just mapped reads black)
    local line
    for _ in $(seq 50); do
        line=$("$probe" line "$@" 2>/dev/null) && (($(wc -w <<<"$line") > 3)) && break
        sleep 0.1
    done
    echo "$line"
}

# The empty-denominator text first in Windows' own box at the same density,
# drawn by GDI in the system's message font, which ours asks for too.
message='Не записан знаменатель'
x86_64-w64-mingw32-gcc-posix -municode -mwindows -O2 -o "$work/reference.exe" "$reference_source" -lshell32
"$wine" "$work/reference.exe" "$message" &
reference_pid=$!
references=$(wait_for_windows 20 --onlyvisible --name '^reference$') ||
    fail "Wine's own message box did not appear"
reference_box=${references%%$'\n'*}
reference=$(read_box "$reference_box")
answer_box "$reference_box" reference
wait "$reference_pid" || fail "the reference box ended with exit code $?"
reference_words=$(($(wc -w <<<"$reference") - 2))

check_entry $denominator_keypad
boxes=$(wait_for_windows 20 --onlyvisible --name '^tamvira$') ||
    fail "no message box for the empty denominator"
box=${boxes%%$'\n'*}
ours=$(read_box "$box" "$reference_words")
answer_box "$box" tamvira

# Both read "height, first stem, word widths…". Ours reads alike when its
# line is as high within an eighth, its first stem at least 0.6 as long (a
# cut "Н" keeps only its bar), and each word is within a fifth as wide
# (DirectWrite spaces letters by the design, GDI by whole pixels).
reads_like() { # ours reference
    local -a a b
    read -ra a <<<"$1"
    read -ra b <<<"$2"
    ((${#a[@]} == ${#b[@]} && ${#b[@]} > 3)) || return 1
    ((8 * (a[0] - b[0]) <= b[0] && 8 * (b[0] - a[0]) <= b[0])) || return 1
    ((10 * a[1] >= 6 * b[1])) || return 1
    local i
    for ((i = 2; i < ${#b[@]}; i++)); do
        ((5 * (a[i] - b[i]) <= b[i] && 5 * (b[i] - a[i]) <= b[i])) || return 1
    done
}
reads_like "$ours" "$reference" ||
    fail "the message box's text at $dpi DPI does not read as Wine's own" \
        "(height, stem, words: ours '$ours', Wine's '$reference')"

# "Закрыть" lies at 566,259 in the group box.
click 624 282
expect_clean_exit "Закрыть"
/usr/lib/wine/wineserver64 -w

"$wine" 'C:\Program Files\Tamvira\Uninstall.exe' /S || fail "the uninstaller failed with exit code $?"
/usr/lib/wine/wineserver64 -w
[[ ! -e $folder ]] || fail "left behind: $(find "$folder")"
[[ ! -e $(dirname "$shortcut") ]] || fail "the Start-menu folder is left behind"
"$wine" reg query "$uninstall_key" >/dev/null 2>&1 && fail "the Apps & features entry is still there"
echo "PASS at $dpi DPI: installed, $ch1 × $ch2 = $((ch1 * ch2)) judged correct," \
    "message box read ($ours; Wine's own: $reference) and answered, closed with 0, uninstalled"
