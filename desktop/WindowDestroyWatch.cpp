// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowDestroyWatch.h"

#include <QCoreApplication>
#include <QWidget>

#ifdef TAMVIRA_XCB
#include <xcb/xcb.h>
#endif

// Closes the window when an X DestroyNotify names it. The constructor registers this filter and
// the destructor removes it, so the application object must exist at both times. Parented to the
// window, the watch goes with it at the latest.
WindowDestroyWatch::WindowDestroyWatch(QWidget &window) : QObject(&window), window(window)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowDestroyWatch::~WindowDestroyWatch()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowDestroyWatch::nativeEventFilter(const QByteArray &eventType, void *message,
                                           NativeEventResult *)
{
#ifdef TAMVIRA_XCB
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only says the event was sent by another client.
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
        return false;
    const auto *notify = static_cast<const xcb_destroy_notify_event_t *>(message);
    // internalWinId() gives 0 while no native window exists; winId() would create one just to
    // answer.
    if (window.internalWinId() != 0 && notify->window == window.internalWinId())
        window.close();
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    // Returning false leaves the event to Qt, even after close().
    return false;
}
