// SPDX-License-Identifier: GPL-3.0-or-later
// Where a frame goes: centred on the screen's free part or over the main
// window, kept on screen, and, when too large, with its top-left corner (and
// so its title bar) on screen.
#include "ScreenPlacement.h"

#include <QTest>

class ScreenPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void framePosition_data();
    void framePosition();
};

void ScreenPlacementTest::framePosition_data()
{
    QTest::addColumn<QSize>("frame");
    // The area the frame is centred in: the free screen itself for the main window, or the
    // window's rectangle for a box shown over it.
    QTest::addColumn<QRect>("over");
    // The area that limits the result. Its origin need not be 0,0, so expected positions are in
    // desktop coordinates and can be negative.
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("position");

    const QRect large(0, 0, 1280, 1024);
    const QSize window(707, 380); // 705x359 in openbox's frame
    // clang-format off
    QTest::newRow("fits: centred") << window << large << large << QPoint(286, 322);
    QTest::newRow("no frame: centred") << QSize(705, 359) << large << large << QPoint(287, 332);
    // An odd gap is halved downwards: 1024 - 381 = 643 gives 321 above and 322 below.
    QTest::newRow("odd pixel left over goes right and down") << QSize(707, 381) << large << large << QPoint(286, 321);
    QTest::newRow("exactly as large as the screen") << QSize(640, 480) << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480) << QPoint(0, 0);
    QTest::newRow("too wide: left edge, centred down") << window << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480) << QPoint(0, 50);
    QTest::newRow("too tall: top edge, centred across") << QSize(300, 600) << QRect(0, 0, 800, 500) << QRect(0, 0, 800, 500) << QPoint(250, 0);
    QTest::newRow("too large both ways, scale 3") << QSize(707, 366) << QRect(0, 0, 427, 341) << QRect(0, 0, 427, 341) << QPoint(0, 0);
    QTest::newRow("panel on top") << window << QRect(0, 30, 1280, 994) << QRect(0, 30, 1280, 994) << QPoint(286, 337);
    QTest::newRow("dock on the left") << window << QRect(64, 0, 1216, 1024) << QRect(64, 0, 1216, 1024) << QPoint(318, 322);
    // Centring gives 64 + (576 - 707) / 2, left of the dock's edge, so x is held at 64, not at 0.
    QTest::newRow("too wide beside a dock: the dock's edge") << window << QRect(64, 0, 576, 480) << QRect(64, 0, 576, 480) << QPoint(64, 50);
    QTest::newRow("second screen on the right") << window << QRect(1280, 0, 1024, 768) << QRect(1280, 0, 1024, 768) << QPoint(1438, 194);
    // Half of the gap of 317 is cut to 158 before the origin is added: -1024 + 158 = -866.
    // Truncating the finished sum of -865.5 would give -865.
    QTest::newRow("screen left of the primary") << window << QRect(-1024, 0, 1024, 768) << QRect(-1024, 0, 1024, 768) << QPoint(-866, 194);
    QTest::newRow("box over the window") << QSize(187, 93) << QRect(286, 322, 707, 380) << large << QPoint(546, 465);
    QTest::newRow("box over a window off the left edge") << QSize(187, 93) << QRect(-600, 322, 707, 380) << large << QPoint(0, 465);
    // Centring gives 1360,1043; the far edges then pull it back to 1280 - 187 = 1093 and 1024 - 93
    // = 931.
    QTest::newRow("box over a window off the bottom right") << QSize(187, 93) << QRect(1100, 900, 707, 380) << large << QPoint(1093, 931);
    // Larger than the window yet smaller than the screen, so the negative offset stands: 500 - 50
    // = 450, 400 - 50 = 350.
    QTest::newRow("box larger than the window") << QSize(400, 200) << QRect(500, 400, 300, 100) << large << QPoint(450, 350);
    QTest::newRow("box larger than the window in a corner") << QSize(400, 200) << QRect(0, 0, 300, 100) << large << QPoint(0, 0);
    // clang-format on
}

void ScreenPlacementTest::framePosition()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, over);
    QFETCH(QRect, available);
    QFETCH(QPoint, position);
    QCOMPARE(FramePosition(frame, over, available), position);
}

// Sizes, rectangles and points need no application object or display.
QTEST_APPLESS_MAIN(ScreenPlacementTest)
#include "ScreenPlacementTest.moc"
