// SPDX-License-Identifier: GPL-3.0-or-later
// The platform choice for a Wayland session with Xwayland and for Windows,
// and the glue that hands it to Qt through QT_QPA_PLATFORM.
#include "DesktopSession.h"

#include <QtGlobal>

QByteArray PreferredPlatform(const SessionEnvironment &environment)
{
    // Qt itself treats an empty QT_QPA_PLATFORM as unset.
    if (!environment.qtPlatform.isEmpty())
        return {};
#if defined(Q_OS_WIN) && QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // GDI's font database, as DesktopSession.h says why. Wine hands a
    // Windows program the X session's variables, which say nothing here.
    return QByteArrayLiteral("windows:fontengine=gdi");
#elif defined(Q_OS_WIN)
    return {};
#else
    if (environment.x11Display.isEmpty())
        return {};
    const bool wayland =
        environment.sessionType == "wayland" || !environment.waylandDisplay.isEmpty();
    // Should DISPLAY name a server that is gone, Qt goes on to the native
    // platform instead of giving up.
    return wayland ? QByteArrayLiteral("xcb;wayland") : QByteArray();
#endif
}

void ChooseQtPlatform()
{
    const QByteArray platform =
        PreferredPlatform({qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"),
                           qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")});
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}
