// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for any Qt Widgets program: an empty window of the main window's
// size and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(705, 359);
    window.show();
    return application.exec();
}
