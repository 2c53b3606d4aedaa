#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One Tamvira per computer, whatever reaches it in whatever order, under
# Wine: in a fresh prefix on a private Xvfb, one CASE of installs by the
# installer and the two MSIs, each run given its command line exactly as a
# deployment tool writes it. After every step the program files, the
# Start-menu shortcuts, the "Apps & features" entries (read from exported
# .reg files: reg query prints Cyrillic as "?" into a pipe) and the exit code
# are checked, and at the end the one entry left must remove everything.
#   unwritable-folder   the installer into an immutable folder, and into a
#                       folder below it: exit code 5, a line in its log,
#                       nothing left behind, an install made before untouched
#   two-folders         the installer into one folder, then into another:
#                       the first install goes
#   x86-then-x64, x64-then-x86   one MSI, then the other: the second
#                       replaces the first; msiexec /x of the first then
#                       changes nothing
#   msi-then-installer  each MSI, then the installer, silent and shown: it
#                       refuses with exit code 6 and its message, the MSI's
#                       install stays as it was
#   installer-then-msi  the installer, then each MSI: they refuse (1603), the
#                       installer's install stays; once it is removed, the
#                       MSI installs
#   quoted-folder       "/D=…", /D="…" and "/S": each installs into the folder
#                       named; a folder that is no full path, or a /D= that
#                       is not last, installs nothing and ends with exit code
#                       4, silent or with its message
# Wine differs from Windows in three ways accounted for here: its msi puts a
# per-machine shortcut into the installing user's Start menu (either menu is
# taken, one shortcut in both together); an exit code reaches Unix cut to 8
# bits (msiexec's 1603 as 67, 1605 as 69); and msiexec /x of a product that
# is not installed ends with 0, where Windows gives 1605 (either is taken).
# --windows plays another Windows (win7: the installer's 32-bit program and
# its entry in the 32-bit registry view).
# Exits 77 (skipped) when the installer or the MSIs have not been built.
# Usage: wine_deployments.sh [--windows VERSION] CASE INSTALLER X64.MSI X86.MSI
set -euo pipefail
windows_version=win10
while [[ ${1:-} == --* ]]; do
    case $1 in
    --windows) windows_version=$2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift 2
done
case=$1
installer=$(realpath -m "$2")
declare -A msi=([x64]=$(realpath -m "$3") [x86]=$(realpath -m "$4"))
for file in "$installer" "${msi[@]}"; do
    if [[ ! -f $file ]]; then
        echo "SKIP: no $file; ./package.sh windows builds it"
        exit 77
    fi
done
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/xvfb-session.sh"
source "$here/../../scripts/wine-prefix.sh"
use_wine win64
start_xvfb 1280x1024
make_prefix "$windows_version"
drive=$WINEPREFIX/drive_c

# The installer's program and folder on this Windows.
declare -A folder=([x64]='C:\Program Files\Tamvira' [x86]='C:\Program Files (x86)\Tamvira')
installer_arch=x86
[[ $windows_version == win10 ]] && installer_arch=x64
installer_folder=${folder[$installer_arch]}
log=$drive/windows/temp/tamvira-install.log

# The packages where a technician's copy would be, on the computer itself.
cp "$installer" "${msi[@]}" "$drive/"
setup="C:\\$(basename "$installer")"
msi_path() { echo "C:\\$(basename "${msi[$1]}")"; }
product_code() { msiinfo export "${msi[$1]}" Property | sed -n 's/^ProductCode\t//p' | tr -d '\r'; }

x86_64-w64-mingw32-gcc-posix -municode -O2 -o "$work/run.exe" "$here/CommandLine.c"

