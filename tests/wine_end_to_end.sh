#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, as a pupil's computer would see it: in a
# fresh Wine prefix on a private Xvfb it installs silently, the program starts
# from Program Files, shows its window at its designed size and title, judges
# a correct numerator "верно" and an empty denominator with a message box,
# closes with "Закрыть" and exit code 0; the uninstaller then leaves nothing
# in Program Files. The task on the board is random: its two numerators are
# read off the screen by typing candidates into the answer's numerator, which
# is drawn in the same font on the same board, until its ink matches theirs.
# Exits 77 (skipped) when the installer has not been built.
# Usage: wine_end_to_end.sh INSTALLER SCREEN-PROBE-TOOL
set -euo pipefail
installer=$1
probe=$2
if [[ ! -f $installer ]]; then
    echo "SKIP: no $installer; ./package.sh windows builds it"
    exit 77
fi
source "$(dirname "$0")/../scripts/xvfb-session.sh"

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

start_xvfb 1280x1024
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
grep -q 'Geometry: 705x359' <<<"$geometry" || fail "client size: $geometry"

# Places in the window's client area: the group box at 8,8 holds the board
# and the two keypads (at 269,180 and 417,180 in it; keys of 23x20, the upper
# row 5 to 9, the lower 0 to 4, then "<<<" and "проверка").
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.15; }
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
band=(198 62 350 26)
words() { "$probe" words "$window" "${band[@]}"; }
same() { "$probe" same "$window" "${band[@]}" "$1" "$2"; }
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
ch1= ch2=
for candidate in $(seq 20); do
    type_number $numerator_keypad "$candidate"
    settle 3
    same 0 2 && ch1=${ch1:-$candidate}
    same 1 2 && ch2=${ch2:-$candidate}
    clear_entry $numerator_keypad
    settle 2
    [[ -n $ch1 && -n $ch2 ]] && break
done
[[ -n $ch1 && -n $ch2 ]] || fail "could not read the numerators (found '$ch1' and '$ch2')"

# The verdict label, right-aligned at 128 inside the numerator keypad.
verdict=($((269 + 8 + 40)) $((180 + 8 + 14)) 90 26)
type_number $numerator_keypad $((ch1 * ch2))
check_entry $numerator_keypad
sleep 0.3
green=$("$probe" count "$window" "${verdict[@]}" 008000)
red=$("$probe" count "$window" "${verdict[@]}" ff0000)
((green > 20 && red == 0)) ||
    fail "$ch1 × $ch2 = $((ch1 * ch2)) not judged correct (green $green, red $red pixels)"

check_entry $denominator_keypad
boxes=$(wait_for_windows 20 --onlyvisible --name '^tamvira$') ||
    fail "no message box for the empty denominator"
box=${boxes%%$'\n'*}
# xdotool warns that Xvfb without a window manager has the pointer root focused.
xdotool key --window "$box" Return 2>/dev/null
for _ in $(seq 100); do
    find_windows --onlyvisible --name '^tamvira$' >/dev/null || break
    sleep 0.1
done
find_windows --onlyvisible --name '^tamvira$' >/dev/null && fail "Return did not close the message box"

# "Закрыть" lies at 566,259 in the group box.
click 624 282
expect_clean_exit "Закрыть"
/usr/lib/wine/wineserver64 -w

"$wine" 'C:\Program Files\Tamvira\Uninstall.exe' /S || fail "the uninstaller failed with exit code $?"
/usr/lib/wine/wineserver64 -w
[[ ! -e $folder ]] || fail "left behind: $(find "$folder")"
[[ ! -e $(dirname "$shortcut") ]] || fail "the Start-menu folder is left behind"
"$wine" reg query "$uninstall_key" >/dev/null 2>&1 && fail "the Apps & features entry is still there"
echo "PASS: installed, $ch1 × $ch2 = $((ch1 * ch2)) judged correct, message box answered, closed with 0, uninstalled"
