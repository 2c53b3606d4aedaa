// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureBox.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

// The picture's size in the widget's pixels. Qt 5.15 (the 32-bit Windows
// build) has no QImage::deviceIndependentSize.
QSizeF logicalSize(const QImage &image)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return image.deviceIndependentSize();
#else
    return QSizeF(image.size()) / image.devicePixelRatio();
#endif
}

} // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::setImage(const QImage &image)
{
    picture = image;
    if (!picture.isNull())
        resize(logicalSize(picture).toSize());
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
    if (logicalSize(picture) == QSizeF(size()) && ratio == devicePixelRatioF()) {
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
