#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian source and binary packages and the RPM twice with
# ./package.sh, in two copies of the source tree with different file times,
# and checks that both builds are byte for byte the same. Then checks the
# packages as Debian and RPM distributions would: lintian (on the .changes,
# and every tag of every level on the .deb), the AppStream validator,
# desktop-file-validate and rpmlint report nothing new, debian/copyright
# agrees with licensecheck, the two packages hold the same files, the fields
# and the computed requirements are there, and the packaged program starts
# under Xvfb and closes. The Qt Test suites, which the package build runs
# too, are left out of these builds (nocheck): they run on their own.
# Usage: install_and_package.sh SOURCE-DIR CLOSE-BOX-TOOL
set -euo pipefail
# Outputs are read whole into variables before matching: a grep -q that stops
# early in a pipe would cut its writer off, which pipefail reports as failure.
tree=$(realpath "$1")
close_box=$2
source "$(dirname "$0")/../../scripts/xvfb-session.sh"
id=org.tamvira.tamvira
# Lintian leaves files in the temporary folder; here they go with the rest.
export TMPDIR=$work/tmp
mkdir "$TMPDIR"

# Both builds take their time stamps from the same moment, as package.sh
# would for this commit.
if [[ -d $tree/.git ]] && git -C "$tree" log -1 --format=%ct >/dev/null 2>&1; then
    SOURCE_DATE_EPOCH=$(git -C "$tree" log -1 --format=%ct)
else
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Timestamp)
fi
export SOURCE_DATE_EPOCH

