// SPDX-License-Identifier: GPL-3.0-or-later
#include "FramePlacer.h"

#include "ScreenPlacement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#ifdef TAMVIRA_XCB
#include <xcb/xcb.h>
#endif

namespace {

constexpr int MaxCorrections = 5;

// The widget's idea of its frame is renewed only when it moves or is
// resized; the native window's is read afresh from the window manager.
QRect currentFrame(const QWidget &widget)
{
    const QWindow *handle = widget.windowHandle();
    return handle ? handle->frameGeometry() : widget.frameGeometry();
}

} // namespace

FramePlacer::FramePlacer(QWidget &window) : QObject(&window), window(window)
{
    window.installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    place();
}

FramePlacer::FramePlacer(QWidget &window, const QWidget &over)
    : QObject(&window), window(window), over(currentFrame(over))
{
    window.installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    place();
}

FramePlacer::~FramePlacer()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool FramePlacer::nativeEventFilter(const QByteArray &eventType, void *message, NativeEventResult *)
{
#ifdef TAMVIRA_XCB
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
    // The toolkit reads the new extents only after it has seen this event,
    // so the frame is measured once the event has been handled.
    if (window.internalWinId() != 0 && notify->window == window.internalWinId())
        QMetaObject::invokeMethod(this, &FramePlacer::place, Qt::QueuedConnection);
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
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
    const QRect frame = currentFrame(window);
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
    QWindow *handle = window.windowHandle();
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
#ifdef Q_OS_WASM
    // A browser page's windows are framed by Qt itself, whose frame margins
    // are known at once, but which takes a frame position for the client's.
    if (handle) {
        handle->setPosition(position + (handle->geometry().topLeft() - frame.topLeft()));
        return;
    }
#endif
    // Asked for by its frame, the window manager puts the frame's corner
    // there itself (north-west gravity), whatever extents it has announced.
    if (handle)
        handle->setFramePosition(position);
    else
        window.move(position);
}
