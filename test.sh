#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test twice: in a plain
# build (build/) and under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-sanitize/). Before that it builds the Windows programs, the installer
# and the MSIs (build-windows/; the first time also both Windows Qts, which
# takes minutes), which the plain build's Wine tests install and run, and the
# web page (build-web/; the first time also Qt for WebAssembly), which its
# browser test opens in Chromium; after
# it, where clang is installed, it fuzzes the decoder for half a minute
# (build-fuzz/). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
# The Wine tests' 32-bit prefix needs 32-bit Wine (and dpkg's i386
# architecture, which this adds when missing); nothing else does.
scripts/install-deps.sh --wine32
source scripts/runtime-dir.sh
jobs=$(nproc)
./package.sh windows
./package.sh web
# The Wine 10 root the screen-reader test runs the Windows program in (once).
scripts/build-wine-root.sh >/dev/null

for preset in plain sanitize; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done

if command -v clang++ >/dev/null; then
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz -j "$jobs"
    ctest --preset fuzz
else
    echo "clang++ is missing: the decoder is not fuzzed"
fi
