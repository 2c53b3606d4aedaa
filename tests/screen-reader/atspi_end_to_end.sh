#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader's view of the program: on a private Xvfb and a private
# session bus, atspi_drive.py starts the accessibility bus and the program
# and works the program by its accessible names and actions alone.
# Usage: atspi_end_to_end.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../../scripts/xvfb-session.sh"
start_xvfb 1280x1024
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# The driver bounds each of its steps; the whole run is bounded here too.
timeout --kill-after=5 540 dbus-run-session -- /usr/bin/python3 "$here/atspi_drive.py" \
    "$program" "$work"
echo "PASS: the program worked by its accessible names and actions"
