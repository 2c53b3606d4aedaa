// SPDX-License-Identifier: GPL-3.0-or-later
// The board picture as PictureBox draws it, against drawing the whole
// picture smoothly scaled into the box through the exposed region: the same
// pixels for every exposure, for pictures of single and double density, on a
// screen of either density (run once more with QT_SCALE_FACTOR=2).
#include "BoardPicture.h"
#include "PictureBox.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

namespace {

const QSize BoxSize(544, 250);
const QColor Untouched(255, 0, 255);

QImage picture(const QString &kind, int density)
{
    // The board as the window gets it, over the program's read-only pixels.
    if (kind == "board")
        return BoardPicture(density == 2);
    // Noise: any shift, filtering or seam between rectangles shows.
    QImage image(BoxSize * density, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xff000000 | random.bounded(0x1000000));
    image.setDevicePixelRatio(density);
    return image;
}

QImage canvas(qreal ratio)
{
    QImage image(BoxSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Untouched);
    return image;
}

} // namespace

class PictureBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsAsTheSmoothWholePicture_data();
    void drawsAsTheSmoothWholePicture();
};

void PictureBoxTest::drawsAsTheSmoothWholePicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("density");
    QTest::addColumn<QRegion>("exposed");

    const QRegion whole(QRect(QPoint(), BoxSize));
    // The keypad frames and counters overlap the picture's right and bottom.
    const QRegion cut =
        whole.subtracted(QRect(400, 60, 144, 190)).subtracted(QRect(0, 230, 90, 20));
    QRegion slivers;
    for (int x = 3; x < BoxSize.width(); x += 37)
        slivers += QRect(x, x % 11, 1, 50 + x % 97);
    slivers += QRect(543, 249, 1, 1);

    for (const QString kind : {"board", "noise"})
        for (const int density : {1, 2}) {
            QTest::addRow("%s %dx whole", qPrintable(kind), density) << kind << density << whole;
            QTest::addRow("%s %dx cut", qPrintable(kind), density) << kind << density << cut;
            QTest::addRow("%s %dx slivers", qPrintable(kind), density)
                << kind << density << slivers;
        }
}

void PictureBoxTest::drawsAsTheSmoothWholePicture()
{
    QFETCH(QString, kind);
    QFETCH(int, density);
    QFETCH(QRegion, exposed);
    const QImage image = picture(kind, density);
    QVERIFY(!image.isNull());
    QCOMPARE(image.deviceIndependentSize(), QSizeF(BoxSize));

    PictureBox box;
    box.setImage(image);
    QCOMPARE(box.size(), BoxSize);
    const qreal ratio = box.devicePixelRatioF();

    QImage expected = canvas(ratio);
    {
        QPainter painter(&expected);
        painter.setClipRegion(exposed);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(box.rect(), image);
    }
    QImage actual = canvas(ratio);
    // render() puts the region's bounding box at the offset.
    box.render(&actual, exposed.boundingRect().topLeft(), exposed, {});

    QCOMPARE(actual.size(), expected.size());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QString("differs at %1,%2: %3 instead of %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(actual.pixel(x, y), 8, 16)
                                     .arg(expected.pixel(x, y), 8, 16)));
    // The exposure was drawn and nothing beside it.
    QVERIFY(actual.pixel(0, 0) != Untouched.rgb() || !exposed.contains(QPoint(0, 0)));
}

QTEST_MAIN(PictureBoxTest)
#include "PictureBoxTest.moc"
