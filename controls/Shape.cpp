// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shape.h"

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
    painter.setPen(outline);
    painter.setBrush(fill);
    const QRect outlineRect = rect().adjusted(0, 0, -1, -1);
    painter.setRenderHint(QPainter::Antialiasing);
    // Corners a quarter of the shorter side across, as a rounded frame is usually drawn.
    const qreal radius = std::min(width(), height()) / 8.0;
    painter.drawRoundedRect(QRectF(outlineRect).translated(0.5, 0.5), radius, radius);
}
