// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeedButton.h"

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
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    if (isDown()) {
        painter.fillRect(rect(), PressedFace);
    } else {
        QLinearGradient face(0, 0, 0, height());
        face.setColorAt(0, FaceTop);
        face.setColorAt(1, FaceBottom);
        painter.fillRect(rect(), face);
    }
    painter.setPen(Border);
    painter.drawRect(frame);
    if (!isDown()) {
        painter.setPen(Highlight);
        painter.drawLine(1, 1, width() - 2, 1);
        painter.drawLine(1, 1, 1, height() - 2);
    }
    painter.setPen(palette().color(QPalette::ButtonText));
    // A pressed key's text moves with it, as on a real key.
    const QRect textArea = isDown() ? rect().translated(1, 1) : rect();
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextSingleLine, text());
}
