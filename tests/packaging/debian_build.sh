#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source package as a distribution's build daemon builds
# it: from a copy of the tree (scripts/stage-source.sh), dpkg-buildpackage
# makes the source and binary packages, with the Qt Test suites, in a clean
# cached Debian SUITE root that holds build-essential and the Build-Depends
# alone. Then, in the check root of that suite (lintian, autopkgtest and the
# tests' dependencies), lintian finds no error or warning in the .changes
# and autopkgtest runs debian/tests/ against the installed package; every
# test must pass. The roots are seen through throw-away overlays
# (scripts/run-in-root.sh) and built once (scripts/package-root.sh).
# Usage: debian_build.sh SUITE SOURCE-DIR
set -euo pipefail
suite=$1
tree=$(realpath "$2")
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [[ -e $tree/.git ]] && git -C "$tree" log -1 --format=%ct >/dev/null 2>&1; then
    SOURCE_DATE_EPOCH=$(git -C "$tree" log -1 --format=%ct)
else
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Timestamp)
fi
export SOURCE_DATE_EPOCH
version=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
build_root=$("$tree/scripts/package-root.sh" build "$suite")
check_root=$("$tree/scripts/package-root.sh" check "$suite")
"$tree/scripts/stage-source.sh" "$work/tamvira-$version"

in_root() { # root log command...
    local root=$1 log=$2
    shift 2
    "$tree/scripts/run-in-root.sh" --bind "$work:/build" --env "SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH" \
        "$root" /bin/bash -euo pipefail -c "$@" >"$work/$log" 2>&1 ||
        fail "$log: $(tail -n 40 "$work/$log")"
}
in_root "$build_root" build.log 'cd /build/tamvira-$1 && dpkg-buildpackage -us -uc' build "$version"
grep -q '100% tests passed' "$work/build.log" || fail "the suites did not run: $(tail -n 40 "$work/build.log")"
for file in "tamvira_$version.dsc" "tamvira_${version}_$arch.deb" "tamvira_${version}_$arch.changes"; do
    [[ -f $work/$file ]] || fail "dpkg-buildpackage made no $file: $(tail -n 20 "$work/build.log")"
done
# The build's own tree goes: autopkgtest unpacks the .dsc by itself.
rm -rf "$work/tamvira-$version"
in_root "$check_root" lintian.log 'lintian --fail-on error,warning "/build/$1"' lintian \
    "tamvira_${version}_$arch.changes"
in_root "$check_root" autopkgtest.log \
    'autopkgtest --no-built-binaries "/build/$1" "/build/$2" -- null' autopkgtest \
    "tamvira_$version.dsc" "tamvira_${version}_$arch.deb"
# The summary: one line per test, each a PASS.
summary=$(awk '/@@@@@@@@ summary$/ { inside = 1; next } inside && /^autopkgtest \[/ { exit } inside' \
    "$work/autopkgtest.log")
[[ -n $summary ]] || fail "autopkgtest gave no summary: $(tail -n 40 "$work/autopkgtest.log")"
while read -r test result _; do
    [[ $result == PASS ]] || fail "autopkgtest: $test $result: $(tail -n 40 "$work/autopkgtest.log")"
done <<<"$summary"
echo "PASS: Debian $suite built the source and binary packages (suites passed), lintian is clean," \
    "autopkgtest passed: $(tr '\n' ' ' <<<"$summary")"
