// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes the board picture with libjpeg's decompression interface, on the
// build machine: board_pixels runs it on the pictures in resources/ and the
// program embeds what it makes. A damaged picture must never turn into a
// program, so libjpeg's errors come back here as a failed decode, and so do
// its warnings: a truncated file only warns and pads the missing rows with
// gray, which is no picture to show a pupil.
// A picture far larger than any the program ships (the board is 1088x500 at
// its densest) is refused as soon as its header is read, before anything is
// allocated for its pixels: a header can declare 65535x65535 in 131 bytes.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

constexpr unsigned MaxJpegSide = 4096;
constexpr unsigned long long MaxJpegPixels = 16'000'000;

struct JpegDecodeResult
{
    QImage image;  // null when the decode failed
    QString error; // why, when it failed
};

JpegDecodeResult DecodeJpeg(QByteArrayView data);
