#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and makes, from a copy of the source tree, the
# Debian source package and binary package with dpkg-buildpackage (from
# debian/, with the Qt Test suites run during the build unless
# DEB_BUILD_OPTIONS has nocheck), then the RPM of the same build with CPack:
#   build-package/tamvira_<version>.dsc, tamvira_<version>.tar.xz (source)
#   build-package/tamvira_<version>_<arch>.deb, .buildinfo, .changes
#   build-package/tamvira-<version>-1.<arch>.rpm
# With "arm64", the same cross-built for 64-bit ARM (a Raspberry Pi 3, 4 or 5
# under Raspberry Pi OS or Debian) into build-package-arm64/:
# tamvira_<version>_arm64.deb by dpkg-buildpackage -aarm64 and
# tamvira-<version>-1.aarch64.rpm, in a cached Debian 12 root with Debian's
# arm64 libraries (scripts/package-root.sh cross), without the suites, which
# cannot run here (./test.sh runs them under qemu).
# With "windows" instead, in build-windows/: the 64-bit Windows program
# tamvira.exe (Qt 6), the 32-bit one tamvira-x86.exe (Qt 5.15, built in
# build-windows-x86/), the installer for every Windows
# tamvira-<version>-windows.exe, and tamvira-<version>-x64.msi and
# tamvira-<version>-x86.msi (the first time, this builds both Windows Qts:
# see scripts/build-windows-toolchain.sh).
# With "web" instead, build-web/: the program as a static web page
# (index.html and the files it loads), built in build-wasm/ (the first time,
# this builds Qt for WebAssembly: see scripts/build-web-toolchain.sh).
# Usage: package.sh [BUILD-DIR | arm64 [BUILD-DIR] | windows | web]
#   (default build-package/, or build-package-arm64/, in this folder)
# Time stamps in the packages come from SOURCE_DATE_EPOCH: when it is not set,
# from the last commit, or outside git from the changelog's newest entry. Two
# builds of one commit are then byte for byte the same.
set -euo pipefail
source=$(cd "$(dirname "$0")" && pwd)
target=
if [[ ${1:-} == arm64 ]]; then
    target=arm64
    build=$(realpath -m "${2:-$source/build-package-arm64}")
else
    build=$(realpath -m "${1:-$source/build-package}")
fi
cd "$source"
if [[ ${1:-} == windows ]]; then
    scripts/install-deps.sh
    # The 32-bit program first: the installer and the x86 MSI, made in the
    # 64-bit build, carry it.
    configure_windows() { # preset folder prefix
        # A new toolchain prefix invalidates every library path found before.
        local fresh=()
        if [[ -f $2/CMakeCache.txt ]] &&
            ! grep -qxF "TAMVIRA_WINDOWS_PREFIX:PATH=$3" "$2/CMakeCache.txt"; then
            fresh=(--fresh)
        fi
        cmake --preset "$1" "${fresh[@]}" -DTAMVIRA_WINDOWS_PREFIX:PATH="$3" "${@:4}" >/dev/null
    }
    # The two toolchains build side by side: each spends minutes in its
    # configure steps on one core.
    prefixes=$(mktemp -d)
    trap 'rm -rf "$prefixes"' EXIT
    scripts/build-windows-toolchain.sh x64 >"$prefixes/x64" &
    x64_build=$!
    x86_prefix=$(scripts/build-windows-toolchain.sh x86)
    wait "$x64_build"
    configure_windows windows-x86 build-windows-x86 "$x86_prefix"
    cmake --build --preset windows-x86
    configure_windows windows build-windows "$(cat "$prefixes/x64")" \
        -DTAMVIRA_X86_PROGRAM:FILEPATH="$source/build-windows-x86/tamvira.exe"
    cmake --build --preset windows
    exit
fi
if [[ ${1:-} == web ]]; then
    scripts/install-deps.sh
    qt_prefix=$(scripts/build-web-toolchain.sh qt)
    # emscripten's JavaScript parts find Debian's node modules through
    # NODE_PATH when the first node on PATH is not Debian's; Qt's CMake files
    # find emscripten through the SDK folder in Qt's prefix.
    export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
    export EMSDK=$qt_prefix/emsdk
    # A new toolchain prefix invalidates every path found before.
    fresh=()
    if [[ -f build-wasm/CMakeCache.txt ]] &&
        ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
            build-wasm/CMakeCache.txt; then
        fresh=(--fresh)
    fi
    cmake --preset web "${fresh[@]}" \
        -DCMAKE_TOOLCHAIN_FILE:FILEPATH="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE:FILEPATH=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake >/dev/null
    cmake --build --preset web
    rm -rf build-web
    cp -r build-wasm/page build-web
    exit
fi
scripts/install-deps.sh --linux
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
    if [[ -e .git ]] && git log -1 --format=%ct >/dev/null 2>&1; then
        SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    else
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -S Timestamp)
    fi
fi
export SOURCE_DATE_EPOCH

version=$(dpkg-parsechangelog -S Version)
stage=$build/tamvira-$version
scripts/stage-source.sh "$stage"

if [[ $target == arm64 ]]; then
    # Inside the root the build folder is /build, whatever it is here, so two
    # clones give the same packages.
    root=$(scripts/package-root.sh cross)
    scripts/run-in-root.sh --bind "$build:/build" --env "SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH" \
        --env DEB_BUILD_OPTIONS=nocheck "$root" /bin/bash -euo pipefail -c '
        cd "/build/$1"
        dpkg-buildpackage -us -uc -aarm64 -Pcross,nocheck --jobs=auto
        cpack -G RPM --config obj-aarch64-linux-gnu/CPackConfig.cmake -B /build
    ' package "tamvira-$version"
    exit
fi
(cd "$stage" && dpkg-buildpackage -us -uc --jobs=auto)
builddir=$stage/obj-$(dpkg-architecture -q DEB_HOST_GNU_TYPE)
cpack -G RPM --config "$builddir/CPackConfig.cmake" -B "$build"
