// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureBox.h"

#include <QPaintEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::setImage(const QImage &image)
{
    picture = image;
    if (!picture.isNull())
        resize(picture.deviceIndependentSize().toSize());
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (picture.isNull()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    const qreal ratio = picture.devicePixelRatio();
    if (picture.deviceIndependentSize() == QSizeF(size()) && ratio == devicePixelRatioF()) {
        // One picture pixel to one screen pixel: copy what is exposed, a
        // rectangle at a time. Clipped to that one rectangle, the copy is a
        // plain blit; through the whole region, which the keypad frames cut,
        // Qt would blend it span by span on its pool threads.
        for (const QRect &exposed : event->region()) {
            painter.setClipRect(exposed);
            painter.drawImage(
                exposed, picture,
                QRectF(QPointF(exposed.topLeft()) * ratio, QSizeF(exposed.size()) * ratio));
        }
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture);
}
