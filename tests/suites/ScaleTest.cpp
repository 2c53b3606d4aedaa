// SPDX-License-Identifier: GPL-3.0-or-later
// The window at the scales of real screens, whole ones and the 125 %, 150 %
// and 175 % of most school laptops: every key, button and frame the program
// paints keeps all four outline edges, a click on any pixel of a key's
// outline types that key, and the counters keep every digit of a number too
// wide for their frames. The window is drawn into an image of the scale's
// density, as the screen would draw it; run with QT_SCALE_FACTOR, the grab
// of the real window at that scale is checked too.
#include "OutlineCheck.h"
#include "WindowDriver.h"

#include <QTest>

#include <cmath>

namespace {

QImage drawnAt(QWidget &window, qreal scale)
{
    QImage image(
        QSize(int(std::lround(window.width() * scale)), int(std::lround(window.height() * scale))),
        QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    window.render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

QString summary(const outline::Report &report)
{
    return QStringLiteral("%1 of %2 keys and buttons and %3 of %4 controls broken:\n  %5")
        .arg(report.brokenKeysAndButtons)
        .arg(report.keysAndButtons)
        .arg(report.broken)
        .arg(report.controls)
        .arg(report.faults.join(QStringLiteral("\n  ")));
}

// The ink of a counter's number: dark pixels of its frame's area, and the
// groups of ink columns with blank columns between them, one per digit.
struct Ink
{
    QRect box;
    int groups = 0;
};

Ink inkIn(const QImage &image, const QRect &area)
{
    Ink ink;
    bool inGroup = false;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool column = false;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 100) {
                column = true;
                ink.box |= QRect(x, y, 1, 1);
            }
        }
        ink.groups += column && !inGroup;
        inGroup = column;
    }
    return ink;
}

// The device pixels a control paints in a picture of the window, as their
// bounding box: those near its place that change when it is hidden.
QRect paintedBy(QWidget &window, QWidget &control, qreal scale, const QImage &drawn)
{
    control.hide();
    const QImage without = drawnAt(window, scale);
    control.show();
    const int margin = int(std::ceil(2 * scale));
    const QRect near =
        outline::devicePixels(QRectF(QRect(control.mapTo(&window, QPoint()), control.size())),
                              scale, {})
            .adjusted(-margin, -margin, margin, margin) &
        drawn.rect();
    QRect painted;
    for (int y = near.top(); y <= near.bottom(); ++y) {
        for (int x = near.left(); x <= near.right(); ++x) {
            if (drawn.pixel(x, y) != without.pixel(x, y))
                painted |= QRect(x, y, 1, 1);
        }
    }
    return painted;
}

// A press and release of the left button on a device pixel of the window at
// a scale, handed to Qt as X and Windows hand it over: the pixel's number,
// which Qt divides by the scale into a logical point, fractional on a
// fractional scale. Each click has a time of its own, well apart, so no two
// make a double click.
void clickAt(QWidget &window, QPoint pixel, qreal scale)
{
    const QPointF point = QPointF(pixel) / scale;
    static int time = 0;
    time += 10 * QApplication::doubleClickInterval();
    QWindow *handle = window.windowHandle();
    const QPointF global = handle->mapToGlobal(point);
    qt_handleMouseEvent(handle, point, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, {}, time);
    qt_handleMouseEvent(handle, point, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, {}, time + 1);
}

} // namespace

class ScaleTest : public QObject
{
    Q_OBJECT

private slots:
    void outlinesAreWhole_data();
    void outlinesAreWhole();
    void outlinesAreWholeOnScreen();
    void keyEdgesTakeClicks_data();
    void keyEdgesTakeClicks();
    void countersFitTheirFrames_data();
    void countersFitTheirFrames();
    void counterFitsAfterAThousandTasks();
};

void ScaleTest::outlinesAreWhole_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("pressed");
    for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        QTest::addRow("%g", scale) << scale << false;
        QTest::addRow("%g, a key held down", scale) << scale << true;
    }
}

void ScaleTest::outlinesAreWhole()
{
    QFETCH(qreal, scale);
    QFETCH(bool, pressed);
    const WindowDriver window{Task{12, 13, 11, 14}};
    window.press("n1 n3 d2");
    if (pressed)
        window->findChild<QAbstractButton *>("SpeedButton45")->setDown(true);
    const outline::Report report = outline::check(drawnAt(*window, scale), *window, scale);
    QVERIFY2(report.keysAndButtons == 27, qPrintable(summary(report)));
    QVERIFY2(report.faults.isEmpty(), qPrintable(summary(report)));
}

void ScaleTest::outlinesAreWholeOnScreen()
{
    const WindowDriver window{Task{2, 3, 3, 4}};
    const QImage shot = window->grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    if (scale == 1.0 && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        QSKIP("run with QT_SCALE_FACTOR to check the screen's own drawing");
    QImage plain = shot;
    plain.setDevicePixelRatio(1);
    const outline::Report report = outline::check(plain, *window, scale);
    QVERIFY2(report.faults.isEmpty(), qPrintable(summary(report)));
    // The image the other cases draw is the one the screen shows.
    QCOMPARE(drawnAt(*window, scale).convertToFormat(QImage::Format_RGB32),
             plain.convertToFormat(QImage::Format_RGB32));
}

void ScaleTest::keyEdgesTakeClicks_data()
{
    QTest::addColumn<qreal>("scale");
    for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0})
        QTest::addRow("%g", scale) << scale;
}

