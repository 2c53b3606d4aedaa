// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts as the window was designed: "Times New Roman", "Arial" and
// "MS Sans Serif" at a character height in pixels. Debian has metric twins of
// the first two (Liberation Serif and Liberation Sans) and nothing by the
// third's name, whose place Liberation Sans takes. Asking for the twin by its
// own name spares fontconfig an alias and fallback search for every font the
// window uses, the largest part of its start-up; where a twin is missing, the
// design name is asked for and fontconfig finds the closest font it has.
// On Windows the designed fonts are asked for by their own names.
#pragma once

#include <QFont>

QFont DesignFont(const char *family, int pixels);
