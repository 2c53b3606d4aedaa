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
# short, or words drawn at another size or spacing, fail the test; so does a
# group box title whose first letter has lost its stem.
# Exits 77 (skipped) when the installer has not been built.
# Options say which Windows the prefix plays and which program the installer
# must pick there:
#   --prefix win64|win32   a 64-bit prefix (the default) or a 32-bit one
#   --windows VERSION      winecfg's name of the Windows version (win10)
#   --expect x64|x86       the program that must be installed (x64)
#   --refusal VERSION      afterwards, the installer set to this older Windows
#                          must refuse, with its message and exit code 3
#   --upgrade VERSION      afterwards, the prefix, its program installed again,
#                          becomes this newer Windows, where the installer
#                          must install the 64-bit program and remove the
#                          32-bit one (64-bit prefix, --expect x86)
# Usage: wine_end_to_end.sh [OPTION VALUE]... INSTALLER SCREEN-PROBE-TOOL [DPI]
set -euo pipefail
prefix_arch=win64 windows_version=win10 expect=x64 refusal= upgrade=
while [[ ${1:-} == --* ]]; do
    case $1 in
    --prefix) prefix_arch=$2 ;;
    --windows) windows_version=$2 ;;
    --expect) expect=$2 ;;
    --refusal) refusal=$2 ;;
    --upgrade) upgrade=$2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift 2
done
installer=$1
probe=$2
dpi=${3:-96}
reference_source=$(dirname "$0")/ReferenceMessageBox.c
if [[ ! -f $installer ]]; then
    echo "SKIP: no $installer; ./package.sh windows builds it"
    exit 77
fi
source "$(dirname "$0")/../../scripts/xvfb-session.sh"

source "$(dirname "$0")/../../scripts/wine-prefix.sh"
use_wine "$prefix_arch"
# Where the installer must put the program: a 32-bit program on 64-bit
# Windows goes to Program Files (x86), and its entry to the 32-bit registry.
program_files='C:\Program Files' program_files_dir='Program Files' reg_view=
if [[ $prefix_arch == win64 && $expect == x86 ]]; then
    program_files='C:\Program Files (x86)' program_files_dir='Program Files (x86)' reg_view=/reg:32
fi

# Places below are in the window's own (unscaled) pixels; the screen's are
# that many times DPI/96, rounded as Qt rounds them. A denser screen has
# more pixels: 1280x1024 of the window's own, so that the window fits.
scaled() { echo $((($1 * dpi + 48) / 96)); }
start_xvfb "$(scaled 1280)x$(scaled 1024)"
make_prefix "$windows_version"
# The density Windows' display settings set (120 for 125 %, 144 for 150 %).
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null

"$wine" "$installer" /S || fail "the installer failed with exit code $?"
"$wineserver" -w
folder=$WINEPREFIX/drive_c/$program_files_dir/Tamvira
[[ -f $folder/tamvira.exe ]] || fail "not installed: $(find "$WINEPREFIX"/drive_c/Program* -maxdepth 2)"
[[ -f $folder/Uninstall.exe ]] || fail "no uninstaller in $folder"
case $expect in
x64) width='architecture: i386:x86-64' ;;
x86) width='architecture: i386,' ;;
esac
x86_64-w64-mingw32-objdump -f "$folder/tamvira.exe" | grep -qF "$width" ||
    fail "the installer did not pick the $expect program: $(x86_64-w64-mingw32-objdump -f "$folder/tamvira.exe")"
shortcut=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Тамвира.lnk
[[ -f $shortcut ]] || fail "no Start-menu shortcut"
# Exported, as reg's own output is in the console's code page.
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tamvira'
"$wine" reg export "$uninstall_key" "$work/uninstall.reg" /y $reg_view >/dev/null 2>&1 ||
    fail "no entry in Apps & features"
