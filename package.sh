#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and makes the Debian package
# build-package/tamvira_<version>_<arch>.deb; with "windows", the Windows
# program build-windows/tamvira.exe and its installer
# build-windows/tamvira-<version>-win64.exe instead (the first time, this
# builds the Windows Qt: see scripts/build-windows-toolchain.sh).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
if [[ ${1:-} == windows ]]; then
    prefix=$(scripts/build-windows-toolchain.sh)
    # A new toolchain prefix invalidates every library path found before.
    fresh=()
    if [[ -f build-windows/CMakeCache.txt ]] &&
        ! grep -qxF "TAMVIRA_WINDOWS_PREFIX:PATH=$prefix" build-windows/CMakeCache.txt; then
        fresh=(--fresh)
    fi
    cmake --preset windows "${fresh[@]}" -DTAMVIRA_WINDOWS_PREFIX:PATH="$prefix" >/dev/null
    cmake --build --preset windows
    cpack --preset windows
    exit
fi
cmake --preset package >/dev/null
cmake --build --preset package
cpack --preset package
