// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen of twice the density (run with QT_SCALE_FACTOR=2):
// the same layout in logical pixels, twice the device pixels, and a board
// picture and text drawn at the device resolution instead of blown up.
#include "WindowDriver.h"
#include "PictureBox.h"

#include <QTest>

namespace {

// The share of 2x2 device-pixel blocks in an area that are not one colour. A
// picture or text scaled up from single density by doubling pixels has none.
double mixedBlockShare(const QImage &image, const QRect &area)
{
    int blocks = 0;
    int mixed = 0;
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2) {
        for (int x = area.left(); x + 1 <= area.right(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            ++blocks;
            mixed += image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                     image.pixel(x + 1, y + 1) != corner;
        }
    }
    return blocks ? double(mixed) / blocks : 0.0;
}

QRect devicePixels(const QRect &logical, qreal scale)
{
    return {QPointF(logical.topLeft() * scale).toPoint(), logical.size() * scale};
}

} // namespace

class HighDensityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowHasTwiceTheDevicePixels();
    void boardAndNumbersAreDrawnAtDeviceResolution();
};

void HighDensityTest::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void HighDensityTest::windowHasTwiceTheDevicePixels()
{
    const WindowDriver window;
    QCOMPARE(window->size(), QSize(705, 359));
    const QImage shot = window->grab().toImage();
    QCOMPARE(shot.size(), QSize(1410, 718));
    const auto *picture = window->findChild<PictureBox *>("Image1");
    QCOMPARE(picture->size(), QSize(544, 250));
    QCOMPARE(picture->image().size(), QSize(1088, 500));
    QCOMPARE(picture->image().devicePixelRatio(), 2.0);
}

void HighDensityTest::boardAndNumbersAreDrawnAtDeviceResolution()
{
    const WindowDriver window;
    window.press("n1 n2 d7");
    QWidget *group = window->findChild<QWidget *>("GroupBox1");
    const QImage shot = group->grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    QCOMPARE(scale, 2.0);

    // The pupil stands left of the board, all outlines and shading.
    const QRect pupil = QRect(8, 24, 100, 250);
    QVERIFY2(mixedBlockShare(shot, devicePixels(pupil, scale)) > 0.05,
             qPrintable(QString::number(mixedBlockShare(shot, devicePixels(pupil, scale)))));
    for (const char *name : {"Lbl_ch1", "Lbl_zn1", "Lbl_ch3"}) {
        const double share =
            mixedBlockShare(shot, devicePixels(window.label(name)->geometry(), scale));
        QVERIFY2(share > 0.02, qPrintable(QString("%1: %2").arg(name).arg(share)));
    }

    // A bar is a solid line of twice the device pixels: 4 rows of black.
    const QRect bar = devicePixels(window.shape("Shape1")->geometry(), scale);
    QCOMPARE(bar.height(), 4);
    for (int y = bar.top(); y <= bar.bottom(); ++y)
        for (int x = bar.left(); x <= bar.right(); ++x)
            QVERIFY2(qGray(shot.pixel(x, y)) < 40, qPrintable(QString("%1,%2").arg(x).arg(y)));
}

QTEST_MAIN(HighDensityTest)
#include "HighDensityTest.moc"
