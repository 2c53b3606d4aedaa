# SPDX-License-Identifier: GPL-3.0-or-later
# A Wine prefix of the test's own, for the Windows tests; sourced after
# xvfb-session.sh, in whose folder ($work) it lives and whose clean-up runs
# after the prefix's wine server has ended. use_wine picks the 64-bit or the
# 32-bit half of Wine; make_prefix then creates the prefix, plays the Windows
# version asked for, and gives it the fonts the window was designed with.

use_wine() { # win64 | win32; sets wine and wineserver
    if [[ $1 == win32 ]]; then
        # The i386 half of Wine (wine32:i386, which ./test.sh installs).
        wine=/usr/lib/wine/wine wineserver=/usr/lib/wine/wineserver32
        [[ -x $wine ]] || fail "no 32-bit Wine: install wine32:i386 (scripts/install-deps.sh --wine32)"
    else
        wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver64
    fi
    export WINEPREFIX=$work/prefix WINEARCH=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    # The wine server keeps its socket folder in TMPDIR: inside the test's
    # own folder, it goes with it.
    export TMPDIR=$work/tmp
    mkdir -p "$TMPDIR"
    trap stop_wine EXIT
}

# The prefix's wine server and everything it runs end before the prefix goes.
stop_wine() {
    "$wineserver" -k 2>/dev/null || true
    cleanup
}

make_prefix() { # [winecfg's name of the Windows version]
    "$wine" wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot: $(cat "$work/wineboot.log")"
    "$wineserver" -w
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
