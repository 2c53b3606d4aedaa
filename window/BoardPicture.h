// SPDX-License-Identifier: GPL-3.0-or-later
// The board picture, decoded at build time: board_pixels (controls/decoder/) turns
// resources/board.jpg and board@2x.jpg into constant pixel data in the
// program (BoardPixels.cpp in the build folder), in the layout the window
// paints. The window's image is made over that data where it lies, so
// nothing is decoded or copied when the program starts.
#pragma once

#include <QImage>

#include <cstdint>

struct EmbeddedPicture
{
    int width;
    int height;
    const std::uint32_t *pixels; // width * height values in QImage::Format_RGB32
};

extern const EmbeddedPicture Board1x;
extern const EmbeddedPicture Board2x;

// The board for a screen of this density, over the embedded pixels; the
// twice-as-dense one with its device pixel ratio of 2.
QImage BoardPicture(bool dense);