// Each digit key, clicked on the outermost pixel it paints on each side (in
// the middle of the side), types its digit after a 1 already there.
void ScaleTest::keyEdgesTakeClicks()
{
    QFETCH(qreal, scale);
    const WindowDriver window{Task{2, 3, 3, 4}};
    const QImage drawn = drawnAt(*window, scale);
    QStringList lost;
    int clicks = 0;
    for (const TEntryKind kind : {ekCh, ekZn}) {
        const char half = kind == ekCh ? 'n' : 'd';
        const char *answer = kind == ekCh ? "Lbl_ch3" : "Lbl_zn3";
        for (int digit = 0; digit <= 9; ++digit) {
            auto *key = window->findChild<QAbstractButton *>(
                (kind == ekCh ? NumeratorDigits : DenominatorDigits)[digit]);
            const QRect painted = paintedBy(*window, *key, scale, drawn);
            QVERIFY2(!painted.isEmpty(), qPrintable(key->text()));
            const QPoint middle = painted.center();
            const QList<std::pair<const char *, QPoint>> edges{
                {"left", {painted.left(), middle.y()}},
                {"right", {painted.right(), middle.y()}},
                {"top", {middle.x(), painted.top()}},
                {"bottom", {middle.x(), painted.bottom()}}};
            for (const auto &[side, pixel] : edges) {
                window.press(QStringLiteral("%1C %1").arg(half) + '1');
                clickAt(*window, pixel, scale);
                ++clicks;
                const QString typed = window.text(answer);
                if (typed != QStringLiteral("1%1").arg(digit)) {
                    lost << QStringLiteral("%1 of '%2' (device pixel %3,%4, logical %5,%6): "
                                           "the answer reads '%7'")
                                .arg(side, key->accessibleName())
                                .arg(pixel.x())
                                .arg(pixel.y())
                                .arg(pixel.x() / scale)
                                .arg(pixel.y() / scale)
                                .arg(typed);
                }
            }
        }
    }
    QVERIFY2(lost.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 clicks on a key's edge lost:\n  %3")
                            .arg(lost.size())
                            .arg(clicks)
                            .arg(lost.join(QStringLiteral("\n  ")))));
}

void ScaleTest::countersFitTheirFrames_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("count");
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        for (const int count :
             {0, 7, 10, 99, 100, 999, 1000, 1501, 9999, 10000, 54321, 99999, 100000})
            QTest::addRow("%d at %g", count, scale) << scale << count;
    }
}

void ScaleTest::countersFitTheirFrames()
{
    QFETCH(qreal, scale);
    QFETCH(int, count);
    const WindowDriver window{Task{2, 3, 3, 4}};
    for (const char *name : {"Lbl_zad", "Lbl_osh"})
        window.label(name)->setText(QString::number(count));
    const QImage image = drawnAt(*window, scale);
    const QString digits = QString::number(count);
    for (const auto &[counter, frame] :
         {std::pair{"Lbl_zad", "Shape6"}, std::pair{"Lbl_osh", "Shape4"}}) {
        const Shape *shape = window.shape(frame);
        const QRect area = outline::devicePixels(
            QRectF(QRect(shape->mapTo(&*window, QPoint()), shape->size())), scale, {});
        const Ink ink = inkIn(image, area);
        const QString seen =
            QStringLiteral("%1 shows %2 at %3: ink %4,%5 %6x%7 in %8,%9 %10x%11, %12 digits")
                .arg(counter, digits)
                .arg(scale)
                .arg(ink.box.x())
                .arg(ink.box.y())
                .arg(ink.box.width())
                .arg(ink.box.height())
                .arg(area.x())
                .arg(area.y())
                .arg(area.width())
                .arg(area.height())
                .arg(ink.groups);
        QVERIFY2(ink.groups == digits.size(), qPrintable(seen));
        // Clear of the frame's outline by a few pixels on every side.
        const int room = int(std::floor(3 * scale));
        QVERIFY2(ink.box.left() - area.left() >= room && area.right() - ink.box.right() >= room &&
                     ink.box.top() - area.top() >= room && area.bottom() - ink.box.bottom() >= room,
                 qPrintable(seen));
        // Centred as a short number is.
        const int leftGap = ink.box.left() - area.left();
        const int rightGap = area.right() - ink.box.right();
        QVERIFY2(std::abs(leftGap - rightGap) <= int(std::ceil(2 * scale)), qPrintable(seen));
    }
}

void ScaleTest::counterFitsAfterAThousandTasks()
{
    const WindowDriver window{Task{2, 3, 3, 4}};
    for (int task = 1; task < 1501; ++task)
        window->controls().Btn_dal->click();
    QCOMPARE(window.text("Lbl_zad"), QStringLiteral("1501"));
    const QImage image = drawnAt(*window, 1.0);
    const Shape *shape = window.shape("Shape6");
    const Ink ink = inkIn(image, QRect(shape->mapTo(&*window, QPoint()), shape->size()));
    QCOMPARE(ink.groups, 4);
}

QTEST_MAIN(ScaleTest)
#include "ScaleTest.moc"
