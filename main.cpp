// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: the choice of Qt's platform and the program's own
// font set-up, the application object (and, in the web build, its part in
// the page), the main window (whose creation puts the first task on the
// board), and the message loop until the window closes.
#include "BrowserPage.h"
#include "DesktopSession.h"
#include "FontSetup.h"
#include "Unit1.h"

#include <QApplication>
#include <QFont>

int main(int argc, char *argv[])
{
    ChooseQtPlatform();
    SetUpFonts();
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 always scales by the screen's DPI, at its exact factor; Qt 5.15
    // (the 32-bit Windows build) does so only when asked, and by default
    // rounds 150 % to 200 %.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#endif
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tamvira.tamvira"));
    SetUpBrowserPage();
    TForm1 form;
#if defined(Q_OS_WIN) &&                                                                           \
    (QT_VERSION < QT_VERSION_CHECK(6, 0, 0) || QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))
    // With GDI's font database (Qt 5, and Qt 6.8 as ChooseQtPlatform() asks)
    // Qt draws through DirectWrite only on a scaled screen or in a font that
    // prefers vertical hinting; at 100 % it would keep GDI, and the GDI
    // engines of Qt 5 and of Qt 6.8 cut each glyph to the box
    // GetGlyphOutline reports, which Wine puts a pixel right of the ink in
    // the fallback font of the Cyrillic titles. Every control takes this
    // from the window; without DirectWrite (no dwrite.dll) Qt stays with GDI.
    QFont windowFont = form.font();
    windowFont.setHintingPreference(QFont::PreferVerticalHinting);
    form.setFont(windowFont);
#endif
    // Shown at its own size: show() would make it fill the screen where the
    // platform asks for that (a browser page).
    form.setVisible(true);
    application.exec();
    return 0;
}
