# SPDX-License-Identifier: GPL-3.0-or-later
# A Wine prefix of the test's own, for the Windows tests; sourced after
# xvfb-session.sh, in whose folder ($work) it lives and whose clean-up runs
# after the prefix's wine server has ended. use_wine picks the 64-bit or the
# 32-bit half of Wine; make_prefix then creates the prefix, plays the Windows
# version asked for, and gives it the fonts the window was designed with.
# From then on "$wine" is windows-run.sh: its exit status is the code
# Windows reports, not that of the Unix process, which the wine server may
# have killed.

use_wine() { # win64 | win32; sets wine and wineserver
    local compiler
    if [[ $1 == win32 ]]; then
        # The i386 half of Wine (wine32:i386, which ./test.sh installs).
        wine=/usr/lib/wine/wine wineserver=/usr/lib/wine/wineserver32 compiler=i686-w64-mingw32-gcc-posix
        [[ -x $wine ]] || fail "no 32-bit Wine: install wine32:i386 (scripts/install-deps.sh --wine32)"
    else
        wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver64 compiler=x86_64-w64-mingw32-gcc-posix
    fi
    export TAMVIRA_WINE_LOADER=$wine TAMVIRA_EXIT_CODE_REPORT=$work/exit_code_report.exe
    "$compiler" -municode -mwindows -O2 -o "$TAMVIRA_EXIT_CODE_REPORT" \
        "$(dirname "${BASH_SOURCE[0]}")/../tests/windows/ExitCodeReport.c" -lshell32 ||
        fail "could not build exit_code_report.exe"
    export WINEPREFIX=$work/prefix WINEARCH=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    # Wine 10 (Debian 13) crashes as it starts whenever TMPDIR is set, so the
    # wine server keeps its socket folder in /tmp, named by the prefix's
    # device and inode (in .wine-UID/ up to Wine 8, in a wine-XXXXXX/ of its
    # own from Wine 10 on); stop_wine removes it.
    unset TMPDIR
    trap stop_wine EXIT
}

# The prefix's wine server and everything it runs end before the prefix goes.
stop_wine() {
    "$wineserver" -k 2>/dev/null || true
    local server dir
    if [[ -d $WINEPREFIX ]]; then
        server=server-$(stat -c %D "$WINEPREFIX")-$(printf %x "$(stat -c %i "$WINEPREFIX")")
        for dir in /tmp/.wine-"$(id -u)"/"$server" /tmp/wine-*/"$server"; do
            [[ -d $dir ]] || continue
            rm -rf "$dir"
            rmdir "$(dirname "$dir")" 2>/dev/null || true
        done
    fi
    cleanup
}

make_prefix() { # [winecfg's name of the Windows version]
    # The prefix is made by the first program Wine runs in it. wineboot's own
    # exit status may be the wine server's SIGKILL (see above): the prefix it
    # leaves is what counts.
    local status=0
    "$wine" wineboot --init >"$work/wineboot.log" 2>&1 || status=$?
    "$wineserver" -w
    [[ ($status -eq 0 || $status -eq 137) && -f $WINEPREFIX/system.reg ]] ||
        fail "wineboot ended with $status: $(cat "$work/wineboot.log")"
    wine=$(dirname "${BASH_SOURCE[0]}")/windows-run.sh
    if [[ -n ${1:-} ]]; then
        "$wine" winecfg -v "$1" >>"$work/wineboot.log" 2>&1 ||
            fail "winecfg -v $1: $(cat "$work/wineboot.log")"
        "$wineserver" -w
    fi
    # Wine's own fonts (among them "MS Sans Serif"), and the metric twins of
    # the two designed fonts under the designed names: Wine does not read
    # fontconfig's aliases.
    # Liberation 2 lies in liberation2/ on Debian 12 (whose liberation/ holds
    # the older 1.x) and in liberation/ from Debian 13 on.
    local liberation=/usr/share/fonts/truetype/liberation2
    [[ -d $liberation ]] || liberation=/usr/share/fonts/truetype/liberation
    cp /usr/share/wine/fonts/* "$liberation"/Liberation{Sans,Serif}-*.ttf \
        "$WINEPREFIX/drive_c/windows/Fonts/"
    local replacements='HKCU\Software\Wine\Fonts\Replacements'
    "$wine" reg add "$replacements" /v "Times New Roman" /d "Liberation Serif" /f >/dev/null
    "$wine" reg add "$replacements" /v "Arial" /d "Liberation Sans" /f >/dev/null
}
