#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program (a Unix path or a Windows one) with its arguments
# under Wine, through exit_code_report.exe (tests/windows/ExitCodeReport.c),
# and exits with the code Windows reports for it, not that of the Unix
# process, which the wine server may have killed. A code of 256 or more that
# would read as 0 in its low byte exits 255. wine-prefix.sh makes this
# "$wine" once the prefix is made; the loader and the tool come from
# TAMVIRA_WINE_LOADER and TAMVIRA_EXIT_CODE_REPORT, the report's file goes
# into TMPDIR.
# Usage: windows-run.sh PROGRAM [ARGUMENT]...
set -uo pipefail
windows_path() { local path=${1//\//\\}; echo "Z:$path"; } # Wine's drive Z: is the Unix root
program=$1
[[ $program == /* ]] && program=$(windows_path "$program")
report=$(mktemp) || exit 125
trap 'rm -f "$report"' EXIT
status=0
"$TAMVIRA_WINE_LOADER" "$TAMVIRA_EXIT_CODE_REPORT" "$(windows_path "$report")" "$program" "${@:2}" ||
    status=$?
code=$(<"$report")
if [[ ! $code =~ ^[0-9]+$ ]]; then
    echo "$program: Windows reported no exit code (${code:-nothing}; the Unix process" \
        "ended with $status)" >&2
    exit 125
fi
((code == 0 || code % 256 != 0)) || code=255
exit $((code % 256))