unix_path() { # C:\… -> its place in the prefix
    local path=${1#C:}
    echo "$drive${path//\\//}"
}

# Every wait is for Wine's processes to end, at a generous deadline.
settle() {
    timeout 300 "$wineserver" -w || fail "Wine's processes had not ended after 5 minutes"
}
run() { # command line, exactly as Windows gets it; sets status
    status=0
    TAMVIRA_COMMAND_LINE=$1 timeout 300 "$wine" "$work/run.exe" >>"$work/run.log" 2>&1 || status=$?
    [[ $status -ne 124 ]] || fail "$1 had not ended after 5 minutes (a message box waiting?)"
    settle
}
expect_status() { # wanted… (what ran, last)
    local what=${*: -1} wanted
    for wanted in "${@:1:$#-1}"; do
        [[ $status -eq $wanted ]] && return 0
    done
    fail "$what ended with exit code $status, not ${*:1:$#-1}: $(tail -n 5 "$work/run.log")"
}
# The installer run shown, not silent: it must show its message, in a box
# whose title is its own, and end with CODE once the box is answered.
expect_message() { # code command line
    TAMVIRA_COMMAND_LINE=$2 timeout 300 "$wine" "$work/run.exe" >>"$work/run.log" 2>&1 &
    local pid=$!
    wait_for_windows 120 --onlyvisible --name 'Тамвира' >/dev/null || fail "$2 showed no message"
    answer_until_ended "$wait_seconds" "$pid" 'Тамвира' ||
        fail "$2 did not end within $wait_seconds s of Return in its message"
    status=0
    wait "$pid" || status=$?
    settle
    expect_status "$1" "$2 (its message answered)"
}

# Every program file and uninstaller outside Windows' own folder.
programs() {
    find "$drive" -path "$drive/windows" -prune -o \
        \( -iname tamvira.exe -o -iname uninstall.exe \) -print | sort
}
start_menus=("$drive/ProgramData/Microsoft/Windows/Start Menu/Programs"
    "$drive/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
shortcuts() { find "${start_menus[@]}" -iname '*.lnk' \( -name '*Тамвира*' -o -iname '*tamvira*' \) 2>/dev/null || true; }
# The "Apps & features" entries named Тамвира in both registry views, one
# line each: view, key, InstallLocation, QuietUninstallString,
# UninstallString, DisplayVersion (tab-separated).
entries() {
    local view file
    for view in 64 32; do
        file=$work/uninstall$view.reg
        rm -f "$file"
        "$wine" reg export 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' "$file" /y \
            /reg:$view >/dev/null 2>&1 || continue
        iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | awk -v view=$view '
            function unescape(s,   out, i, c) {
                out = ""
                for (i = 1; i <= length(s); i++) {
                    c = substr(s, i, 1)
                    if (c == "\\") { i++; c = substr(s, i, 1) }
                    out = out c
                }
                return out
            }
            function flush() {
                if (named)
                    printf "%s\t%s\t%s\t%s\t%s\t%s\n", view, key, v["InstallLocation"],
                        v["QuietUninstallString"], v["UninstallString"], v["DisplayVersion"]
                named = 0
                split("", v)
            }
            /^\[/ { flush(); key = $0; sub(/^.*\\/, "", key); sub(/\]$/, "", key); next }
            /^"[^"]*"="/ {
                name = $0; sub(/^"/, "", name); sub(/".*$/, "", name)
                value = substr($0, length(name) + 5); sub(/"$/, "", value)
                v[name] = unescape(value)
                if (name == "DisplayName" && v[name] == "Тамвира") named = 1
            }
            END { flush() }'
    done
}
state() {
    echo "files: $(programs | tr '\n' ' ')"
    echo "shortcuts: $(shortcuts | tr '\n' ' ')"
    echo "entries: $(entries)"
}

# Exactly one Tamvira: its files in FOLDER and nowhere else, the program of
# that width, one shortcut to it, one entry, the installer's (key Tamvira,
# in the view of its program's width, naming FOLDER) or the MSI's (its
# product code as key).
expect_one() { # folder x64|x86 installer|msi when
    local folder=$1 arch=$2 kind=$3 when=$4 dir want files width links found
    dir=$(unix_path "$folder")
    want=$dir/tamvira.exe
    [[ $kind == installer ]] && want+=$'\n'$dir/Uninstall.exe
    files=$(programs)
    [[ $files == "$(sort <<<"$want")" ]] || fail "$when: the files are not $want: $(state)"
    case $arch in
    x64) width='architecture: i386:x86-64' ;;
    x86) width='architecture: i386,' ;;
    esac
    # (Outputs are read whole before grep -q, which would end the writer
    # early under pipefail.)
    local header
    header=$(x86_64-w64-mingw32-objdump -f "$dir/tamvira.exe")
    grep -qF "$width" <<<"$header" || fail "$when: the program in $folder is not the $arch one"
    links=$(shortcuts)
    [[ -n $links && $(wc -l <<<"$links") -eq 1 ]] || fail "$when: not one Start-menu shortcut: $(state)"
    # The shortcut names the program by its full path, in UTF-16 or (the
    # MSI's, a path in ASCII) in the link's ANSI part; compared as
    # hexadecimal text, which holds no NUL bytes.
    hex() { od -An -v -tx1 | tr -d ' \n'; }
    local target=$folder\\tamvira.exe link
    link=$(hex <"$links")
    grep -qF -e "$(printf '%s' "$target" | iconv -t UTF-16LE | hex)" -e "$(printf '%s' "$target" | hex)" \
        <<<"$link" || fail "$when: the shortcut $links does not point at $target"
    found=$(entries)
    [[ -n $found && $(wc -l <<<"$found") -eq 1 ]] || fail "$when: not one Apps & features entry: $(state)"
    local view key location quiet uninstall version
    IFS=$'\t' read -r view key location quiet uninstall version <<<"$found"
    if [[ $kind == installer ]]; then
        [[ $key == Tamvira && $location == "$folder" && $quiet == "\"$folder\\Uninstall.exe\" /S"* ]] ||
            fail "$when: the entry is not the installer's for $folder: $found"
        local bits=64
        [[ $arch == x86 ]] && bits=32
        [[ $view == "$bits" ]] || fail "$when: the entry is in the $view-bit registry view, not the $bits-bit one"
    else
        [[ $key == "$(product_code "$arch")" ]] || fail "$when: the entry is not the $arch MSI's: $found"
    fi
}
expect_none() { # when
    [[ -z $(programs) && -z $(shortcuts) && -z $(entries) ]] || fail "$1: left behind: $(state)"
}
# The one entry left removes everything: the installer's by its
# QuietUninstallString, an MSI's by msiexec /x with its product code.
remove_by_entry() {
    local view key location quiet uninstall version
    IFS=$'\t' read -r view key location quiet uninstall version <<<"$(entries)"
    if [[ $key == Tamvira ]]; then
        run "$quiet"
        expect_status 0 "$quiet"
        [[ ! -e $(unix_path "$location") ]] || fail "the folder $location is left: $(find "$(unix_path "$location")")"
    else
        run "msiexec /x $key /qn"
        expect_status 0 "msiexec /x $key /qn"
    fi
    expect_none "after the removal by the entry left"
}
log_says() { # exit code, text the line has
    [[ -f $log ]] || fail "no log $log"
    local line
    line=$(iconv -f UTF-16 -t UTF-8 "$log" | tr -d '\r' | tail -n 1)
    [[ $line == *"код $1: "* && $line == *"$2"* ]] ||
        fail "the log's last line does not say exit code $1 and \"$2\": $line"
}

