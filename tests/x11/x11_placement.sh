#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on small, middling and large screens (Xvfb), without a
# window manager and under openbox, at scale 1 and 3, and checks where the
# window's frame ends up: its top-left corner on screen, and centred within
# 2 px along each side of the screen it fits. Under both, it also opens the
# "Не записан числитель" box and checks that its frame is centred over the
# window's, that it is a dialog transient for the window that asks for no
# minimize button, and closes it and the program.
# Usage: x11_placement.sh PROGRAM CLOSE-BOX-TOOL
set -euo pipefail
program=$1
close_box=$2
session=$(dirname "$0")/../../scripts/xvfb-session.sh

# The frame's "x y width height" in screen pixels: the window's own geometry
# grown by the frame extents the window manager announces (none without one).
frame_of() {
    local info x y width height left=0 right=0 top=0 bottom=0 extents
    info=$(xwininfo -id "$1")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/^ *Width: *//p' <<<"$info")
    height=$(sed -n 's/^ *Height: *//p' <<<"$info")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
    if [[ $extents == *=* ]]; then
        IFS=', ' read -r left right top bottom <<<"${extents#*= }"
    fi
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# The frame once it has stopped changing (under a window manager, once it is
# framed): the same answer for a second, twenty times in a row.
settled_frame() { # window framed|bare
    local last= now same=0
    for _ in $(seq 400); do
        if [[ $2 == framed ]] && [[ $(xprop -id "$1" _NET_FRAME_EXTENTS) != *=* ]]; then
            sleep 0.05
            continue
        fi
        now=$(frame_of "$1")
        if [[ $now == "$last" ]]; then
            ((++same < 20)) || {
                echo "$now"
                return
            }
        else
            same=0
        fi
        last=$now
        sleep 0.05
    done
    fail "the frame of $1 did not settle: $last"
}

# Along one side: the frame starts on screen, and is centred within 2 px
# where it fits, or starts at the screen's edge where it does not.
check_side() { # what start length screen-length
    local what=$1 start=$2 length=$3 screen=$4
    ((start >= 0 && start < screen)) || fail "$what: the frame starts off screen at $start"
    if ((length <= screen)); then
        local offset2=$((2 * start + length - screen))
        ((offset2 >= -4 && offset2 <= 4)) ||
            fail "$what: the frame is $((offset2 / 2)) px off centre"
    else
        ((start == 0)) || fail "$what: a frame longer than the screen starts at $start"
    fi
}

placement_case() { # screen manager scale
    local screen=$1 manager=$2 scale=$3
    (
        source "$session"
        start_xvfb "$screen"
        framed=bare
        if [[ $manager == openbox ]]; then
            start_openbox
            framed=framed
        fi
        export QT_SCALE_FACTOR=$scale
        start_program "$program"
        read -r x y width height < <(settled_frame "$window" "$framed")
        IFS=x read -r screen_width screen_height <<<"$screen"
        what="$screen, $manager, scale $scale"
        echo "$what: frame ${width}x$height at $x,$y," \
            "centre off by $(((2 * x + width - screen_width) / 2)),$(((2 * y + height - screen_height) / 2))"
        check_side "$what, across" "$x" "$width" "$screen_width"
        check_side "$what, down" "$y" "$height" "$screen_height"
        "$close_box" "$window"
        expect_clean_exit "the close box"
    )
}

message_box_case() { # manager
    local manager=$1
    (
        source "$session"
        start_xvfb 1280x1024
        framed=bare
        if [[ $manager == openbox ]]; then
            start_openbox
            framed=framed
        fi
        start_program "$program"
        read -r x y width height < <(settled_frame "$window" "$framed")
        # "проверка" on the numerator keypad, with nothing typed.
        xdotool mousemove --window "$window" 368 280 click 1
        box=
        for _ in $(seq 200); do
            box=$(find_windows --onlyvisible --pid "$app_pid" | grep -vx "$window" || true)
            [[ -n $box ]] && break
            sleep 0.05
        done
        [[ -n $box ]] || fail "$manager: no message box appeared"
        read -r bx by bwidth bheight < <(settled_frame "$box" "$framed")
        local dx=$(((2 * bx + bwidth) - (2 * x + width))) dy=$(((2 * by + bheight) - (2 * y + height)))
        echo "$manager: box frame ${bwidth}x$bheight at $bx,$by, off the window's centre by" \
            "$((dx / 2)),$((dy / 2))"
        ((dx >= -4 && dx <= 4 && dy >= -4 && dy <= 4)) ||
            fail "$manager: the box is not centred over the window's frame at $x,$y ${width}x$height"
        props=$(xprop -id "$box")
        grep -q '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG' <<<"$props" ||
            fail "$manager: the box is no dialog: $props"
        transient=$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*# //p')
        ((transient == window)) || fail "$manager: the box is transient for '$transient'"
        hints=$(xprop -id "$box" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ' ')
        IFS=, read -r flags functions _ <<<"$hints"
        (((flags & 1) && (functions & 32) && !(functions & 8))) ||
            fail "$manager: the box's window functions offer minimizing: $hints"
        if [[ $manager == openbox ]]; then
            echo "openbox allows the box: $(xprop -id "$box" _NET_WM_ALLOWED_ACTIONS)"
        fi
        "$close_box" "$box"
        for _ in $(seq 200); do
            find_windows --onlyvisible --pid "$app_pid" | grep -qvx "$window" || break
            sleep 0.05
        done
        find_windows --onlyvisible --pid "$app_pid" | grep -qvx "$window" &&
            fail "$manager: the box stayed open"
        "$close_box" "$window"
        expect_clean_exit "the close box"
    )
}

for manager in none openbox; do
    for screen in 640x480 800x600 1280x1024; do
        for scale in 1 3; do
            placement_case "$screen" "$manager" "$scale"
        done
    done
    message_box_case "$manager"
done
echo "PASS: the frame is on screen and centred where it fits; the box is centred over the window"
