// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the outlines in a screenshot of the window's client area taken
// elsewhere (the Windows build under Wine): builds the window here for the
// controls' places, measures what depends on fonts in the picture itself and
// prints every broken edge. Exits 0 when all are whole, 1 when one is not,
// 2 on bad arguments.
// Usage: outline_probe SCREENSHOT.png SCALE
#include "OutlineCheck.h"
#include "Unit1.h"

#include <QApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool number = false;
    const qreal scale = args.size() == 3 ? args.at(2).toDouble(&number) : 0;
    const QImage shot(args.size() == 3 ? args.at(1) : QString());
    if (!number || scale <= 0 || shot.isNull()) {
        std::fprintf(stderr, "usage: outline_probe SCREENSHOT.png SCALE\n");
        return 2;
    }
    TForm1 window;
    const outline::Report report = outline::check(shot.convertToFormat(QImage::Format_RGB32),
                                                  window, scale, {}, outline::Fonts::Other);
    std::printf("%d of %d keys and buttons and %d of %d controls broken at %g\n",
                report.brokenKeysAndButtons, report.keysAndButtons, report.broken, report.controls,
                scale);
    for (const QString &fault : report.faults)
        std::printf("  %s\n", qPrintable(fault));
    return report.faults.isEmpty() && report.keysAndButtons == 27 ? 0 : 1;
}
