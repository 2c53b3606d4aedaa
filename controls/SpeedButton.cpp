// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeedButton.h"

#include "PixelGrid.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
const QColor FaceTop{252, 252, 252};
const QColor FaceBottom{228, 228, 228};
const QColor PressedFace{214, 220, 228};
const QColor Border{160, 160, 160};
const QColor Highlight{255, 255, 255};
} // namespace

SpeedButton::SpeedButton(QWidget *parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    setCheckable(false);
}

void SpeedButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only the pixels that press the key: Qt's own fill of the rectangle
    // would reach a pixel further at some scales.
    const PixelGrid grid(painter, rect(), PixelGrid::Pixels::Clickable);
    grid.clip(painter, grid.device());
    if (isDown()) {
        painter.fillRect(rect(), PressedFace);
    } else {
        QLinearGradient face(0, 0, 0, height());
        face.setColorAt(0, FaceTop);
        face.setColorAt(1, FaceBottom);
        painter.fillRect(rect(), face);
    }
    grid.fillOutline(painter, 0, 0, -1, -1, Border);
    if (!isDown()) {
        grid.fill(painter, grid.span(1, 1, -2, 1), Highlight);
        grid.fill(painter, grid.span(1, 1, 1, -2), Highlight);
    }
    // A long text's descenders stop at the outline, which on some scales
    // they would otherwise cross.
    grid.clip(painter, grid.span(1, 1, -2, -2));
    painter.setPen(palette().color(QPalette::ButtonText));
    // A pressed key's text moves with it, as on a real key.
    const QRect textArea = isDown() ? rect().translated(1, 1) : rect();
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextSingleLine, text());
}
