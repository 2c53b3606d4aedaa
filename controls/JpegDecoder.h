// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes the board picture with libjpeg's decompression interface. A damaged
// picture must never end the program, so libjpeg's errors come back here as
// a failed decode, and so do its warnings: a truncated file only warns and
// pads the missing rows with gray, which is no picture to show a pupil.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

struct JpegDecodeResult
{
    QImage image;  // null when the decode failed
    QString error; // why, when it failed
};

JpegDecodeResult DecodeJpeg(QByteArrayView data);
