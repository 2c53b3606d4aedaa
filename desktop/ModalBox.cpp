// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalBox.h"

#include <QDialog>

void OpenModalBox(QDialog &box)
{
#ifdef Q_OS_WASM
    box.setWindowModality(Qt::ApplicationModal);
    // The program's window asks to stay on top, and in a page Qt keeps such
    // windows above all others (Qt 6.8): the box must ask too, or it opens
    // behind the window it blocks.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.show();
#else
    box.exec();
#endif
}
