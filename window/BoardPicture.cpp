// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardPicture.h"

QImage BoardPicture(bool dense)
{
    const EmbeddedPicture &board = dense ? Board2x : Board1x;
    // Over read-only data QImage copies on any detach. The ratio is set while
    // this is the image's only reference: Qt 6 then changes only the
    // metadata. Qt 5.15 (the 32-bit Windows build) detaches for it, which
    // copies the dense board once.
    QImage image(reinterpret_cast<const uchar *>(board.pixels), board.width, board.height,
                 board.width * qsizetype(sizeof *board.pixels), QImage::Format_RGB32);
    if (dense)
        image.setDevicePixelRatio(2.0);
    return image;
}
