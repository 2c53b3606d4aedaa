// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserPage.h"

#include <QtGlobal>

#ifdef Q_OS_WASM

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QMetaObject>

#include <emscripten.h>

void SetUpBrowserPage()
{
    for (const char *face : {":/page-fonts/LiberationSerif-Regular.ttf",
                             ":/page-fonts/LiberationSans-Regular.ttf"}) {
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(face)) < 0)
            qWarning("tamvira: the font %s cannot be used", face);
    }
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    // The page's loop never returns to main(): the runtime is ended here,
    // once the close that emptied the screen has been handled.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, [] {
        QMetaObject::invokeMethod(qApp, [] { emscripten_force_exit(0); }, Qt::QueuedConnection);
    });
}

#else

void SetUpBrowserPage() {}

#endif
