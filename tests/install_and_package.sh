#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging folder as a packager would, validates the
# desktop entry and the AppStream metainfo, makes the Debian package and
# checks its contents and fields, and starts the staged binary under Xvfb.
# Usage: install_and_package.sh BUILD-DIR CLOSE-BOX-TOOL
set -euo pipefail
# Outputs are read whole into variables before matching: a grep -q that stops
# early in a pipe would cut its writer off, which pipefail reports as failure.
build=$1
close_box=$2
source "$(dirname "$0")/../scripts/xvfb-session.sh"
id=org.tamvira.Tamvira

stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
installed=(
    usr/bin/tamvira
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$id.svg
    usr/share/man/man1/tamvira.1
)
for size in 16 32 48 64 128 256; do
    installed+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${installed[@]}"; do
    [[ -s $stage/$file ]] || fail "not installed: /$file"
done
for size in 16 32 48 64 128 256; do
    kind=$(file "$stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
    grep -q "PNG image data, $size x $size" <<<"$kind" || fail "the ${size}px icon: $kind"
done
desktop-file-validate "$stage/usr/share/applications/$id.desktop" || fail "desktop entry"
grep -q "^Icon=$id$" "$stage/usr/share/applications/$id.desktop" || fail "desktop icon name"
appstreamcli validate --no-net "$stage/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" ||
    fail "metainfo: $(cat "$work/appstream.log")"

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
deb=$(find "$work/package" -maxdepth 1 -name 'tamvira_*.deb' | head -n 1)
[[ -n $deb ]] || fail "no package was made: $(cat "$work/cpack.log")"
contents=$(dpkg-deb -c "$deb")
for file in "${installed[@]}"; do
    grep -q " \./$file$" <<<"$contents" || fail "/$file is not in the package"
done
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libjpeg62-turbo libc6 fonts-liberation2; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[[ $(dpkg-deb -f "$deb" Section) == education ]] || fail "section: $(dpkg-deb -f "$deb" Section)"
[[ -n $(dpkg-deb -f "$deb" Maintainer) ]] || fail "no maintainer"
description=$(dpkg-deb -f "$deb" Description)
grep -q "common fractions" <<<"$description" || fail "no description: $description"
dpkg --dry-run -i "$deb" >"$work/dpkg.log" 2>&1 || fail "would not install: $(cat "$work/dpkg.log")"

start_xvfb 1280x1024
start_program "$stage/usr/bin/tamvira"
[[ $(xdotool getwindowname "$window") == Тамвира ]] || fail "the staged program's window"
"$close_box" "$window"
expect_clean_exit "the close box"
echo "PASS: installed files valid, package $(basename "$deb") complete, staged binary runs"
