#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program with Debian's build flags and
# makes the Debian package and the RPM:
#   build-package/tamvira_<version>_<arch>.deb
#   build-package/tamvira-<version>-1.<arch>.rpm
# With "windows" instead: the Windows program build-windows/tamvira.exe and its
# installer build-windows/tamvira-<version>-win64.exe (the first time, this
# builds the Windows Qt: see scripts/build-windows-toolchain.sh).
# Usage: package.sh [BUILD-DIR | windows]   (default build-package/ in this folder)
# Time stamps in the packages come from SOURCE_DATE_EPOCH: when it is not set,
# from the last commit, or outside git from the changelog's newest entry. Two
# builds of one commit are then byte for byte the same.
set -euo pipefail
source=$(cd "$(dirname "$0")" && pwd)
build=$(realpath -m "${1:-$source/build-package}")
cd "$source"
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
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
    if [[ -d .git ]] && git log -1 --format=%ct >/dev/null 2>&1; then
        SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    else
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/changelog -S Timestamp)
    fi
fi
export SOURCE_DATE_EPOCH
cmake --preset package -B "$build" >/dev/null
cmake --build "$build"
cpack --config "$build/CPackConfig.cmake" -B "$build"
