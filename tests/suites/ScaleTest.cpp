// SPDX-License-Identifier: GPL-3.0-or-later
// The window at the scales of real screens, whole ones and the 125 %, 150 %
// and 175 % of most school laptops: every key, button and frame the program
// paints keeps all four outline edges, and the counters keep every digit of
// a number too wide for their frames. The window is drawn into an image of
// the scale's density, as the screen would draw it; run with
// QT_SCALE_FACTOR, the grab of the real window at that scale is checked too.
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

} // namespace

class ScaleTest : public QObject
{
    Q_OBJECT

private slots:
    void outlinesAreWhole_data();
    void outlinesAreWhole();
    void outlinesAreWholeOnScreen();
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
