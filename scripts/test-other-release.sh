#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and runs its Linux tests on the other supported Debian
# release: on Debian 12 in a Debian 13 root, on Debian 13 in a Debian 12
# root (or in SUITE's root when one is named). The root holds exactly what
# `scripts/install-deps.sh --print --linux` names (the program's build, the
# X, Weston and AT-SPI tools and the package validators), is built once by
# scripts/build-root.sh and is used through scripts/run-in-root.sh, so it
# stays as it was and the host's apt set-up is never touched. This folder is
# seen inside as /src; the build lands in build-SUITE/ here, so a later run
# rebuilds only what changed. The tests are the plain preset's but the
# Windows ones (windows_*, wine_*), which need the host's Wine, the web
# page's (web_page), which needs the host's Chromium, and the Debian
# package's build-daemon and arm64 tests (debian_build_*, arm64_package),
# which build both releases' and arm64 roots of their own from the host. With
# --root-only it only builds the root and prints its path. Exits non-zero
# when the build or a test fails.
# Usage: test-other-release.sh [--root-only] [SUITE]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
root_only=false
if [[ ${1:-} == --root-only ]]; then
    root_only=true
    shift
fi
suite=${1:-}
if [[ -z $suite ]]; then
    host=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    case $host in
    bookworm) suite=trixie ;;
    trixie) suite=bookworm ;;
    *)
        echo "test-other-release: the host is Debian \"$host\", neither 12 nor 13: name the suite" >&2
        exit 2
        ;;
    esac
fi
[[ $suite =~ ^[a-z]+$ ]] || { echo "usage: $0 [--root-only] [SUITE]" >&2; exit 2; }

mapfile -t packages < <("$repo/scripts/install-deps.sh" --print --linux)
root=$("$repo/scripts/build-root.sh" linux-tests "$suite" "${packages[@]}")
if $root_only; then
    echo "$root"
    exit 0
fi

build=build-$suite
jobs=$(nproc)
echo "test-other-release: building and testing in Debian $suite ($root)" >&2
"$repo/scripts/run-in-root.sh" --bind "$repo:/src" --env "JOBS=$jobs" --env "BUILD=/src/$build" \
    "$root" /bin/bash -euo pipefail -c '
    cd /src
    source scripts/runtime-dir.sh
    echo "Debian $(cat /etc/debian_version), Qt $(dpkg-query -W -f="\${Version}" qt6-base-dev)"
    cmake --preset plain -B "$BUILD" >/dev/null
    cmake --build "$BUILD" -j "$JOBS"
    ctest --test-dir "$BUILD" -j "$JOBS" --output-on-failure -E "^((windows|wine|debian_build)_|web_page$|arm64_package$)"
'