entry=$(iconv -f UTF-16 -t UTF-8 "$work/uninstall.reg")
# A .reg file writes every backslash twice.
reg_folder=${program_files//\\/\\\\}'\\Tamvira'
for value in '"DisplayName"="Тамвира"' '"Publisher"="Tamvira"' '"DisplayVersion"=' \
    '"UninstallString"="\"'"$reg_folder"'\\Uninstall.exe\""' \
    '"DisplayIcon"="'"$reg_folder"'\\tamvira.exe"'; do
    grep -qF "$value" <<<"$entry" || fail "Apps & features entry lacks $value: $entry"
done

"$wine" "$program_files\\Tamvira\\tamvira.exe" 2>"$work/program.log" &
app_pid=$!
windows=$(wait_for_windows "$wait_seconds" --onlyvisible --name '^Тамвира$') ||
    fail "no window appeared: $(cat "$work/program.log")"
window=${windows%%$'\n'*}
geometry=$(xdotool getwindowgeometry "$window")
grep -q "Geometry: $(scaled 705)x$(scaled 359)" <<<"$geometry" ||
    fail "client size at $dpi DPI: $geometry"

# Places in the window's client area: the group box at 8,8 holds the board
# and the two keypads (at 269,180 and 417,180 in it; keys of 23x20, the upper
# row 5 to 9, the lower 0 to 4, then "<<<" and "проверка"). Each click is
# followed by a wait for what it shows.
click() { xdotool mousemove --window "$window" "$(scaled "$1")" "$(scaled "$2")" click 1; }
key_centre() { # keypad-left digit -> x y
    local x=$(($1 + 8 + 11)) y=$((180 + 8 + 10))
    if (($2 >= 5)); then
        echo $((x + 5 + 25 * ($2 - 5))) $((y + 40))
    else
        echo $((x + 5 + 25 * $2)) $((y + 61))
    fi
}
numerator_keypad=269 denominator_keypad=417

# The band across the board's numerators (board_band); the answer's
# numerator, typed on the numerator keypad, is its third word.
read -ra band < <(board_band "$dpi")
words() { "$probe" words "$window" "${band[@]}"; }
differ() { "$probe" differ "$window" "${band[@]}" "$1" "$2"; }
# A window that is mapped but not yet painted reads as black: one word. The
# board is painted once it shows its two numerators, or three with an answer.
shows_words() { # count; sets board
    board=$(words) && [[ $(wc -l <<<"$board") -eq $1 ]]
}
wait_for_words() { # count
    wait_until "$wait_seconds" shows_words "$1" ||
        fail "expected $1 numbers on the board within $wait_seconds s, found: $board"
}
# A typed digit widens the answer's numerator, or makes it appear.
answer_changed() { # the board before
    shows_words 3 && [[ $board != "$1" ]]
}
type_number() { # keypad number
    local digit x y before
    for ((i = 0; i < ${#2}; i++)); do
        digit=${2:i:1}
        read -r x y < <(key_centre "$1" "$digit")
        before=$(words)
        click "$x" "$y"
        wait_until "$wait_seconds" answer_changed "$before" ||
            fail "the key $digit did not change the answer's numerator within $wait_seconds s" \
                "(the board reads: $board)"
    done
}
clear_entry() { click $(($1 + 8 + 29)) $((180 + 8 + 92)); }
check_entry() { click $(($1 + 8 + 91)) $((180 + 8 + 92)); }
wait_for_words 2

# The group box's title "Корвелин" at 16,8, set in 8 pixels from the box's
# edge and above the board: its "К" stands on a stem as high as a capital,
# which a glyph cut to a box drawn a pixel too far right loses, leaving "<"
# (its first inked column then holds only the tip of the diagonals).
title=()
for place in 16 8 100 22; do title+=("$(scaled $place)"); done
read -r title_height title_stem < <("$probe" stem "$window" "${title[@]}") ||
    fail "no title on the group box"
((10 * title_stem >= 6 * title_height)) ||
    fail "the group box's title at $dpi DPI has its first letter cut" \
        "(its first column holds $title_stem of the line's $title_height rows)"

# Each numerator is the candidate whose ink differs least from its own. At
# 96 DPI glyphs sit on whole pixels and the right one matches pixel for pixel
# (at most 2 % differ), so the search ends there; scaled, DirectWrite puts
# glyphs at fractions of a pixel, the right one differs by about a tenth and
# any other by a third or more, so every candidate is tried.
ch1= ch2= best1=1001 best2=1001
for candidate in $(seq 20); do
    type_number $numerator_keypad "$candidate"
    difference=$(differ 0 2)
    ((difference < best1)) && best1=$difference ch1=$candidate
    difference=$(differ 1 2)
    ((difference < best2)) && best2=$difference ch2=$candidate
    clear_entry $numerator_keypad
    wait_for_words 2
    ((best1 <= 20 && best2 <= 20)) && break
done
((best1 <= 200 && best2 <= 200)) ||
    fail "could not read the numerators (nearest $ch1 and $ch2, $best1 and $best2 thousandths apart)"

# The verdict label, right-aligned at 128 inside the numerator keypad.
verdict=()
for place in $((269 + 8 + 40)) $((180 + 8 + 14)) 90 26; do verdict+=("$(scaled "$place")"); done
type_number $numerator_keypad $((ch1 * ch2))
check_entry $numerator_keypad
# Either verdict is many pixels of its colour.
green= red=
verdict_shown() {
    green=$("$probe" count "$window" "${verdict[@]}" 008000) &&
        red=$("$probe" count "$window" "${verdict[@]}" ff0000) &&
        ((green > 20 * dpi / 96 || red > 20 * dpi / 96))
}
wait_until "$wait_seconds" verdict_shown ||
    fail "no verdict beside the numerator keypad within $wait_seconds s (green $green, red $red pixels)"
((green > 20 * dpi / 96 && red == 0)) ||
    fail "$ch1 × $ch2 = $((ch1 * ch2)) not judged correct (green $green, red $red pixels)"

answer_box() { # title
    answer_window "$wait_seconds" "^$1\$" ||
        fail "Return did not close the message box \"$1\" within $wait_seconds s"
}
read_box() { # window [words]: its first line, once drawn (a box just mapped reads black)
    box_line() { line=$("$probe" line "$@" 2>/dev/null) && (($(wc -w <<<"$line") > 3)); }
    local line=
    wait_until "$wait_seconds" box_line "$@" ||
        fail "no line of text in the message box $1 within $wait_seconds s (read: '$line')"
    echo "$line"
}

# The empty-denominator text first in Windows' own box at the same density,
# drawn by GDI in the system's message font, which ours asks for too.
message='Не записан знаменатель'
reference_compiler=x86_64-w64-mingw32-gcc-posix
[[ $prefix_arch == win32 ]] && reference_compiler=i686-w64-mingw32-gcc-posix
"$reference_compiler" -municode -mwindows -O2 -o "$work/reference.exe" "$reference_source" -lshell32
"$wine" "$work/reference.exe" "$message" &
reference_pid=$!
references=$(wait_for_windows "$wait_seconds" --onlyvisible --name '^reference$') ||
    fail "Wine's own message box did not appear"
reference_box=${references%%$'\n'*}
reference=$(read_box "$reference_box")
answer_box reference
wait "$reference_pid" || fail "the reference box ended with exit code $?"
reference_words=$(($(wc -w <<<"$reference") - 2))

check_entry $denominator_keypad
boxes=$(wait_for_windows "$wait_seconds" --onlyvisible --name '^tamvira$') ||
    fail "no message box for the empty denominator"
box=${boxes%%$'\n'*}
ours=$(read_box "$box" "$reference_words")
answer_box tamvira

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
"$wineserver" -w

"$wine" "$program_files\\Tamvira\\Uninstall.exe" /S || fail "the uninstaller failed with exit code $?"
"$wineserver" -w
[[ ! -e $folder ]] || fail "left behind: $(find "$folder")"
[[ ! -e $shortcut ]] || fail "the Start-menu shortcut is left behind"
"$wine" reg query "$uninstall_key" $reg_view >/dev/null 2>&1 && fail "the Apps & features entry is still there"
echo "PASS at $dpi DPI: $windows_version ($prefix_arch prefix): the $expect program installed," \
    "$ch1 × $ch2 = $((ch1 * ch2)) judged correct, message box read ($ours; Wine's own: $reference)" \
    "and answered, closed with 0, uninstalled"

# On a Windows older than the program needs, the installer installs nothing:
# silent, it ends with exit code 3; shown, it says why in a message box first.
check_refusal() { # winecfg's version name
    "$wine" winecfg -v "$1" >/dev/null 2>&1 || fail "winecfg -v $1"
    "$wineserver" -w
    local status=0
    "$wine" "$installer" /S || status=$?
    "$wineserver" -w
    [[ $status -eq 3 ]] || fail "on $1 the silent installer ended with $status, not 3"
    [[ ! -e $folder ]] || fail "on $1 the installer installed: $(find "$folder")"
    "$wine" "$installer" 2>/dev/null &
    local installer_pid=$!
    wait_for_windows "$wait_seconds" --onlyvisible --name 'Тамвира' >/dev/null ||
        fail "on $1 the installer showed no message"
    answer_until_ended "$wait_seconds" "$installer_pid" 'Тамвира' ||
        fail "on $1 the installer did not end within $wait_seconds s of Return in its message"
    status=0
    wait "$installer_pid" || status=$?
    [[ $status -eq 3 ]] || fail "on $1 the installer ended with $status after its message, not 3"
    [[ ! -e $folder ]] || fail "on $1 the installer installed: $(find "$folder")"
    echo "PASS: on $1 the installer refused with its message and exit code 3"
}
[[ -z $refusal ]] || check_refusal "$refusal"

# A computer that got the 32-bit program and was then upgraded to a Windows
# the 64-bit program runs on: the installer, run again, installs the 64-bit
# program and removes the 32-bit one, so one Tamvira and one entry are left.
check_upgrade() { # winecfg's version name
    "$wine" "$installer" /S || fail "the installer failed with exit code $?"
    "$wineserver" -w
    [[ -f $folder/tamvira.exe ]] || fail "not installed before the upgrade"
    "$wine" winecfg -v "$1" >/dev/null 2>&1 || fail "winecfg -v $1"
    "$wineserver" -w
    "$wine" "$installer" /S || fail "on $1 the installer failed with exit code $?"
    "$wineserver" -w
    local wide=$WINEPREFIX/drive_c/Program\ Files/Tamvira
    x86_64-w64-mingw32-objdump -f "$wide/tamvira.exe" | grep -qF 'architecture: i386:x86-64' ||
        fail "on $1 the 64-bit program was not installed"
    [[ ! -e $folder ]] || fail "on $1 the 32-bit program was left: $(find "$folder")"
    "$wine" reg query "$uninstall_key" /reg:32 >/dev/null 2>&1 && fail "on $1 the 32-bit entry was left"
    "$wine" reg query "$uninstall_key" /reg:64 >/dev/null 2>&1 || fail "on $1 no 64-bit entry"
    "$wine" 'C:\Program Files\Tamvira\Uninstall.exe' /S || fail "the uninstaller failed with exit code $?"
    "$wineserver" -w
    [[ ! -e $wide && ! -e $shortcut ]] || fail "left behind after the upgrade: $(find "$wide" "$shortcut")"
    "$wine" reg query "$uninstall_key" /reg:64 >/dev/null 2>&1 && fail "the entry is still there"
    echo "PASS: upgraded to $1, the installer replaced the 32-bit program with the 64-bit one"
}
[[ -z $upgrade ]] || check_upgrade "$upgrade"