# Two clones of one commit: copies of the source tree, the second with other
# file times, each built in its own build-package/.
for copy in one two; do
    mkdir "$work/$copy"
    for entry in "$tree"/* "$tree"/.clang-format; do
        if [[ -e $entry && $(basename "$entry") != build* ]]; then
            cp -r "$entry" "$work/$copy/"
        fi
    done
done
find "$work/two" -exec touch -d 2001-02-03T04:05:06 {} +
for copy in one two; do
    DEB_BUILD_OPTIONS=nocheck "$work/$copy/package.sh" >"$work/$copy.log" 2>&1 ||
        fail "package.sh: $(tail -n 30 "$work/$copy.log")"
done
deb=$(find "$work/one/build-package" -maxdepth 1 -name 'tamvira_*.deb')
rpm=$(find "$work/one/build-package" -maxdepth 1 -name 'tamvira-*.rpm')
dsc=$(find "$work/one/build-package" -maxdepth 1 -name 'tamvira_*.dsc')
changes=$(find "$work/one/build-package" -maxdepth 1 -name 'tamvira_*.changes')
[[ -n $deb && -n $rpm && -n $dsc && -n $changes ]] ||
    fail "no package was made: $(tail -n 30 "$work/one.log")"
# The source package too: the tarball dpkg-source made and the .dsc naming it.
tarball=$work/one/build-package/$(sed -n 's/^ [0-9a-f]\{64\} [0-9]* \(tamvira_.*\.tar\..*\)$/\1/p' "$dsc")
[[ -f $tarball ]] || fail "the .dsc names no tarball: $(cat "$dsc")"
for package in "$deb" "$rpm" "$dsc" "$tarball"; do
    other=$work/two/build-package/$(basename "$package")
    [[ -f $other ]] || fail "the second build made no $(basename "$package")"
    difference=$(cmp "$package" "$other" 2>&1) || fail "two builds differ: $difference"
done

version=$(dpkg-deb -f "$deb" Version)
[[ $(rpm -qp --qf '%{VERSION}' "$rpm") == "$version" ]] || fail "the RPM's version is not $version"

# The files both packages hold, folders left out, and lintian's overrides,
# which only the Debian package carries (on Debian 13 and later).
deb_files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print substr($6, 2)}' |
    grep -vx /usr/share/lintian/overrides/tamvira | sort)
rpm_files=$(rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$rpm" | awk '$1 !~ /^d/ {print $2}' | sort)
[[ $deb_files == "$rpm_files" ]] ||
    fail "the packages hold different files: $(diff <(echo "$deb_files") <(echo "$rpm_files"))"
installed=(
    /usr/bin/tamvira
    /usr/share/applications/$id.desktop
    /usr/share/metainfo/$id.metainfo.xml
    /usr/share/icons/hicolor/scalable/apps/$id.svg
    /usr/share/man/man1/tamvira.1.gz
    /usr/share/man/ru/man1/tamvira.1.gz
    /usr/share/doc/tamvira/copyright
    /usr/share/doc/tamvira/changelog.gz
)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    installed+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${installed[@]}"; do
    grep -qx "$file" <<<"$deb_files" || fail "$file is not in the packages"
done

# The project has no homepage of its own (docs/packaging.md), and AppStream
# 1.0 warns of that (url-homepage-missing) where 0.16 does not. That warning
# is let through, and only it: the metainfo check below takes no other
# finding, and lintian, which reports any AppStream warning as
# appstream-metadata-validation-failed, is spared that tag only while
# appstreamcli's findings on the package's files are that warning alone.
homepage_missing="^ *W: $id:~: url-homepage-missing\$"
tree_check=$work/tree-check
dpkg-deb -x "$deb" "$tree_check"
tree_findings=$(appstreamcli validate-tree --no-net "$tree_check" 2>&1 | grep -E '^ *[EW]: ' || true)
lintian_options=()
if [[ -n $tree_findings ]] && ! grep -vqE "$homepage_missing" <<<"$tree_findings"; then
    lintian_options=(--suppress-tags appstream-metadata-validation-failed)
fi

# Lintian: not one tag, of any level, on the binary package; no error or
# warning on the upload as a whole (the overrides, each with its reason, are
# in debian/source/lintian-overrides and debian/appstream-1.lintian-overrides).
lintian -i -I -E --pedantic "${lintian_options[@]}" "$deb" >"$work/lintian.log" 2>"$work/lintian.err" ||
    fail "lintian: $(cat "$work/lintian.log" "$work/lintian.err")"
[[ ! -s $work/lintian.log ]] || fail "lintian: $(cat "$work/lintian.log")"
lintian --fail-on error,warning "$changes" >"$work/lintian-changes.log" 2>&1 ||
    fail "lintian on $(basename "$changes"): $(cat "$work/lintian-changes.log")"
"$(dirname "$0")/copyright_agrees.py" "$work/one" >"$work/copyright.log" 2>&1 ||
    fail "$(cat "$work/copyright.log")"
[[ $(dpkg-deb -f "$deb" Architecture) == $(dpkg --print-architecture) ]] ||
    fail "architecture: $(dpkg-deb -f "$deb" Architecture)"

# Rpmlint: nothing but what packaging/rpmlint.toml explains.
rpmlint -c "$tree/packaging/rpmlint.toml" "$rpm" >"$work/rpmlint.log" 2>&1 ||
    fail "rpmlint: $(cat "$work/rpmlint.log")"
findings=$(grep -E '^tamvira[^ ]*: [EW]: ' "$work/rpmlint.log" || true)
[[ -z $findings ]] || fail "rpmlint: $findings"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libc6; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# The board comes decoded inside the program: no JPEG library at run time.
! grep -q libjpeg <<<"$depends" || fail "Depends has a JPEG library: $depends"
# Liberation 2 under its name in every release: fonts-liberation from Debian
# 13 on, fonts-liberation2 in Debian 12 (whose fonts-liberation is 1.x).
fonts='fonts-liberation (>= 1:2) | fonts-liberation2'
[[ ", $depends, " == *", $fonts, "* ]] || fail "Depends lacks $fonts: $depends"
requires=$(rpm -qpR "$rpm")
for needed in 'libQt6Widgets\.so\.6' 'libc\.so\.6' 'font(liberationserif)'; do
    grep -q "^$needed" <<<"$requires" || fail "the RPM does not require $needed: $requires"
done
! grep -q libjpeg <<<"$requires" || fail "the RPM requires a JPEG library: $requires"
[[ $(dpkg-deb -f "$deb" Section) == education ]] || fail "section: $(dpkg-deb -f "$deb" Section)"
[[ -z $(dpkg-deb -f "$deb" Homepage) ]] || fail "a homepage the project does not own"
description=$(dpkg-deb -f "$deb" Description)
grep -q "common fractions" <<<"$description" || fail "no description: $description"
description=$(rpm -qp --qf '%{DESCRIPTION}' "$rpm")
grep -q "common fractions" <<<"$description" || fail "no RPM description: $description"
dpkg --dry-run -i "$deb" >"$work/dpkg.log" 2>&1 || fail "would not install: $(cat "$work/dpkg.log")"

stage=$work/stage
dpkg-deb -x "$deb" "$stage"
for size in "${sizes[@]}"; do
    kind=$(file "$stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
    grep -q "PNG image data, $size x $size" <<<"$kind" || fail "the ${size}px icon: $kind"
done
# The version and the release date reach the manual pages and the metainfo.
date=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Date | date -u -f - +%F)
for page in man1 ru/man1; do
    heading=$(zcat "$stage/usr/share/man/$page/tamvira.1.gz" | grep '^\.TH')
    [[ $heading == ".TH TAMVIRA 1 $date \""*" $version\" \""* ]] || fail "$page heading: $heading"
done
metainfo=$stage/usr/share/metainfo/$id.metainfo.xml
release=$(grep '<release ' "$metainfo" | head -n 1)
[[ $release == *"version=\"$version\" date=\"$date\""* ]] || fail "newest release: $release"

# desktop-file-validate 0.26 predates SingleMainWindow (Desktop Entry 1.5):
# that one complaint is expected, anything else fails.
entry=$stage/usr/share/applications/$id.desktop
validation=$(desktop-file-validate "$entry" 2>&1 || true)
validation=$(grep -v 'key "SingleMainWindow" in group "Desktop Entry", but keys extending' <<<"$validation" || true)
[[ -z $validation ]] || fail "desktop entry: $validation"
grep -qx "Icon=$id" "$entry" || fail "desktop icon name"
grep -qx "SingleMainWindow=true" "$entry" || fail "SingleMainWindow"

# AppStream 0.16 does not know <developer> yet (1.0 does, and deprecates
# the <developer_name> 0.16 knows): that info is expected, and 1.0's warning
# of the missing homepage (above); any other finding fails, and so does a
# failed validation that reports nothing else.
status=0
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" 2>&1 || status=$?
findings=$(grep -E '^[EWIP]: ' "$work/appstream.log" || true)
unexpected=$(grep -vE -e "^I: $id:[0-9]+: unknown-tag developer\$" -e "$homepage_missing" <<<"$findings" || true)
[[ -z $unexpected ]] || fail "metainfo: $unexpected"
if [[ $status -ne 0 ]] && ! grep -qE "$homepage_missing" <<<"$findings"; then
    fail "metainfo: $(cat "$work/appstream.log")"
fi

start_xvfb 1280x1024
start_program "$stage/usr/bin/tamvira"
[[ $(xdotool getwindowname "$window") == Тамвира ]] || fail "the packaged program's window"
"$close_box" "$window"
expect_clean_exit "the close box"
echo "PASS: $(basename "$dsc"), $(basename "$deb") and $(basename "$rpm") reproducible, lint-clean, same files; packaged binary runs"
