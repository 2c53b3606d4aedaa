// SPDX-License-Identifier: GPL-3.0-or-later
// Where a control's one-pixel design lines land on the screen's pixels. The
// controls are designed in whole pixels at 96 dpi; on a scaled screen one
// design pixel is a fractional number of device pixels, and lines stroked in
// design units then fall between device pixels, merge with their neighbour
// or slip outside the control. The grid takes the device pixels an area
// covers and gives each design column and row, counted from either edge, its
// own band of whole device pixels: as wide as the scale rounded (at least
// one pixel), centred where a pen on the design line would be centred at a
// whole scale, and cut off at the control's bounds. The bands depend only on
// the scale, so every key of a row looks the same. Painting then fills them
// in device coordinates. A control that takes clicks paints only the pixels
// where a click lands in it: those may be fewer than the pixels it covers,
// and a pixel it painted but did not own would lose the click to whatever
// lies beside it.
#pragma once

#include <QRect>
#include <QTransform>

class QColor;
class QPainter;

class PixelGrid
{
public:
    // Which device pixels belong to a logical rectangle: those it covers, or
    // those where a click lands in it.
    enum class Pixels { Covered, Clickable };

    // `area` and `bounds` (what the control may paint) are in the painter's
    // current logical coordinates.
    PixelGrid(const QPainter &painter, const QRect &area, const QRect &bounds,
              Pixels pixels = Pixels::Covered);
    PixelGrid(const QPainter &painter, const QRect &area, Pixels pixels = Pixels::Covered)
        : PixelGrid(painter, area, area, pixels)
    {
    }

    // The device pixels of the area, of the kind asked for.
    QRect device() const { return pixels; }
    int band() const { return bandWidth; }
    // Device pixels to one logical pixel.
    qreal scale() const { return deviceScale; }

    // Design columns and rows: 0 is the first, -1 the last, -2 the one before.
    QRect span(int leftColumn, int topRow, int rightColumn, int bottomRow) const;
    // A rectangle in device pixels, in the painter's logical coordinates.
    QRectF logical(const QRectF &deviceRect) const;
    void fill(QPainter &painter, const QRect &deviceRect, const QColor &color) const;
    // Limits what the painter paints from now on to a rectangle of device pixels.
    void clip(QPainter &painter, const QRect &deviceRect) const;
    // The outline of the rectangle whose corners are these columns and rows.
    void fillOutline(QPainter &painter, int left, int top, int right, int bottom,
                     const QColor &color) const;

private:
    int bandStart(int index, int first, int end) const;

    QRect pixels;
    QRect bounded;
    int bandWidth = 1;
    qreal deviceScale = 1;
    QTransform toDevice;
};
