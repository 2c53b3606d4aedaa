#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test twice: in a plain
# build (build/) and under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-sanitize/). Before that it builds the Windows programs, the installer
# and the MSIs (build-windows/; the first time also both Windows Qts, which
# takes minutes), which the plain build's Wine tests install and run, and the
# web page (build-web/; the first time also Qt for WebAssembly), which its
# browser test opens in Chromium. After them it builds the program and runs
# its Linux tests on the other Debian release (13 on Debian 12, 12 on Debian
# 13) in a cached root (build-trixie/ or build-bookworm/); last, where clang
# is installed, it fuzzes the decoder for half a minute (build-fuzz/). Exits
# non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
# The Wine tests' 32-bit prefix needs 32-bit Wine (and dpkg's i386
# architecture, which this adds when missing); nothing else does.
scripts/install-deps.sh --wine32
source scripts/runtime-dir.sh
jobs=$(nproc)
# The cached roots (the Wine 10 root the screen-reader test runs the Windows
# program in, the other release's root) build, the first time, while the
# Windows toolchains do: they wait on the network and dpkg, those on the
# compilers.
scripts/build-wine-root.sh >/dev/null &
wine_root=$!
scripts/test-other-release.sh --root-only >/dev/null &
other_root=$!
./package.sh windows
./package.sh web
wait "$wine_root"
wait "$other_root"

for preset in plain sanitize; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
scripts/test-other-release.sh

if command -v clang++ >/dev/null; then
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz -j "$jobs"
    ctest --preset fuzz
else
    echo "clang++ is missing: the decoder is not fuzzed"
fi
