#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The cached Debian roots the Debian package is built, checked and run in,
# each built once by scripts/build-root.sh from the package lists below; prints
# the root's path. Each root's list is all its cache key holds, so editing
# debian/control rebuilds the build roots alone, and debian/tests/control the
# check roots alone.
#   build SUITE   build-essential and the Build-Depends of debian/control,
#                 nothing else, as a build daemon has them
#   check SUITE   lintian, autopkgtest and the tests' Depends from
#                 debian/tests/control (the package's own dependencies come
#                 from the archive when autopkgtest installs it)
#   cross         Debian 12 for amd64 with arm64 as a second architecture:
#                 the cross compilers, the Build-Depends' -dev packages for
#                 arm64, rpm for the RPM, qemu-user 10 from bookworm-backports
#                 (Debian 12's qemu 7.2 cannot start Qt's child processes)
#                 and the tools the Linux tests drive the arm64 program with
#   arm64         Debian 12 for arm64 with an X server and xdotool, where the
#                 arm64 package is installed and started; needs the kernel to
#                 run arm64 programs (scripts/arm64-binfmt.sh)
# Usage: package-root.sh build|check SUITE | cross | arm64
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build_root=$repo/scripts/build-root.sh

# The Build-Depends, profiles left as they are (the tests' <!nocheck> ones
# included), as package names.
build_depends() {
    perl -MDpkg::Control::Info -MDpkg::Deps -e '
        my $source = Dpkg::Control::Info->new($ARGV[0])->get_source;
        my $deps = deps_parse($source->{"Build-Depends"}, build_dep => 1);
        print join("\n", map { $_->{package} } $deps->get_deps), "\n";
    ' "$repo/debian/control" | awk '!seen[$0]++'
}
# Every Depends of debian/tests/control but the package itself.
test_depends() {
    sed -n 's/^Depends://p' "$repo/debian/tests/control" | tr ',' '\n' |
        sed 's/^ *//; s/ *$//' | grep -vx -e tamvira -e '@' -e '' | sort -u
}

case ${1:-} in
build)
    mapfile -t packages < <(build_depends)
    exec "$build_root" deb-build "${2:?suite}" build-essential "${packages[@]}"
    ;;
check)
    mapfile -t packages < <(test_depends)
    exec "$build_root" deb-check "${2:?suite}" lintian autopkgtest "${packages[@]}"
    ;;
cross)
    # Tools run on the build machine; the libraries the program links come
    # as the -dev packages of the target.
    # The board's pixels are made by a tool built for the build machine, with
    # its own Qt and libjpeg (the Build-Depends' :native ones).
    packages=(build-essential crossbuild-essential-arm64 rpm file qemu-user-static/bookworm-backports
              qt6-base-dev libjpeg-dev)
    while read -r package; do
        [[ $package == *-dev ]] && package=$package:arm64
        packages+=("$package")
    done < <(build_depends)
    packages+=(xvfb xauth xdotool x11-utils openbox fonts-dejavu-core
               dbus-daemon dbus-bin at-spi2-core python3-pyatspi)
    exec "$build_root" --foreign-arch arm64 --backports deb-cross bookworm "${packages[@]}"
    ;;
arm64)
    exec "$build_root" --arch arm64 deb-arm64 bookworm xvfb xdotool x11-utils
    ;;
*)
    echo "usage: $0 build|check SUITE | cross | arm64" >&2
    exit 2
    ;;
esac
