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

} // namespace

PixelGrid::PixelGrid(const QPainter &painter, const QRect &area, const QRect &bounds)
    : toDevice(painter.deviceTransform())
{
    pixels = coveredPixels(toDevice, area);
    clip = coveredPixels(toDevice, bounds);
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
    return QRect(topLeft, bottomRight) & clip;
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

void PixelGrid::fillOutline(QPainter &painter, int left, int top, int right, int bottom,
                            const QColor &color) const
{
    for (const QRect &edge : {span(left, top, right, top), span(left, bottom, right, bottom),
                              span(left, top, left, bottom), span(right, top, right, bottom)})
        fill(painter, edge, color);
}
