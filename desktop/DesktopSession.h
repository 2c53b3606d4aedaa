// SPDX-License-Identifier: GPL-3.0-or-later
// Which Qt platform the program asks for. In a Wayland session that also
// offers an X server (Xwayland), the program runs as an X client: only there
// can it place its window in the middle of the screen, keep it on top and
// have the window manager's title bar with nothing but a close button. On
// Windows with Qt 6.8 or later it asks the windows platform for GDI's font
// database, which Qt up to 6.7 uses by default: Qt 6.8's default, DirectWrite's,
// knows no bitmap font such as "MS Sans Serif" nor the fonts Windows only
// substitutes, so the window's fonts would fall back to other faces. The
// choice is made from the environment before the application object exists,
// and a platform the user names always wins.
#pragma once

#include <QByteArray>

// The environment variables the choice depends on, as read; unset is empty.
struct SessionEnvironment
{
    QByteArray qtPlatform;     // QT_QPA_PLATFORM
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray x11Display;     // DISPLAY
};

// The value for QT_QPA_PLATFORM, or empty to leave Qt's own choice.
QByteArray PreferredPlatform(const SessionEnvironment &environment);

// Reads the environment and sets QT_QPA_PLATFORM where PreferredPlatform()
// says so. Call before the application object is made.
void ChooseQtPlatform();
