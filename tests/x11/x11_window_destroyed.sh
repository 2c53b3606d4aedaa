#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Another X client destroys the program's main window (as `xdotool
# windowclose` or a window manager's forced close does), without a window
# manager and under openbox, once with the message box open: the program
# must end at once with exit code 0 and nothing on standard error.
# Usage: x11_window_destroyed.sh PROGRAM
set -euo pipefail
program=$1
session=$(dirname "$0")/../../scripts/xvfb-session.sh

destroy_case() { # manager with-box|without-box
    (
        source "$session"
        start_xvfb 1280x1024
        [[ $1 == openbox ]] && start_openbox
        start_program "$program"
        if [[ $2 == with-box ]]; then
            # "проверка" on the numerator keypad, with nothing typed.
            xdotool mousemove --window "$window" 368 280 click 1
            box_shown() { find_windows --onlyvisible --pid "$app_pid" | grep -qvx "$window"; }
            wait_until "$wait_seconds" box_shown || fail "no message box appeared within $wait_seconds s"
        fi
        xdotool windowclose "$window"
        expect_clean_exit "its window was destroyed ($1, $2)"
        echo "ended cleanly: $1, $2"
    )
}

for manager in none openbox; do
    destroy_case "$manager" without-box
    destroy_case "$manager" with-box
done
echo "PASS: the program ends with its window"
