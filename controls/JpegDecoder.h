// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes the board picture with libjpeg's decompression interface. A damaged
// picture must never end the program, so libjpeg's errors come back here as
// a failed decode, and so do its warnings: a truncated file only warns and
// pads the missing rows with gray, which is no picture to show a pupil.
// A picture far larger than any the program ships (the board is 1088x500 at
// its densest) is refused as soon as its header is read, before anything is
// allocated for its pixels: a header can declare 65535x65535 in 131 bytes.
#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

// The 32-bit Windows build's Qt 5.15 has no QByteArrayView; there the
// picture's bytes come as the QByteArray the resource gives.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QByteArrayView>
using JpegBytes = QByteArrayView;
#else
#include <QByteArray>
using JpegBytes = const QByteArray &;
#endif

constexpr unsigned MaxJpegSide = 4096;
constexpr unsigned long long MaxJpegPixels = 16'000'000;

struct JpegDecodeResult
{
    QImage image;  // null when the decode failed
    QString error; // why, when it failed
};

JpegDecodeResult DecodeJpeg(JpegBytes data);
