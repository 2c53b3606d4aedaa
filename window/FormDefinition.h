// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls as data: every control's name, kind, parent,
// place, size, text, font and look, in creation order, the way a form file
// describes a window. BuildForm turns the tables into widgets inside a window;
// the window then finds its controls by name and binds its handlers.
#pragma once

class QWidget;

// Creates every control of the main window inside `form`. Later controls lie
// above earlier ones, so the picture is beneath everything and each counter's
// number lies over its frame.
void BuildForm(QWidget *form);