# An immutable folder stays so until it is unlocked: however this script
# ends, killed too, a watcher of its own session unlocks it once the script
# has ended.
locked=
unlock() {
    [[ -z $locked ]] || chattr -i "$locked" 2>/dev/null || chmod u+w "$locked" 2>/dev/null || true
    stop_wine
}
lock_folder() { # folder in the prefix
    mkdir -p "$1"
    if [[ $(id -u) -eq 0 ]]; then
        chattr +i "$1" 2>"$work/chattr.log" || {
            echo "SKIP: chattr +i is not possible here: $(cat "$work/chattr.log")"
            exit 77
        }
        setsid bash -c 'tail --pid="$1" -f /dev/null; chattr -i "$2"' unlock "$$" "$1" \
            </dev/null >/dev/null 2>&1 &
    else
        # As a user, no write permission is as good.
        chmod a-w "$1"
    fi
    locked=$1
    trap unlock EXIT
}

case $case in
unwritable-folder)
    lock_folder "$drive/Locked"
    run "\"$setup\" /S /D=C:\\Locked"
    expect_status 5 "the installer into an unwritable folder"
    expect_none "the installer into an unwritable folder"
    [[ -z $(ls -A "$drive/Locked") ]] || fail "written into the locked folder: $(ls -A "$drive/Locked")"
    log_says 5 'C:\Locked\tamvira.exe'
    run "\"$setup\" /S /D=C:\\Locked\\Тамвира"
    expect_status 5 "the installer into a folder below an unwritable one"
    expect_none "the installer into a folder below an unwritable one"
    log_says 5 'C:\Locked\Тамвира'
    # A good install first: the failed one leaves it as it was.
    run "\"$setup\" /S"
    expect_status 0 "the installer"
    expect_one "$installer_folder" $installer_arch installer "the installer"
    run "\"$setup\" /S /D=C:\\Locked"
    expect_status 5 "the installer into an unwritable folder after an install"
    expect_one "$installer_folder" $installer_arch installer "the installer into an unwritable folder after an install"
    remove_by_entry
    ;;
