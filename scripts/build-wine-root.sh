#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds, once, the Debian 13 root with Wine 10 in it that the screen-reader
# test of the Windows program runs in: Wine 10's UI Automation reads a
# program's tree, Debian 12's Wine 8 cannot. Both the 64-bit and the 32-bit
# Wine are installed, with an X server, xdotool and the fonts the program
# asks for. scripts/build-root.sh builds and caches it; this prints its path.
set -euo pipefail
exec "$(dirname "$0")/build-root.sh" --foreign-arch i386 wine-root trixie \
    wine wine64 wine32:i386 xvfb xdotool x11-utils fonts-liberation2 fonts-wine
