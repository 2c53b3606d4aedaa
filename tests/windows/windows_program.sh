#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a Windows program file that ./package.sh windows made: a GUI
# program that imports only DLLs every Windows has (so nothing of Qt, the
# C++ run-time or libjpeg is missing on a pupil's computer), with its icon,
# its version and its manifest inside. By default the 64-bit program (Windows
# 10 and later); with --x86 the 32-bit one, which must start on Windows 7
# SP1: no DLL that Windows 7 lacks (SHCORE, the api-ms-win-* sets), and no
# function that MinGW-w64's headers do not declare for Windows 7
# (_WIN32_WINNT 0x0601), so that an import of a Windows 8 or later function
# fails here instead of on a school's computer.
# Exits 77 (skipped) when it has not been built.
# Usage: windows_program.sh [--x86] TAMVIRA.EXE VERSION
set -euo pipefail
width=x64
if [[ ${1:-} == --x86 ]]; then
    width=x86
    shift
fi
program=$1
version=$2
if [[ ! -f $program ]]; then
    echo "SKIP: no $program; ./package.sh windows builds it"
    exit 77
fi
fail() { echo "FAIL: $*" >&2; exit 1; }

headers=$(x86_64-w64-mingw32-objdump -p "$program")
if [[ $width == x64 ]]; then
    grep -q '^Magic[[:space:]]*020b' <<<"$headers" || fail "not a PE32+ file"
    x86_64-w64-mingw32-objdump -f "$program" | grep -q 'architecture: i386:x86-64' ||
        fail "not x86-64"
else
    grep -q '^Magic[[:space:]]*010b' <<<"$headers" || fail "not a PE32 file"
    x86_64-w64-mingw32-objdump -f "$program" | grep -q 'architecture: i386,' || fail "not x86"
    # Windows 7 loads a program whose header asks for 6.1 or less.
    grep -q '^MajorOSystemVersion[[:space:]]*[456]$' <<<"$headers" ||
        fail "its header asks for a newer Windows: $(grep OSystemVersion <<<"$headers")"
fi
grep -q '^Subsystem[[:space:]]*00000002' <<<"$headers" || fail "not a GUI program"

system_dlls=(advapi32 authz comctl32 comdlg32 d3d11 d3d12 d3d9 dwmapi dwrite dxgi gdi32 imm32 kernel32 msvcrt
    netapi32 ole32 oleaut32 setupapi shcore shell32 shlwapi user32 userenv uxtheme version winmm ws2_32
    wtsapi32)
system_dll() {
    local known
    if [[ $width == x86 ]]; then
        # Windows 8.1 and later only (d3d12: Windows 10).
        [[ $1 == shcore || $1 == d3d12 || $1 == api-ms-win-* ]] && return 1
    fi
    for known in "${system_dlls[@]}"; do [[ $1 == "$known" ]] && return 0; done
    [[ $1 == api-ms-win-* ]]
}
imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z')
[[ -n $imports ]] || fail "no imports found"
for dll in $imports; do
    system_dll "${dll%.dll}" || fail "imports $dll, which Windows does not have"
done

# Every function imported from Windows itself must compile against MinGW's
# headers for Windows 7; the C run-time (msvcrt) is not in them.
if [[ $width == x86 ]]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    # objdump lists an import as "vma hint name" up to binutils 2.43 and as
    # "vma <none> hint name" from 2.44 (Debian 13) on.
    functions=$(awk '/DLL Name:/ { dll = tolower($3) }
        /^\t[ 0-9a-f]+[\t ]+(<none>[\t ]+)?[0-9a-f]+ +[A-Za-z_]/ && dll != "msvcrt.dll" { print $NF }' <<<"$headers")
    [[ $(wc -l <<<"$functions") -gt 100 ]] || fail "too few imported functions found: $functions"
    {
        printf '#define WINVER 0x0601\n#define _WIN32_WINNT 0x0601\n#define NTDDI_VERSION 0x06010000\n'
        for header in winsock2 ws2tcpip windows aclapi commctrl dwmapi imm lm mmsystem ntsecapi \
            objbase oleauto shellapi shlobj userenv uxtheme winver wtsapi32; do
            printf '#include <%s.h>\n' "$header"
        done
        echo 'void *const imported[] = {'
        sed 's/.*/    (void *)\&&,/' <<<"$functions"
        echo '};'
    } >"$work/imports.c"
    i686-w64-mingw32-gcc -c -o "$work/imports.o" "$work/imports.c" 2>"$work/imports.log" ||
        fail "imports functions Windows 7 does not have: $(grep -o "‘[A-Za-z0-9_]*’ undeclared" "$work/imports.log" || cat "$work/imports.log")"
fi

resources=$(wrestool -l "$program")
grep -q 'type=group_icon' <<<"$resources" || fail "no icon: $resources"
grep -q 'type=version' <<<"$resources" || fail "no version resource: $resources"
strings=$(wrestool -x --raw -t 16 "$program" | iconv -c -f UTF-16LE -t UTF-8 | tr '\0' '\n')
grep -qx "$version" <<<"$strings" || fail "version $version not in: $strings"
grep -q 'Тамвира' <<<"$strings" || fail "no product name in: $strings"
manifest=$(wrestool -x --raw -t 24 "$program")
wanted=('>UTF-8<' 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"')
if [[ $width == x64 ]]; then
    wanted+=('PerMonitorV2<' 'processorArchitecture="amd64"')
else
    # Windows 7, 8, 8.1 and 10 as supported; per-monitor DPI as Qt 5 knows it.
    wanted+=('processorArchitecture="x86"' '>true/pm<'
        '{35138b9a-5d96-4fbd-8e2d-a2440225f93a}' '{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}'
        '{1f676c76-80e1-4239-95bb-83d0f6d0da78}' '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}')
    grep -qF 'PerMonitorV2' <<<"$manifest" && fail "the manifest asks for per monitor v2, which Qt 5 does not handle"
fi
for item in "${wanted[@]}"; do
    grep -qF "$item" <<<"$manifest" || fail "manifest lacks $item: $manifest"
done
echo "PASS: $program: $width GUI, system DLLs only ($(wc -w <<<"$imports")), icon, version $version, manifest"
