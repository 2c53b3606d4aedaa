// SPDX-License-Identifier: GPL-3.0-or-later
#include "FramePlacer.h"

#include "ScreenPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int MaxCorrections = 5;

} // namespace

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
    const QRect frame = window.frameGeometry();
    const bool changed =
        frame.size() != placedFrame || centreOver != placedOver || available != placedAvailable;
    if (changed) {
        placedFrame = frame.size();
        placedOver = centreOver;
        placedAvailable = available;
        corrections = 0;
        settled = false;
    } else if (settled) {
        return;
    }
    const QPoint position = FramePosition(frame.size(), centreOver, available);
    const QWindow *handle = window.windowHandle();
    if (frame.topLeft() == position) {
        // Seen on screen where it belongs: from now on only a new frame size
        // or screen moves it, not a drag.
        settled = handle && handle->isExposed();
        return;
    }
    // While the window is being framed, a move can still land where the
    // toolkit's old idea of the frame put it; it is made again, a few times
    // at most, so a window manager that insists on its own place wins.
    if (!changed && ++corrections > MaxCorrections) {
        settled = true;
        return;
    }
    // A top-level widget's position is its frame's top-left corner.
    window.move(position);
}
