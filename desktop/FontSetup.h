// SPDX-License-Identifier: GPL-3.0-or-later
// Fontconfig set up by the program before the application object: a small
// configuration built in memory (the regular faces of Liberation Serif and
// Liberation Sans, the only fonts the window uses, the system's font
// caches, the machine's rendering settings and the user's and the machine's
// own additions) instead of the whole system configuration, whose dozens of
// rule files take most of a start's text cost. Where the user points
// fontconfig at a file of their own, where the Liberation fonts are missing,
// or where the program is built without fontconfig, nothing changes.
#pragma once

#include <string>

// The configuration text for this machine, or an empty string where the
// system configuration is to be used as it is.
std::string OwnFontConfiguration();

// Makes the own configuration current for the process; call before the
// application object exists. True when it did.
bool SetUpFonts();
