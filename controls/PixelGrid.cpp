// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelGrid.h"

#include <QPainter>

#include <cmath>

namespace {

// The device pixels of an area that a widget both fills and may paint: the
// painter fills pixels whose centres lie inside, the widget's clip rounds its
// edges to the nearest pixel, so an edge on a pixel's middle is rounded
// inwards.
int leadingEdge(qreal edge) { return int(std::floor(edge + 0.5)); }
int trailingEdge(qreal edge) { return int(std::ceil(edge - 0.5)); }

QRect coveredPixels(const QTransform &toDevice, const QRect &area)
{
    const QRectF mapped = toDevice.mapRect(QRectF(area));
    const QPoint topLeft(leadingEdge(mapped.left()), leadingEdge(mapped.top()));
    const QPoint end(trailingEdge(mapped.right()), trailingEdge(mapped.bottom()));
    return QRect(topLeft, end - QPoint(1, 1));
}

// The device pixels where a click lands in an area. The window system
// reports a click by the device pixel under the pointer, which Qt takes as
// the logical point of that pixel's top-left corner. Qt 6.4 rounds that
// point to whole logical pixels and gives the press to the widget whose
// rectangle holds the rounded point; Qt 6.8 takes the point as it is and
// holds it inside from the rectangle's left and top edges up to its last
// whole column and row, not beyond them. A pixel takes the click on both
// when its corner lies between the first and the last whole logical column
// and row. (A rounding error in a scaled edge does not move a pixel.)
QRect clickablePixels(const QTransform &toDevice, const QRect &area)
{
    constexpr qreal Slack = 1e-6;
    const QRectF mapped = toDevice.mapRect(QRectF(area).adjusted(0, 0, -1, -1));
    const QPoint topLeft(int(std::ceil(mapped.left() - Slack)),
                         int(std::ceil(mapped.top() - Slack)));
    const QPoint bottomRight(int(std::floor(mapped.right() + Slack)),
                             int(std::floor(mapped.bottom() + Slack)));
    return QRect(topLeft, bottomRight);
}

} // namespace

PixelGrid::PixelGrid(const QPainter &painter, const QRect &area, const QRect &bounds, Pixels which)
    : toDevice(painter.deviceTransform())
{
    const auto devicePixels = which == Pixels::Clickable ? clickablePixels : coveredPixels;
    pixels = devicePixels(toDevice, area);
    bounded = devicePixels(toDevice, bounds);
    deviceScale = std::hypot(toDevice.m11(), toDevice.m12());
    bandWidth = std::max(1, int(std::lround(deviceScale)));
}

// A band centred on the design line: the line of column k lies k bands in
// from the first pixel, that of column -k k bands in from the end.
int PixelGrid::bandStart(int index, int first, int end) const
{
    const int line = index >= 0 ? first + index * bandWidth : end + index * bandWidth;
    return line - bandWidth / 2;
}

QRect PixelGrid::span(int leftColumn, int topRow, int rightColumn, int bottomRow) const
{
    const int x0 = pixels.left();
    const int x1 = pixels.right() + 1;
    const int y0 = pixels.top();
    const int y1 = pixels.bottom() + 1;
    const QPoint topLeft(bandStart(leftColumn, x0, x1), bandStart(topRow, y0, y1));
    const QPoint bottomRight(bandStart(rightColumn, x0, x1) + bandWidth - 1,
                             bandStart(bottomRow, y0, y1) + bandWidth - 1);
    return QRect(topLeft, bottomRight) & bounded;
}

QRectF PixelGrid::logical(const QRectF &deviceRect) const
{
    return toDevice.inverted().mapRect(deviceRect);
}

void PixelGrid::fill(QPainter &painter, const QRect &deviceRect, const QColor &color) const
{
    if (deviceRect.isEmpty())
        return;
    painter.save();
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    painter.fillRect(deviceRect, color);
    painter.restore();
}

void PixelGrid::clip(QPainter &painter, const QRect &deviceRect) const
{
    const QTransform world = painter.worldTransform();
    painter.setWorldTransform(toDevice.inverted() * world);
    painter.setClipRect(deviceRect);
    painter.setWorldTransform(world);
}

void PixelGrid::fillOutline(QPainter &painter, int left, int top, int right, int bottom,
                            const QColor &color) const
{
    for (const QRect &edge : {span(left, top, right, top), span(left, bottom, right, bottom),
                              span(left, top, left, bottom), span(right, top, right, bottom)})
        fill(painter, edge, color);
}
