#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows program file that ./package.sh windows made: a 64-bit
# GUI program that imports only DLLs every Windows has (so nothing of Qt, the
# C++ run-time or libjpeg is missing on a pupil's computer), with its icon,
# its version and its manifest inside.
# Exits 77 (skipped) when it has not been built.
# Usage: windows_program.sh TAMVIRA.EXE VERSION
set -euo pipefail
program=$1
version=$2
if [[ ! -f $program ]]; then
    echo "SKIP: no $program; ./package.sh windows builds it"
    exit 77
fi
fail() { echo "FAIL: $*" >&2; exit 1; }

headers=$(x86_64-w64-mingw32-objdump -p "$program")
grep -q '^Magic[[:space:]]*020b' <<<"$headers" || fail "not a PE32+ file"
grep -q '^Subsystem[[:space:]]*00000002' <<<"$headers" || fail "not a GUI program"
x86_64-w64-mingw32-objdump -f "$program" | grep -q 'architecture: i386:x86-64' ||
    fail "not x86-64"

system_dlls=(advapi32 authz comctl32 comdlg32 d3d11 d3d9 dwmapi dwrite dxgi gdi32 imm32 kernel32 msvcrt
    netapi32 ole32 oleaut32 shcore shell32 shlwapi user32 userenv uxtheme version winmm ws2_32
    wtsapi32)
system_dll() {
    local known
    for known in "${system_dlls[@]}"; do [[ $1 == "$known" ]] && return 0; done
    [[ $1 == api-ms-win-* ]]
}
imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z')
[[ -n $imports ]] || fail "no imports found"
for dll in $imports; do
    system_dll "${dll%.dll}" || fail "imports $dll, which Windows does not have"
done

resources=$(wrestool -l "$program")
grep -q 'type=group_icon' <<<"$resources" || fail "no icon: $resources"
grep -q 'type=version' <<<"$resources" || fail "no version resource: $resources"
strings=$(wrestool -x --raw -t 16 "$program" | iconv -c -f UTF-16LE -t UTF-8 | tr '\0' '\n')
grep -qx "$version" <<<"$strings" || fail "version $version not in: $strings"
grep -q 'Тамвира' <<<"$strings" || fail "no product name in: $strings"
manifest=$(wrestool -x --raw -t 24 "$program")
for wanted in 'PerMonitorV2<' '>UTF-8<' 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'; do
    grep -qF "$wanted" <<<"$manifest" || fail "manifest lacks $wanted: $manifest"
done
echo "PASS: $program: x86-64 GUI, system DLLs only ($(wc -w <<<"$imports")), icon, version $version, manifest"
