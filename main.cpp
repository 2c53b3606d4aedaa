// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: the choice of Qt's platform and the program's own
// font set-up, the application object, the main window (whose creation puts
// the first task on the board), and the message loop until the window closes.
#include "DesktopSession.h"
#include "FontSetup.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    PreferXwaylandInWaylandSession();
    SetUpFonts();
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tamvira.tamvira"));
    TForm1 form;
    form.show();
    application.exec();
    return 0;
}
