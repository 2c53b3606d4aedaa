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

# The frame once it stands where TEST accepts it, given as TEST's last four
# arguments (under a window manager, once it is framed: the program places
# the frame when it knows the frame's extents); the last one seen when it
# does not within the deadline, for the checks to say what is wrong.
placed_frame() { # window framed|bare test...
    local now=
    frame_accepted() {
        [[ $2 == framed && $(xprop -id "$1" _NET_FRAME_EXTENTS) != *=* ]] && return 1
        now=$(frame_of "$1") && "${@:3}" $now
    }
    wait_until "$wait_seconds" frame_accepted "$@" || true
    [[ -n $now ]] || fail "the frame of $1 was not framed within $wait_seconds s"
    echo "$now"
}

# Along one side: the frame starts on screen, and is centred within 2 px
# where it fits, or starts at the screen's edge where it does not.
side_placed() { # start length screen-length
    local start=$1 length=$2 screen=$3
    ((start >= 0 && start < screen)) || return 1
    ((length > screen)) && return $((start != 0))
    local offset2=$((2 * start + length - screen))
    ((offset2 >= -4 && offset2 <= 4))
}
placed_on_screen() { # screen-width screen-height x y width height
    side_placed "$3" "$5" "$1" && side_placed "$4" "$6" "$2"
}
# Centred within 2 px over the frame at X Y WIDTH HEIGHT.
centred_over() { # x y width height box-x box-y box-width box-height
    local dx=$(((2 * $5 + $7) - (2 * $1 + $3))) dy=$(((2 * $6 + $8) - (2 * $2 + $4)))
    ((dx >= -4 && dx <= 4 && dy >= -4 && dy <= 4))
}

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
        IFS=x read -r screen_width screen_height <<<"$screen"
        read -r x y width height < <(placed_frame "$window" "$framed" \
            placed_on_screen "$screen_width" "$screen_height")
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
        read -r x y width height < <(placed_frame "$window" "$framed" placed_on_screen 1280 1024)
        # "проверка" on the numerator keypad, with nothing typed.
        xdotool mousemove --window "$window" 368 280 click 1
        box=
        box_shown() { box=$(find_windows --onlyvisible --pid "$app_pid" | grep -vx "$window"); }
        wait_until "$wait_seconds" box_shown || fail "$manager: no message box appeared within $wait_seconds s"
        read -r bx by bwidth bheight < <(placed_frame "$box" "$framed" \
            centred_over "$x" "$y" "$width" "$height")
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
        box_closed() { ! find_windows --onlyvisible --pid "$app_pid" | grep -qvx "$window"; }
        wait_until "$wait_seconds" box_closed || fail "$manager: the box stayed open for $wait_seconds s"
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
