// SPDX-License-Identifier: GPL-3.0-or-later
// Opens a modal box over the whole program. On a desktop the caller waits
// in the box's own message loop until it is answered; a browser page cannot
// wait inside a handler, so there the box is shown modal and the call
// returns at once, the program going on in the page's one loop, and the box
// stays on top like the window it blocks. Either way
// nothing but the box takes input until it is closed, and a box made with
// Qt::WA_DeleteOnClose is gone once it is answered.
#pragma once

class QDialog;

void OpenModalBox(QDialog &box);
