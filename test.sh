#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test twice: in a plain
# build (build/) and under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-sanitize/); then, where clang is installed, fuzzes the decoder for
# half a minute (build-fuzz/). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
source scripts/runtime-dir.sh
jobs=$(nproc)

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
