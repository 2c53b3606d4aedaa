// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shape.h"

#include "PixelGrid.h"

#include <QPainter>

#include <algorithm>

Shape::Shape(QWidget *parent) : QWidget(parent) {}

void Shape::setShape(Kind kind, const QColor &newOutline, const QColor &newFill)
{
    shapeKind = kind;
    outline = newOutline;
    fill = newFill;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (shapeKind == Kind::Rectangle) {
        // Filled rather than stroked, so the outline covers whole pixels at
        // any screen density.
        painter.fillRect(rect(), outline);
        const QRect inside = rect().adjusted(1, 1, -1, -1);
        if (inside.isValid())
            painter.fillRect(inside, fill);
        return;
    }
    // The frame's line is one band of whole device pixels on the shape's
    // edge at any scale; it is stroked in the widget's own coordinates so
    // that its curves are flattened as they always were.
    const PixelGrid grid(painter, rect());
    const qreal half = grid.band() / 2.0;
    const QRectF outlineRect =
        grid.logical(QRectF(grid.device()).adjusted(half, half, -half, -half));
    // Corners a quarter of the shorter side across, as a rounded frame is usually drawn.
    const qreal radius = std::min(width(), height()) / 8.0;
    painter.setPen(QPen(outline, grid.band() / grid.scale()));
    painter.setBrush(fill);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawRoundedRect(outlineRect, radius, radius);
}
