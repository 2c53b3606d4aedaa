#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program with Debian's build flags and
# makes the Debian package and the RPM:
#   build-package/tamvira_<version>_<arch>.deb
#   build-package/tamvira-<version>-1.<arch>.rpm
# Usage: package.sh [BUILD-DIR]   (default build-package/ in this folder)
# Time stamps in the packages come from SOURCE_DATE_EPOCH: when it is not set,
# from the last commit, or outside git from the changelog's newest entry. Two
# builds of one commit are then byte for byte the same.
set -euo pipefail
source=$(cd "$(dirname "$0")" && pwd)
build=$(realpath -m "${1:-$source/build-package}")
cd "$source"
scripts/install-deps.sh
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
