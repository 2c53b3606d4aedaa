#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs scripts/install-deps.sh against stand-ins for dpkg-query, apt-get and
# sudo that report package states and lock conflicts as a real system would,
# and checks what it asks apt to do.
# Usage: install_deps_test.sh INSTALL-DEPS-SCRIPT
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$work/bin"
# dpkg-query: the states written in status/<package>, one "ARCH STATE" line
# for each architecture it is known for, "amd64 install ok installed" for
# any other package; "unknown" answers as for a package dpkg never saw. The
# format asked for must be the one that tells the architectures apart, as
# with any other dpkg-query prints them run together.
cat >"$work/bin/dpkg-query" <<EOF
#!/usr/bin/env bash
[[ " \$* " == *' -f=\${Architecture} \${Status}\n '* ]] || { echo "dpkg-query \$*: unexpected format" >&2; exit 2; }
package=\${!#}
if [[ -f $work/status/\$package ]]; then
    [[ \$(cat "$work/status/\$package") == unknown ]] && exit 1
    cat "$work/status/\$package"
else
    echo 'amd64 install ok installed'
fi
EOF
# apt-get: logs its arguments; update fails with a held lock as often as
# lock-failures says, or with the message in update-error.
cat >"$work/bin/apt-get" <<EOF
#!/usr/bin/env bash
echo "\$*" >>"$work/apt.log"
if [[ " \$* " == *" update "* ]]; then
    failures=\$(cat "$work/lock-failures" 2>/dev/null || echo 0)
    if [[ \$failures -gt 0 ]]; then
        echo \$((failures - 1)) >"$work/lock-failures"
        echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (apt-get)" >&2
        exit 100
    fi
    if [[ -f $work/update-error ]]; then
        cat "$work/update-error" >&2
        exit 100
    fi
fi
exit 0
EOF
# dpkg: the native architecture is amd64; any other call is logged with
# apt-get's arguments, and the foreign architectures are those listed in
# foreign.
cat >"$work/bin/dpkg" <<EOF
#!/usr/bin/env bash
[[ \$1 == --print-architecture ]] && { echo amd64; exit 0; }
echo "dpkg \$*" >>"$work/apt.log"
[[ \$1 == --print-foreign-architectures ]] && cat "$work/foreign" 2>/dev/null
exit 0
EOF
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*

run() { # expected exit status, options; runs the script, output in run.log
    local status=0 expected=$1
    shift
    rm -f "$work/apt.log"
    PATH=$work/bin:$PATH "$script" "$@" first-tool second-tool third-tool >"$work/run.log" 2>&1 ||
        status=$?
    [[ $status -eq $expected ]] || fail "exit status $status, not $expected: $(cat "$work/run.log")"
}
reset() {
    rm -rf "$work/status" "$work/lock-failures" "$work/update-error" "$work/foreign"
    mkdir "$work/status"
}

# The three tools named on the command line are wanted as well as the list.
# Installed, or installed with triggers still to run: apt is never called.
for state in "install ok installed" "install ok triggers-pending" "install ok triggers-awaited"; do
    reset
    echo "amd64 $state" >"$work/status/first-tool"
    echo "all $state" >"$work/status/second-tool"
    run 0
    [[ ! -e $work/apt.log ]] || fail "apt-get ran for \"$state\": $(cat "$work/apt.log")"
done

# Removed with its configuration kept, half configured, never seen: exactly
# those are installed, and apt waits for dpkg's lock.
reset
echo "amd64 deinstall ok config-files" >"$work/status/first-tool"
echo "amd64 install reinstreq half-configured" >"$work/status/second-tool"
echo unknown >"$work/status/third-tool"
run 0
install=$(grep ' install ' "$work/apt.log") || fail "nothing installed: $(cat "$work/apt.log")"
packages=$(sed 's/.*--no-install-recommends //' <<<"$install")
[[ $packages == "first-tool second-tool third-tool" ]] || fail "installed \"$packages\""
grep -q -- '-o DPkg::Lock::Timeout=[1-9]' <<<"$install" || fail "install does not wait for the lock: $install"

# The package lists' lock is held a while: update is tried again.
reset
echo unknown >"$work/status/first-tool"
echo 1 >"$work/lock-failures"
run 0
[[ $(grep -c ' update' "$work/apt.log") -eq 2 ]] || fail "update not retried: $(cat "$work/apt.log")"
grep -q ' install ' "$work/apt.log" || fail "no install after the lock was free"

# Any other failure of update is reported at once, and nothing is installed.
reset
echo unknown >"$work/status/first-tool"
echo "E: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease" >"$work/update-error"
run 1
[[ $(grep -c ' update' "$work/apt.log") -eq 1 ]] || fail "update retried after a fetch error"
! grep -q ' install ' "$work/apt.log" || fail "installed after a failed update"
grep -q "Failed to fetch" "$work/run.log" || fail "the error was not shown: $(cat "$work/run.log")"

# Installed for two architectures, dpkg-query gives a state for each: that
# is installed. Only the other architecture's instance installed is not, as
# apt would install the native one; a name with an architecture takes that
# instance alone.
reset
printf '%s\n' "amd64 install ok installed" "i386 install ok installed" >"$work/status/first-tool"
printf '%s\n' "amd64 deinstall ok config-files" "i386 install ok installed" >"$work/status/second-tool"
printf '%s\n' "i386 install ok installed" >"$work/status/third-tool"
printf '%s\n' "i386 install ok installed" >"$work/status/wine32:i386"
run 0 --wine32
install=$(grep ' install ' "$work/apt.log") || fail "nothing installed: $(cat "$work/apt.log")"
packages=$(sed 's/.*--no-install-recommends //' <<<"$install")
[[ $packages == "second-tool third-tool" ]] || fail "installed \"$packages\" for two architectures"

# --print names what would be wanted and installs nothing; --linux leaves the
# Windows build, Wine and the fuzzer out, --program the Linux tests too.
reset
echo unknown >"$work/status/first-tool"
run 0 --print
grep -qx first-tool "$work/run.log" || fail "--print does not name first-tool: $(cat "$work/run.log")"
[[ ! -e $work/apt.log ]] || fail "--print ran apt: $(cat "$work/apt.log")"
all=$(cat "$work/run.log")
run 0 --print --linux
linux=$(cat "$work/run.log")
run 0 --print --program
program=$(cat "$work/run.log")
for name in qt6-base-dev xvfb weston lintian wine clang libclang-rt-dev; do
    grep -qx "$name" <<<"$all" || fail "$name is not wanted"
done
for name in qt6-base-dev xvfb weston lintian at-spi2-core; do
    grep -qx "$name" <<<"$linux" || fail "$name is not wanted for the Linux tests"
done
for name in wine clang g++-mingw-w64-x86-64-posix; do
    ! grep -qx "$name" <<<"$linux" || fail "--linux wants $name"
done
grep -qx qt6-base-dev <<<"$program" && ! grep -qx xvfb <<<"$program" ||
    fail "--program wants: $program"

# --wine32 (the tests' 32-bit Wine): where dpkg lacks the i386 architecture,
# it is added before the package lists are read, and wine32:i386 installed;
# where dpkg has it, it is left alone. Without --wine32 neither happens.
for foreign in "" i386; do
    reset
    [[ -n $foreign ]] && echo "$foreign" >"$work/foreign"
    echo unknown >"$work/status/wine32:i386"
    run 0 --wine32
    install=$(grep ' install ' "$work/apt.log") || fail "nothing installed: $(cat "$work/apt.log")"
    [[ " $install " == *" wine32:i386 "* ]] || fail "wine32:i386 not installed: $install"
    added=$(grep -n 'dpkg --add-architecture i386' "$work/apt.log" | cut -d: -f1 || true)
    if [[ -z $foreign ]]; then
        updated=$(grep -n ' update' "$work/apt.log" | head -n 1 | cut -d: -f1)
        [[ -n $added && $added -lt $updated ]] ||
            fail "i386 not added before the update: $(cat "$work/apt.log")"
    else
        [[ -z $added ]] || fail "i386 added again: $(cat "$work/apt.log")"
    fi
done
reset
echo unknown >"$work/status/wine32:i386"
run 0
[[ ! -e $work/apt.log ]] || ! grep -q 'wine32\|add-architecture' "$work/apt.log" || fail "32-bit Wine without --wine32: $(cat "$work/apt.log")"
echo "PASS: install-deps.sh"
