#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds, once, the Windows libraries the program links with, cross-compiled
# with MinGW-w64 from Debian's own source packages with their Debian patches:
#   x64 (the default): static Qt 6 (Core, Gui, Widgets, the Windows platform
#       plugin and style) for 64-bit Windows 10 1809 and later. Qt's version is that of the installed qt6-base-dev, because its
#       moc, rcc and uic build the Windows Qt and the program.
#   x86: static Qt 5.15 (the same parts, with its own moc, rcc and uic for
#       Linux inside the prefix) for 32-bit Windows 7 SP1 and later. Qt 5's
#       version is the one Debian's archive offers.
# The board picture is decoded on the build machine (controls/decoder/), so no JPEG
# library is built for Windows.
# The result lands in ~/.cache/tamvira/ under a name made of the versions and
# a hash of that one toolchain's recipe (its own build steps, its CMake
# toolchain file, the compiler versions), so a change to one recipe
# leaves the other's cache valid. A later run finds it and only prints its
# path, which is the one line this script writes to standard output.
# Usage: build-windows-toolchain.sh [x64 | x86]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
target=${1:-x64}
log() { echo "build-windows-toolchain ($target): $*" >&2; }

source "$repo/scripts/toolchain-recipe.sh"

# Only what the program uses. Tablet support needs wintab, which the +dfsg
# tarball leaves out. DirectWrite stays: on a scaled screen (125 %, 150 %,
# 200 %) Qt draws text through it. Without it Qt's GDI engine takes the font
# at its size rounded to whole unscaled pixels, stretches each glyph by the
# scale, places it by the unscaled advances and cuts it to a box that GDI
# measures apart from drawing it: letters lose strokes and spacing. At 100 %
# Qt keeps GDI. Qt builds its DirectWrite engine only together with Direct2D,
# whose platform plugin is built but not linked in. Without OpenGL, its
# run-time loading (dynamicgl) must go too, or the platform plugin does not
# compile. The program carries its board as pixels, so Qt's image plugins
# stay out.
build_qt6() {
    local source toolchain=$1
    fetch_sources "qt6-base=$qt_version"
    source=$(find "$work/src" -maxdepth 1 -type d -name 'qt6-base-*')
    log "building Qt 6 (the long part; log: $work/qt.log)"
    cmake -S "$source" -B "$work/qt" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DBUILD_SHARED_LIBS=OFF \
        -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF \
        -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_tabletevent=OFF \
        -DFEATURE_vulkan=OFF -DFEATURE_freetype=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF \
        -DFEATURE_dynamicgl=OFF -DFEATURE_glib=OFF -DFEATURE_androiddeployqt=OFF \
        -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF \
        >"$work/qt.log" 2>&1 || { tail -60 "$work/qt.log" >&2; exit 1; }
    cmake --build "$work/qt" -j "$jobs" >>"$work/qt.log" 2>&1 ||
        { grep -m 20 -B 2 -A 10 'error' "$work/qt.log" >&2 || tail -60 "$work/qt.log" >&2; exit 1; }
    DESTDIR=$stage cmake --install "$work/qt" >>"$work/qt.log"
}

# The same cut of Qt 5.15, built by its own configure and qmake. Its
# win32-g++ spec calls the compiler by CROSS_COMPILE plus "g++", so a folder
# of the triplet's tool names points at the posix-thread compilers. Qt 5
# builds for Windows 7 (WINVER 0x0601) and looks up the newer DPI and pointer
# functions at run time, so the program starts on Windows 7 SP1. DirectWrite
# stays, and with it Direct2D, as in Qt 6 (Qt 5 builds its DirectWrite
# engine only together with Direct2D, and links nothing of Direct2D into the
# program): it loads dwrite.dll at run time, DirectWrite 1.0 of Windows 7
# SP1 is enough, and without it Qt keeps GDI.
build_qt5() {
    local source toolchain=$1 triplet=i686-w64-mingw32 tool
    fetch_sources "qtbase-opensource-src=$qt_version"
    source=$(find "$work/src" -maxdepth 1 -type d -name 'qtbase-opensource-src-*')
    mkdir "$work/bin"
    for tool in /usr/bin/$triplet-*; do
        ln -s "$tool" "$work/bin/${tool##*/}"
    done
    ln -sf /usr/bin/$triplet-gcc-posix "$work/bin/$triplet-gcc"
    ln -sf /usr/bin/$triplet-g++-posix "$work/bin/$triplet-g++"
    log "building Qt 5 (the long part; log: $work/qt.log)"
    mkdir "$work/qt"
    (cd "$work/qt" && "$source/configure" -prefix "$prefix" -opensource -confirm-license \
        -platform linux-g++ -xplatform win32-g++ -device-option CROSS_COMPILE="$work/bin/$triplet-" \
        -static -static-runtime -release -nomake examples -nomake tests \
        -no-opengl -no-dbus -no-icu -no-openssl -no-freetype -no-libjpeg -no-gif -no-ico \
        -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-doubleconversion \
        -no-feature-network -no-feature-sql -no-feature-xml -no-feature-testlib \
        -no-feature-concurrent -no-feature-printer -no-feature-tabletevent \
        -no-feature-vulkan) >"$work/qt.log" 2>&1 ||
        { tail -60 "$work/qt.log" >&2; exit 1; }
    make -C "$work/qt" -j "$jobs" >>"$work/qt.log" 2>&1 ||
        { grep -m 20 -B 2 -A 10 'error' "$work/qt.log" >&2 || tail -60 "$work/qt.log" >&2; exit 1; }
    make -C "$work/qt" install INSTALL_ROOT="$stage" >>"$work/qt.log" 2>&1 ||
        { tail -60 "$work/qt.log" >&2; exit 1; }
}

"$repo/scripts/install-deps.sh" >&2

case $target in
x64)
    toolchain=$repo/packaging/windows/mingw-w64-x86_64.cmake
    qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    build=build_qt6
    compilers=(g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev)
    name_start=windows-qt
    ;;
x86)
    toolchain=$repo/packaging/windows/mingw-w64-i686.cmake
    # Not installed, only built: the version Debian's archive offers now.
    qt_version=$(apt-cache policy qtbase5-dev | sed -n 's/^ *Candidate: //p')
    [[ -n $qt_version && $qt_version != "(none)" ]] ||
        { log "Debian's archive offers no qtbase5-dev"; exit 1; }
    build=build_qt5
    compilers=(g++-mingw-w64-i686-posix mingw-w64-i686-dev)
    name_start=windows-x86-qt
    ;;
*)
    echo "usage: $0 [x64 | x86]" >&2
    exit 2
    ;;
esac
recipe=$( {
    declare -f fetch_sources "$build"
    cat "$toolchain"
    dpkg-query -W -f='${Package} ${Version}\n' "${compilers[@]}"
} | sha256sum | cut -c1-12)
# Debian versions may carry an epoch ("1:2.1.5-2"); a colon is awkward in paths.
name=$name_start${qt_version//:/_}-$recipe
open_cache "$name"

"$build" "$toolchain"

publish "qt $qt_version
recipe $recipe"
