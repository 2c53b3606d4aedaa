#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows what the platform choice costs on a screen that the compositor
# scales: the program under a private headless Weston at scale 1 and at
# scale 2, once on its own choice (X11 through Xwayland) and once with
# QT_QPA_PLATFORM=wayland. Writes a screenshot of each and prints where the
# window is and how soft the numbers on the board are: the share of grey
# (edge) pixels among the pixels of ink. A window that the compositor blows
# up has wider, greyer edges than one drawn at the screen's density.
# Installs imagemagick for the pixel count when missing.
# Usage: scripts/weston-screenshots.sh [BUILD-DIR] [OUTPUT-DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
output=${2:-$build/weston-shots}
scripts/install-deps.sh imagemagick
export LC_ALL=C.UTF-8
source scripts/weston-session.sh
mkdir -p "$output"

# The numbers on the board, in the client area's logical pixels.
numbers_x=198 numbers_y=56 numbers_w=242 numbers_h=96

for setup in "1280 1024 1" "1280 800 2"; do
    read -r width height scale <<<"$setup"
    start_weston "$width" "$height" "$scale"
    for platform in own wayland; do
        chosen=(env -u QT_QPA_PLATFORM)
        [[ $platform == own ]] || chosen=(env QT_QPA_PLATFORM="$platform")
        "${chosen[@]}" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$socket" DISPLAY="$display" \
            "$build/tamvira" 2>"$work/program.log" &
        app_pid=$!
        shot=$output/scale$scale-$platform.png
        # The window once it is drawn and composited at its full size.
        found=
        window_shown() {
            weston_shot "$shot"
            found=$("$build/tests/window_in_shot" "$shot") || return 1
            read -r _ _ _ cw ch _ <<<"$found"
            ((cw >= 705 * scale - 4 && ch >= 359 * scale - 4)) || { found= && return 1; }
        }
        wait_until "$wait_seconds" window_shown ||
            fail "no window in $shot within $wait_seconds s: $(cat "$work/program.log")"
        read -r _ cx cy _ <<<"$found"
        grey=$(convert "$shot" -crop "$((numbers_w * scale))x$((numbers_h * scale))+$((cx + numbers_x * scale))+$((cy + numbers_y * scale))" \
            -colorspace gray -depth 8 -format %c histogram:info:- |
            awk -F'[:( ]+' '{ n = $2; v = $3 + 0; if (v < 224) ink += n; if (v >= 32 && v < 224) grey += n }
                            END { printf "%.0f%%", 100 * grey / ink }')
        echo "scale $scale, platform $platform: $found; grey edge share of the board's numbers $grey; $shot"
        stop_program
        # The next screenshot must not find this window still on the screen.
        window_gone() {
            weston_shot "$work/gone.png"
            ! "$build/tests/window_in_shot" "$work/gone.png" >/dev/null
        }
        wait_until "$wait_seconds" window_gone || fail "the window stayed on the screen for $wait_seconds s"
    done
    stop_weston
done
