#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the decoder's fuzz target for a bounded time on a copy of the corpus,
# so the committed corpus stays as it is, with libFuzzer's findings written
# to a temporary folder, never into the source tree. Fails on any crash,
# leak, out-of-memory (over 256 MB resident, or one allocation over 128 MB:
# the largest picture the decoder accepts needs 64 MB) or input that takes
# over 10 s, and then prints the input that did it, in base64.
# Usage: fuzz_jpeg_decoder.sh FUZZER CORPUS-FOLDER [SECONDS]
set -euo pipefail
fuzzer=$1
corpus=$2
seconds=${3:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/findings"
cp "$corpus"/* "$work/corpus/"

# AddressSanitizer keeps freed blocks in quarantine (256 MB by default),
# which would count against the resident limit meant for the decoder.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16
status=0
"$fuzzer" -max_total_time="$seconds" -rss_limit_mb=256 -malloc_limit_mb=128 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/findings/" "$work/corpus" >"$work/log" 2>&1 || status=$?
log=$(<"$work/log")
findings=("$work"/findings/*)
if ((status != 0)) || [[ -e ${findings[0]} ]]; then
    tail -n 60 <<<"$log" >&2
    for finding in "${findings[@]}"; do
        [[ -e $finding ]] || continue
        echo "input $(basename "$finding"): $(base64 -w 0 "$finding")" >&2
    done
    echo "FAIL: the decoder's fuzz run ended with status $status" >&2
    exit 1
fi
grep -E '^#[0-9]+.*(DONE|INITED)|^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' <<<"$log" || true
echo "PASS: $seconds s of fuzzing found nothing"
