#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the committed vector sources into the pictures the program ships:
# the board as a baseline JFIF JPEG at 96 dpi (and a twice-as-dense one for
# high-density screens), the icon as PNGs for the hicolor theme and as raw
# RGBA for the window.
# Installs librsvg2-bin and imagemagick when missing; run it after editing
# an SVG.
set -euo pipefail
cd "$(dirname "$0")"

../scripts/install-deps.sh librsvg2-bin imagemagick

render_board() { # width height output dpi
    local png
    png=$(mktemp --suffix=.png)
    rsvg-convert -w "$1" -h "$2" -b white board.svg -o "$png"
    convert "$png" -strip -colorspace sRGB -type TrueColor -interlace none \
        -sampling-factor 2x2,1x1,1x1 -quality 92 \
        -units PixelsPerInch -density "$4" "jpeg:$3"
    rm -f "$png"
}
render_board 544 250 board.jpg 96
render_board 1088 500 board@2x.jpg 192

for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" icons/tamvira.svg -o "icons/tamvira-$size.png"
done
# The window's own icon sizes as plain RGBA bytes: the program sets them
# without starting an image decoder.
for size in 16 32 48 64; do
    convert "icons/tamvira-$size.png" -depth 8 "rgba:icons/tamvira-$size.rgba"
done
