#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The arm64 build, as a school's Raspberry Pi gets it. In the cached cross
# root (scripts/package-root.sh cross): ./package.sh arm64 makes
# tamvira_<version>_arm64.deb and the aarch64 RPM, which must be labelled
# arm64/aarch64, hold an aarch64 program and pass lintian; then the program
# and its Linux tests are cross-built (packaging/linux/aarch64-linux-gnu.cmake)
# and the Qt Test suites, the three X11 tests and the screen-reader test run
# under qemu-user 10. Last, the package is installed with apt into a cached
# arm64 Debian 12 root and started there on Xvfb: its window must appear and
# it must close by its "Закрыть" button with exit code 0. The kernel runs
# arm64 programs through qemu only while this runs (scripts/arm64-binfmt.sh).
# Usage: arm64.sh SOURCE-DIR
set -euo pipefail
tree=$(realpath "$1")
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work/tmp
mkdir "$TMPDIR"

cross_root=$("$tree/scripts/package-root.sh" cross)
qemu=$cross_root/usr/bin/qemu-aarch64-static
qemu_version=$("$qemu" --version | sed -n 's/^qemu-aarch64 version \([0-9]*\)\..*/\1/p')
((qemu_version >= 10)) || fail "qemu-user $qemu_version: Qt's child processes need 10 or newer"

"$tree/package.sh" arm64 "$work/package" >"$work/package.log" 2>&1 ||
    fail "package.sh arm64: $(tail -n 40 "$work/package.log")"
version=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Version)
deb=$work/package/tamvira_${version}_arm64.deb
rpm=$work/package/tamvira-$version-1.aarch64.rpm
[[ -f $deb && -f $rpm ]] || fail "no arm64 packages: $(ls "$work/package")"
[[ $(dpkg-deb -f "$deb" Architecture) == arm64 ]] || fail "Architecture: $(dpkg-deb -f "$deb" Architecture)"
[[ $(rpm -qp --qf '%{ARCH}' "$rpm") == aarch64 ]] || fail "RPM architecture: $(rpm -qp --qf '%{ARCH}' "$rpm")"
mkdir "$work/stage"
dpkg-deb -x "$deb" "$work/stage"
kind=$(file -b "$work/stage/usr/bin/tamvira")
[[ $kind == *"ARM aarch64"* ]] || fail "the packaged program: $kind"
# The package is judged by the lintian of the release it is built for (the
# cross root's), not by the host's, which may be a newer one with other tags.
check_root=$("$tree/scripts/package-root.sh" check bookworm)
in_check_root() {
    "$tree/scripts/run-in-root.sh" --ro-bind "$work/package:/package" "$check_root" "$@"
}
in_check_root lintian -i -I -E --pedantic "/package/${deb##*/}" >"$work/lintian.log" 2>"$work/lintian.err" ||
    fail "lintian: $(cat "$work/lintian.log" "$work/lintian.err")"
[[ ! -s $work/lintian.log ]] || fail "lintian: $(cat "$work/lintian.log")"
in_check_root lintian --fail-on error,warning "/package/tamvira_${version}_arm64.changes" >"$work/lintian.log" 2>&1 ||
    fail "lintian on the .changes: $(cat "$work/lintian.log")"

in_arm64() { # root log script args... (the source tree at /src, read-only; this run's folder at /work)
    local root=$1 log=$2
    shift 2
    "$tree/scripts/arm64-binfmt.sh" "$qemu" \
        "$tree/scripts/run-in-root.sh" --ro-bind "$tree:/src" --bind "$work:/work" "$root" \
        /bin/bash -euo pipefail -c "$1" in-arm64 "${@:2}" >"$work/$log" 2>&1 ||
        fail "$log: $(tail -n 60 "$work/$log")"
}
# The tests cross-built and run under qemu; the X11 and screen-reader tests
# start the arm64 program themselves, which binfmt_misc hands to qemu.
in_arm64 "$cross_root" tests.log '
    source /src/scripts/runtime-dir.sh
    cmake -S /src -B /work/build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_TOOLCHAIN_FILE=/src/packaging/linux/aarch64-linux-gnu.cmake >/dev/null
    cmake --build /work/build --target all
    cd /work/build
    ctest --output-on-failure -j "$(nproc)" -L suite
    ctest --output-on-failure -j "$(nproc)" \
        -R "^(x11_end_to_end|x11_placement|x11_window_destroyed|atspi_end_to_end)$"
'
suites=$(grep -o "tests passed, 0 tests failed out of [0-9]*" "$work/tests.log" | head -n 1)
grep -q "100% tests passed, 0 tests failed out of 4$" "$work/tests.log" ||
    fail "the X11 and screen-reader tests did not all run: $(tail -n 20 "$work/tests.log")"

# The package in an arm64 Debian 12, installed as a school would install it.
arm64_root=$("$tree/scripts/arm64-binfmt.sh" "$qemu" "$tree/scripts/package-root.sh" arm64)
in_arm64 "$arm64_root" install.log '
    export DEBIAN_FRONTEND=noninteractive
    apt-get -q update
    apt-get -q install -y --no-install-recommends "/work/package/$1"
    source /src/scripts/runtime-dir.sh
    source /src/scripts/xvfb-session.sh
    start_xvfb 1280x1024
    start_program /usr/bin/tamvira
    [[ $(xdotool getwindowname "$window") == Тамвира ]] || fail "the window: $(xdotool getwindowname "$window")"
    kill -0 "$app_pid" || fail "the program ended: $(cat "$work/program.log")"
    # "Закрыть" lies at 566,259 in the group box at 8,8; its middle.
    xdotool mousemove --window "$window" 624 282 click 1
    expect_clean_exit "Закрыть"
    echo "tamvira $(dpkg-query -W -f="\${Version} \${Architecture}" tamvira) ran on $(uname -m)"
' "$(basename "$deb")"
echo "PASS: $(basename "$deb") and $(basename "$rpm") cross-built for aarch64 and lint-clean;" \
    "suites (${suites##* } tests), X11 and screen-reader tests passed under qemu $qemu_version;" \
    "$(tail -n 1 "$work/install.log")"
