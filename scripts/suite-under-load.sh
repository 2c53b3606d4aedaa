#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The check that no test depends on an idle machine: the plain build's whole
# suite, run as ./test.sh runs it (ctest --preset plain -j $(nproc)), twice in
# a row while twice as many busy processes as the machine has cores run
# beside it. First it makes what that suite needs, as ./test.sh does (the
# Windows programs the Wine tests install, the web page the browser test
# opens, the Wine 10 root, the plain build), with no load yet. The busy
# processes end with the script however it ends: it stops them, and the run
# under way, on its way out, and each busy process also stops by itself once
# the script is gone. Prints each run's time and exits non-zero when either
# run fails.
# Usage: scripts/suite-under-load.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --wine32
./package.sh windows
./package.sh web
scripts/build-wine-root.sh >/dev/null
cmake --preset plain >/dev/null
jobs=$(nproc)
cmake --build --preset plain -j "$jobs"

busy=()
run=
stop() {
    # A run is a process group of its own: ctest and every test it started.
    [[ -z $run ]] || kill -TERM -- "-$run" 2>/dev/null || true
    ((${#busy[@]} == 0)) || kill "${busy[@]}" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
script=$$
for _ in $(seq $((2 * jobs))); do
    (while kill -0 "$script" 2>/dev/null; do :; done) &
    busy+=($!)
done
echo "${#busy[@]} busy processes beside the suite on $jobs cores"

failed=0
for number in 1 2; do
    start=$SECONDS
    status=0
    # A private XDG_RUNTIME_DIR for each run, as ./test.sh has.
    set -m
    (source scripts/runtime-dir.sh && ctest --preset plain -j "$jobs") </dev/null &
    run=$!
    set +m
    wait "$run" || status=$?
    run=
    echo "run $number under load: $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s," \
        "$( ((status == 0)) && echo passed || echo "FAILED ($status)"); load average $(cut -d ' ' -f 1-3 /proc/loadavg)"
    ((status == 0)) || failed=1
done
exit "$failed"