two-folders)
    first='C:\Учебные программы\Тамвира 1'
    run "\"$setup\" /S /D=$first"
    expect_status 0 "the installer into $first"
    expect_one "$first" $installer_arch installer "the installer into $first"
    log_says 0 "$first"
    run "\"$setup\" /S"
    expect_status 0 "the installer then into its own folder"
    expect_one "$installer_folder" $installer_arch installer "the installer then into its own folder"
    [[ ! -e $(unix_path "$first") ]] || fail "the first folder is left: $(find "$(unix_path "$first")")"
    remove_by_entry
    ;;
x86-then-x64 | x64-then-x86)
    one=${case%%-*} other=${case##*-}
    run "msiexec /i $(msi_path "$one") /qn"
    expect_status 0 "msiexec /i the $one MSI"
    expect_one "${folder[$one]}" "$one" msi "the $one MSI"
    run "msiexec /i $(msi_path "$other") /qn"
    expect_status 0 "msiexec /i the $other MSI after the $one one"
    expect_one "${folder[$other]}" "$other" msi "the $other MSI after the $one one"
    # The one replaced is gone for Windows Installer too: removing it by its
    # product code changes nothing. (By its package, Wine's msiexec /x runs
    # the package's sequence, which Windows never does for a product not
    # installed, and it takes the other width's install with it.)
    run "msiexec /x $(product_code "$one") /qn"
    expect_status 0 1605 $((1605 & 255)) "msiexec /x the replaced $one MSI"
    expect_one "${folder[$other]}" "$other" msi "msiexec /x the replaced $one MSI"
    remove_by_entry
    ;;
msi-then-installer)
    for arch in x86 x64; do
        run "msiexec /i $(msi_path $arch) /qn"
        expect_status 0 "msiexec /i the $arch MSI"
        expect_one "${folder[$arch]}" $arch msi "the $arch MSI"
        run "\"$setup\" /S"
        expect_status 6 "the installer after the $arch MSI"
        expect_one "${folder[$arch]}" $arch msi "the installer after the $arch MSI"
        log_says 6 "$(product_code $arch)"
        expect_message 6 "\"$setup\""
        expect_one "${folder[$arch]}" $arch msi "the installer shown after the $arch MSI"
        remove_by_entry
    done
    ;;
installer-then-msi)
    run "\"$setup\" /S"
    expect_status 0 "the installer"
    expect_one "$installer_folder" $installer_arch installer "the installer"
    for arch in x86 x64; do
        run "msiexec /i $(msi_path $arch) /qn"
        expect_status 1603 $((1603 & 255)) "msiexec /i the $arch MSI after the installer"
        expect_one "$installer_folder" $installer_arch installer "the $arch MSI after the installer"
    done
    remove_by_entry
    # Without the installer's Tamvira the MSI installs.
    arch=$installer_arch
    run "msiexec /i $(msi_path $arch) /qn"
    expect_status 0 "msiexec /i the $arch MSI once the installer's Tamvira was removed"
    expect_one "${folder[$arch]}" $arch msi "the $arch MSI once the installer's Tamvira was removed"
    remove_by_entry
    ;;
quoted-folder)
    for line in '/S "/D=C:\Учебные программы\Тамвира 1"' '"/S" "/D=C:\Учебные программы\Тамвира 2"' \
        '/S /D="C:\Учебные программы\Тамвира 3"'; do
        named=${line#*/D=}
        named=${named//\"/}
        run "\"$setup\" $line"
        expect_status 0 "the installer with $line"
        expect_one "$named" $installer_arch installer "the installer with $line"
        remove_by_entry
    done
    for line in '/S "/D=Тамвира"' '/S /D=Программы\Тамвира' '/D=C:\Tamvira /S' '/S "/D=C:\Tamvira" /D=C:\Tamvira'; do
        run "\"$setup\" $line"
        expect_status 4 "the installer with $line"
        expect_none "the installer with $line"
        log_says 4 "/D="
    done
    expect_message 4 "\"$setup\" \"/D=Тамвира\""
    expect_none "the installer shown with \"/D=Тамвира\""
    ;;
*)
    fail "unknown case $case"
    ;;
esac
echo "PASS: $case on $windows_version"
