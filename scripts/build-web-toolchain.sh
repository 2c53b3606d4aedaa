#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds, once, the WebAssembly Qt the web page's program links with:
# static Qt 6 (Core, Gui, Widgets, the wasm platform plugin) without threads,
# compiled by Debian's emscripten from the same qt6-base source package, with
# its Debian patches, as the installed qt6-base-dev, whose moc, rcc and uic
# build it and the program (the host Qt). The board's pixels are made on the
# build machine, so no JPEG library is built for the page.
# It lands in ~/.cache/tamvira/ under a name made of its version and a hash
# of its own recipe (its build steps and the emscripten, clang and binaryen
# versions), so a new version or a changed recipe builds it anew. A later run
# finds it and only prints its path, the one line this script writes to
# standard output. The prefix also holds emsdk/, the small folder that tells
# Qt's CMake files where Debian's emscripten is.
# Usage: build-web-toolchain.sh [qt]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
target=${1:-qt}
log() { echo "build-web-toolchain ($target): $*" >&2; }

source "$repo/scripts/toolchain-recipe.sh"

emscripten=/usr/share/emscripten
toolchain=$emscripten/cmake/Modules/Platform/Emscripten.cmake
# emscripten runs its JavaScript parts with the first node on PATH, which
# finds Debian's node modules (acorn and the like) only through NODE_PATH
# when it is not Debian's own node.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

# Qt's CMake files find emscripten through an SDK folder named by EMSDK,
# whose .emscripten names the emscripten folder inside it, where they run
# emcc and read the CMake toolchain file. Debian keeps emcc in /usr/bin and
# the rest in /usr/share/emscripten: the folder links to both.
make_emsdk() {
    mkdir -p "$stage$prefix/emsdk/emscripten"
    ln -s /usr/bin/emcc "$stage$prefix/emsdk/emscripten/emcc"
    ln -s "$emscripten/cmake" "$stage$prefix/emsdk/emscripten/cmake"
    echo "EMSCRIPTEN_ROOT = 'emscripten'" >"$stage$prefix/emsdk/.emscripten"
}

# Only what the program uses, at -Os. The wasm platform draws through WebGL,
# so OpenGL stays; threads stay out, because they need the page to be served
# with cross-origin isolation headers that a plain static server does not
# send. The program carries its board as pixels, so Qt's image plugins stay out.
# Link-time optimisation stays off: docs/web.md says why.
build_qt() {
    local source
    fetch_sources "qt6-base=$version"
    source=$(find "$work/src" -maxdepth 1 -type d -name 'qt6-base-*')
    make_emsdk
    log "building Qt 6 (the long part; log: $work/qt.log)"
    EMSDK=$stage$prefix/emsdk cmake -S "$source" -B "$work/qt" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
        -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DBUILD_SHARED_LIBS=OFF -DFEATURE_thread=OFF \
        -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_glib=OFF \
        -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
        >"$work/qt.log" 2>&1 || { tail -60 "$work/qt.log" >&2; exit 1; }
    cmake --build "$work/qt" -j "$jobs" >>"$work/qt.log" 2>&1 ||
        { grep -m 20 -B 2 -A 10 'error' "$work/qt.log" >&2 || tail -60 "$work/qt.log" >&2; exit 1; }
    DESTDIR=$stage cmake --install "$work/qt" >>"$work/qt.log"
}

"$repo/scripts/install-deps.sh" >&2

case $target in
qt)
    version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    build=build_qt
    name_start=web-qt
    ;;
*)
    echo "usage: $0 [qt]" >&2
    exit 2
    ;;
esac
recipe=$( {
    declare -f fetch_sources make_emsdk "$build"
    # The clang, lld and llvm emscripten runs are of the version it depends
    # on (14 in Debian 12, 19 in Debian 13).
    dpkg-query -W -f='${Package} ${Version}\n' emscripten binaryen \
        $(dpkg-query -W -f='${Depends}' emscripten | grep -o 'clang-[0-9]*')
} | sha256sum | cut -c1-12)
# Debian versions carry an epoch ("1:2.1.5-2"); a colon is awkward in paths.
name=$name_start${version//:/_}-$recipe
open_cache "$name"

"$build"

publish "$target $version
recipe $recipe"
