// SPDX-License-Identifier: GPL-3.0-or-later
#include "FramePlacer.h"

#include "ScreenPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

FramePlacer::FramePlacer(QWidget &window) : QObject(&window), window(window)
{
    window.installEventFilter(this);
    place();
}

FramePlacer::FramePlacer(QWidget &window, const QWidget &over)
    : window(window), over(over.frameGeometry())
{
    window.installEventFilter(this);
    place();
}

bool FramePlacer::eventFilter(QObject *watched, QEvent *event)
{
    // A window manager frames a window before it maps it, but the window
    // need not move when framed: its first expose is when the frame is
    // surely known.
    if (watched == window.windowHandle() && event->type() == QEvent::Expose)
        place();
    if (watched == &window) {
        switch (event->type()) {
        case QEvent::Show:
            if (QWindow *handle = window.windowHandle())
                handle->installEventFilter(this);
            place();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            place();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void FramePlacer::place()
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect centreOver = over.isValid() ? over : available;
    const QSize frame = window.frameGeometry().size();
    if (frame == placedFrame && centreOver == placedOver && available == placedAvailable)
        return;
    placedFrame = frame;
    placedOver = centreOver;
    placedAvailable = available;
    // A top-level widget's position is its frame's top-left corner.
    window.move(FramePosition(frame, centreOver, available));
}
