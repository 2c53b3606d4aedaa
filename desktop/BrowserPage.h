// SPDX-License-Identifier: GPL-3.0-or-later
// The program's part in the web page, set up once the application object
// exists: the regular Liberation Serif and Sans that the program carries
// are registered under their own names, so the design fonts find their
// twins as on Linux; the application font, which message boxes speak in,
// becomes Liberation Sans at 9 points, what a Linux desktop's generic sans
// resolves to; and when the last window closes the program ends, which the
// page sees and says. Outside the web build it does nothing.
#pragma once

void SetUpBrowserPage();
