// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalBox.h"

#include <QDialog>

// Runs the box modally, blocking until answered except under WebAssembly.
void OpenModalBox(QDialog &box)
{
#ifdef Q_OS_WASM
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
#else
    box.exec();
#endif
}
