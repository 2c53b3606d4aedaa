#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test twice: in a plain
# build (build/) and under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-sanitize/). Before that it builds the Windows program and installer
# (build-windows/; the first time also the Windows Qt, which takes minutes),
# which the plain build's Wine test installs and runs; after it, where clang
# is installed, it fuzzes the decoder for half a minute (build-fuzz/). Exits
# non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
source scripts/runtime-dir.sh
jobs=$(nproc)
./package.sh windows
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
