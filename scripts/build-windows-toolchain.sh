#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds, once, the Windows libraries the program links with: static Qt
# (Core, Gui, Widgets, the Windows platform plugin and style) and static
# libjpeg-turbo, cross-compiled with MinGW-w64 from Debian's own source
# packages with their Debian patches. Qt's version is that of the installed
# qt6-base-dev, because its moc, rcc and uic build the Windows Qt and the
# program. The result lands in ~/.cache/tamvira/ under a name made of both
# versions and a hash of this recipe; a later run finds it and only prints its
# path, which is the one line this script writes to standard output.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$repo/packaging/windows/mingw-w64-x86_64.cmake
log() { echo "build-windows-toolchain: $*" >&2; }

"$repo/scripts/install-deps.sh" >&2

# Debian versions carry an epoch ("1:2.1.5-2"); a colon is awkward in paths.
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
jpeg_version=$(dpkg-query -W -f='${source:Version}' libjpeg62-turbo-dev)
recipe=$( {
    cat "${BASH_SOURCE[0]}" "$toolchain"
    dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev nasm
} | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tamvira
name=windows-qt${qt_version//:/_}-jpeg${jpeg_version//:/_}-$recipe
prefix=$cache/$name

# The finished prefix appears only by one rename at the very end, so its mere
# existence means complete; a lock keeps two runs from building it twice.
[[ -d $prefix ]] && { echo "$prefix"; exit 0; }
mkdir -p "$cache"
exec 9>"$cache/windows-toolchain.lock"
flock 9
[[ -d $prefix ]] && { echo "$prefix"; exit 0; }

# With the lock held no other build runs: what a killed run left is litter.
rm -rf "$cache"/.build-windows-*
work=$(mktemp -d "$cache/.build-$name.XXXXXX")
trap 'rm -rf "$work"' EXIT
start=$SECONDS
jobs=$(nproc)

# Source lists of our own, made from the system's binary lists, so that the
# system's apt set-up stays as it is.
apt=$work/apt
mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial" "$work/src"
sed -n 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$apt/sources.list" 2>/dev/null || true
for file in /etc/apt/sources.list.d/*.sources; do
    [[ -e $file ]] && sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt/parts/$(basename "$file")"
done
for file in /etc/apt/sources.list.d/*.list; do
    [[ -e $file ]] && sed -n 's/^deb[[:space:]]/deb-src /p' "$file" >"$apt/parts/$(basename "$file")"
done
apt_options=(
    -o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o APT::Sandbox::User=root
)
log "fetching qt6-base $qt_version and libjpeg-turbo $jpeg_version"
apt-get "${apt_options[@]}" -q update >&2
(cd "$work/src" && apt-get "${apt_options[@]}" -q source --only-source \
    "qt6-base=$qt_version" "libjpeg-turbo=$jpeg_version" >&2)
qt_source=$(find "$work/src" -maxdepth 1 -type d -name 'qt6-base-*')
jpeg_source=$(find "$work/src" -maxdepth 1 -type d -name 'libjpeg-turbo-*')

stage=$work/stage
cross=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX="$prefix")

log "building libjpeg-turbo"
cmake -S "$jpeg_source" -B "$work/jpeg" "${cross[@]}" -Wno-dev \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF \
    -DWITH_SIMD=ON -DREQUIRE_SIMD=ON >"$work/jpeg.log" 2>&1 ||
    { tail -40 "$work/jpeg.log" >&2; exit 1; }
cmake --build "$work/jpeg" -j "$jobs" >>"$work/jpeg.log" 2>&1 ||
    { tail -40 "$work/jpeg.log" >&2; exit 1; }
DESTDIR=$stage cmake --install "$work/jpeg" >>"$work/jpeg.log"

# Only what the program uses. Tablet support needs wintab, which the +dfsg
# tarball leaves out. DirectWrite stays: on a scaled screen (125 %, 150 %,
# 200 %) Qt draws text through it. Without it Qt's GDI engine takes the font
# at its size rounded to whole unscaled pixels, stretches each glyph by the
# scale, places it by the unscaled advances and cuts it to a box that GDI
# measures apart from drawing it: letters lose strokes and spacing. At 100 %
# Qt keeps GDI. Qt builds its DirectWrite engine only together with Direct2D,
# whose platform plugin is built but not linked in. Without OpenGL, its
# run-time loading (dynamicgl) must go too, or the platform plugin does not
# compile. The program decodes its JPEG itself, so Qt's image plugins stay
# out.
log "building Qt (the long part; log: $work/qt.log)"
cmake -S "$qt_source" -B "$work/qt" "${cross[@]}" \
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

printf 'qt6-base %s\nlibjpeg-turbo %s\nrecipe %s\n' "$qt_version" "$jpeg_version" "$recipe" \
    >"$stage$prefix/tamvira-toolchain.txt"
mv -T "$stage$prefix" "$prefix"
log "done in $((SECONDS - start)) s: $prefix ($(du -sh "$prefix" | cut -f1))"
echo "$prefix"
