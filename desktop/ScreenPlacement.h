// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window's frame goes on the screen: centred over an area (the
// screen's free part for the main window, the main window for its message
// box) and kept inside the screen's available geometry. A frame too large
// for it keeps its top-left corner, and with it the title bar and its close
// box, on screen; the part that does not fit hangs off the right or bottom.
// Pure geometry, in the toolkit's device-independent pixels.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

QPoint FramePosition(QSize frameSize, const QRect &over, const QRect &available);
