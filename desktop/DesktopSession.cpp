// SPDX-License-Identifier: GPL-3.0-or-later
// The platform choice for a Wayland session with Xwayland, and the glue that
// hands it to Qt through QT_QPA_PLATFORM.
#include "DesktopSession.h"

#include <QtGlobal>

QByteArray PreferredPlatform(const SessionEnvironment &environment)
{
    // Qt itself treats an empty QT_QPA_PLATFORM as unset.
    if (!environment.qtPlatform.isEmpty() || environment.x11Display.isEmpty())
        return {};
    const bool wayland =
        environment.sessionType == "wayland" || !environment.waylandDisplay.isEmpty();
    // Should DISPLAY name a server that is gone, Qt goes on to the native
    // platform instead of giving up.
    return wayland ? QByteArrayLiteral("xcb;wayland") : QByteArray();
}

void PreferXwaylandInWaylandSession()
{
    const QByteArray platform =
        PreferredPlatform({qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"),
                           qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")});
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}
