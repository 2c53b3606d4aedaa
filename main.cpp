// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: its own font set-up, the application object, the
// main window (whose creation puts the first task on the board), and the
// message loop until the window closes.
#include "FontSetup.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    SetUpFonts();
    QApplication application(argc, argv);
    TForm1 form;
    form.show();
    application.exec();
    return 0;
}
