// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenPlacement.h"

#include <algorithm>

namespace {

int place(int length, int overStart, int overLength, int start, int available)
{
    // Half a pixel left over goes to the right or bottom, as when centring
    // text.
    const int centred = overStart + (overLength - length) / 2;
    if (length >= available)
        return start;
    return std::clamp(centred, start, start + available - length);
}

} // namespace

QPoint FramePosition(QSize frameSize, const QRect &over, const QRect &available)
{
    return {place(frameSize.width(), over.x(), over.width(), available.x(), available.width()),
            place(frameSize.height(), over.y(), over.height(), available.y(), available.height())};
}
