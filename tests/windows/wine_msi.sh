#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An MSI as a domain's deployment would use it, under Wine: in a fresh prefix
# on a private Xvfb, `msiexec /i … /qn` installs the program per machine with
# its Start-menu shortcut and one "Apps & features" entry (name, version,
# publisher), the installed program starts and closes with exit code 0; an
# MSI of the next version, made from the same source with the same
# UpgradeCode, replaces it, leaving one entry of the new version; `msiexec /x
# … /qn` then leaves nothing behind. With --refusal, the same MSI on an older
# Windows installs nothing and fails. SCREEN-PROBE (screen_probe) says when
# the program's window is painted and can be clicked.
# Exits 77 (skipped) when the MSI has not been built.
# Usage: wine_msi.sh [--prefix win64|win32] [--windows VERSION] [--refusal VERSION]
#                    MSI PROGRAM.exe ICON.ico SCREEN-PROBE
set -euo pipefail
prefix_arch=win64 windows_version=win10 refusal=
while [[ ${1:-} == --* ]]; do
    case $1 in
    --prefix) prefix_arch=$2 ;;
    --windows) windows_version=$2 ;;
    --refusal) refusal=$2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift 2
done
msi=$(realpath -m "$1")
program=$(realpath -m "$2")
icon=$(realpath -m "$3")
screen_probe=$4
if [[ ! -f $msi ]]; then
    echo "SKIP: no $msi; ./package.sh windows builds it"
    exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/xvfb-session.sh"

source "$here/../../scripts/wine-prefix.sh"
use_wine "$prefix_arch"

# What the MSI says of itself.
properties=$(msiinfo export "$msi" Property)
property() { sed -n "s/^$1\t//p" <<<"$properties" | tr -d '\r'; }
version=$(property ProductVersion)
upgrade_code=$(property UpgradeCode)
template=$(msiinfo suminfo "$msi" | sed -n 's/^Template: //p')
case $template in
x64*) arch=x64 width='architecture: i386:x86-64' ;;
Intel*) arch=x86 width='architecture: i386,' ;;
*) fail "unknown platform in the MSI: $template" ;;
esac
program_files_dir='Program Files'
[[ $prefix_arch == win64 && $arch == x86 ]] && program_files_dir='Program Files (x86)'
folder=$WINEPREFIX/drive_c/$program_files_dir/Tamvira
# Windows Installer puts a per-machine shortcut into the common Start menu;
# Wine 8's msi always takes the installing user's ("FIXME: set to AllUsers
# profile path if ALLUSERS is set"), so either place is accepted here.
shortcuts=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Тамвира.lnk"
    "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Тамвира.lnk")
shortcut_found() { [[ -f ${shortcuts[0]} || -f ${shortcuts[1]} ]]; }

start_xvfb 1280x1024
make_prefix "$windows_version"

msiexec() { # arguments; the exit code is msiexec's
    local status=0
    "$wine" msiexec "$@" >>"$work/msiexec.log" 2>&1 || status=$?
    "$wineserver" -w
    return "$status"
}
# The "Apps & features" entries named Тамвира, in both registry views, each
# as the lines of its .reg export.
entries() {
    local view file
    for view in /reg:64 /reg:32; do
        [[ $prefix_arch == win32 && $view == /reg:32 ]] && continue
        file=$work/uninstall${view#/reg:}.reg
        "$wine" reg export 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' "$file" /y \
            $view >/dev/null 2>&1 || continue
        iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' |
            awk '/^\[/ { if (key != "" && named) printf "%s", block; key = $0; block = ""; named = 0 }
                 { block = block $0 "\n" }
                 /^"DisplayName"="Тамвира"$/ { named = 1 }
                 END { if (named) printf "%s", block }'
    done
}
expect_installed() { # version
    [[ -f $folder/tamvira.exe ]] || fail "not installed: $(find "$WINEPREFIX"/drive_c/Program* -maxdepth 2)"
    x86_64-w64-mingw32-objdump -f "$folder/tamvira.exe" | grep -qF "$width" ||
        fail "the installed program is not the $arch one"
    shortcut_found || fail "no Start-menu shortcut: $(find "$WINEPREFIX/drive_c" -name 'Тамвира*.lnk')"
    local found count
    found=$(entries)
    count=$(grep -c '^"DisplayName"="Тамвира"$' <<<"$found" || true)
    [[ $count -eq 1 ]] || fail "$count Apps & features entries, not one: $found"
    for value in "\"DisplayVersion\"=\"$1\"" '"Publisher"="Tamvira"'; do
        grep -qxF "$value" <<<"$found" || fail "the Apps & features entry lacks $value: $found"
    done
}

msiexec /i "$msi" /qn || fail "msiexec /i $(basename "$msi") /qn failed with $?: $(cat "$work/msiexec.log")"
expect_installed "$version"

"$wine" "C:\\$program_files_dir\\Tamvira\\tamvira.exe" 2>"$work/program.log" &
app_pid=$!
windows=$(wait_for_windows "$wait_seconds" --onlyvisible --name '^Тамвира$') ||
    fail "no window appeared: $(cat "$work/program.log")"
window=${windows%%$'\n'*}
xdotool getwindowgeometry "$window" | grep -q 'Geometry: 705x359' ||
    fail "client size: $(xdotool getwindowgeometry "$window")"
wait_for_board "$screen_probe" "$window" ||
    fail "the window was not painted within $wait_seconds s (the band across the board's" \
        "numerators reads: ${board:-nothing})"
# "Закрыть" lies at 566,259 in the group box at 8,8.
xdotool mousemove --window "$window" 624 282 click 1
expect_clean_exit "Закрыть"
"$wineserver" -w

# The next version, from the same source and with the same UpgradeCode.
IFS=. read -r major minor patch <<<"$version"
next=$major.$minor.$((patch + 1))
# The other width's package, which this one replaces.
other_upgrade_code=$(msiinfo export "$msi" Upgrade | tr -d '\r' |
    awk -F '\t' '$7 == "TAMVIRA_OTHER_WIDTH" { print $1 }')
"$here/../../packaging/windows/make-msi.sh" "$work/next.msi" "$arch" "$next" "${upgrade_code//[\{\}]/}" \
    "${other_upgrade_code//[\{\}]/}" "$program" "$icon" >"$work/make-msi.log" 2>&1 || fail "make-msi.sh: $(cat "$work/make-msi.log")"
msiexec /i "$work/next.msi" /qn || fail "the upgrade failed with $?: $(cat "$work/msiexec.log")"
expect_installed "$next"

msiexec /x "$work/next.msi" /qn || fail "msiexec /x /qn failed with $?: $(cat "$work/msiexec.log")"
[[ ! -e $folder ]] || fail "left behind: $(find "$folder")"
shortcut_found && fail "the Start-menu shortcut is left behind"
[[ -z $(entries) ]] || fail "an Apps & features entry is left: $(entries)"
echo "PASS: $(basename "$msi") on $windows_version ($prefix_arch prefix): installed quietly, started and closed with 0, replaced by $next leaving one entry, removed without a trace"

if [[ -n $refusal ]]; then
    "$wine" winecfg -v "$refusal" >/dev/null 2>&1 || fail "winecfg -v $refusal"
    "$wineserver" -w
    status=0
    msiexec /i "$msi" /qn || status=$?
    [[ $status -ne 0 ]] || fail "on $refusal the MSI installed"
    [[ ! -e $folder && -z $(entries) ]] || fail "on $refusal the MSI left the program behind"
    echo "PASS: on $refusal the MSI refused (msiexec exit code $status)"
fi
