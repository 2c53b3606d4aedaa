// SPDX-License-Identifier: GPL-3.0-or-later
// The board picture's decoder on good and damaged data, and the shipped
// pictures' format.
#include "JpegDecoder.h"

#include <QFile>
#include <QTest>

#include <cstdio>

#include <jpeglib.h>

namespace {

// Feeds DecodeJpeg() the real board picture and broken variants of it, then reads the shipped
// files' headers with libjpeg directly. The paths start at the source directory compiled in as a
// macro, so the tests do not depend on the working directory. An unreadable file ends the whole
// run instead of passing on empty data.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

const QString BoardPath = QStringLiteral(TAMVIRA_SOURCE_DIR "/resources/board.jpg");

} // namespace

// QTest runs the private slots; a slot ending in _data fills the table for its namesake, which
// then runs once per row.
class JpegDecoderTest : public QObject
{
    Q_OBJECT

private slots:
    void decodesTheBoard();
    void rejectsDamagedData_data();
    void rejectsDamagedData();
    void shippedPicturesAreBaselineJfif_data();
    void shippedPicturesAreBaselineJfif();
};

void JpegDecoderTest::decodesTheBoard()
{
    const JpegDecodeResult result = DecodeJpeg(readFile(BoardPath));
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(result.image.size(), QSize(544, 250));
    // The board's face is white where the numbers go; the frame is wood brown;
    // the bottom right corner, off the board, is white.
    const QColor face = result.image.pixelColor(300, 70);
    // Limits instead of exact colours, because JPEG is lossy and shifts pixel values slightly.
    QVERIFY(face.red() > 245 && face.green() > 245 && face.blue() > 245);
    const QColor frame = result.image.pixelColor(300, 6);
    QVERIFY(frame.red() > frame.blue() + 60);
    const QColor corner = result.image.pixelColor(540, 245);
    QVERIFY(corner.red() > 245 && corner.green() > 245 && corner.blue() > 245);
}

void JpegDecoderTest::rejectsDamagedData_data()
{
    const QByteArray board = readFile(BoardPath);
    QTest::addColumn<QByteArray>("data");
    // clang-format off
    QTest::newRow("truncated") << board.left(board.size() / 2);
    QTest::newRow("header only") << board.left(600);
    // The length is given because the literal contains zero bytes, where a plain C string would
    // end.
    QTest::newRow("not a JPEG") << QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 13);
    QTest::newRow("empty") << QByteArray();
    // clang-format on
    QByteArray scrambled = board;
    // Overwrites every 97th byte from offset 400 with 0xFF, the byte that introduces JPEG markers;
    // the last two bytes, where the end marker normally stands, are kept.
    for (qsizetype at = 400; at < scrambled.size() - 2; at += 97)
        scrambled[at] = char(0xFF);
    // clang-format off
    QTest::newRow("corrupted scan") << scrambled;
    // clang-format on
}

void JpegDecoderTest::rejectsDamagedData()
{
    QFETCH(QByteArray, data);
    const JpegDecodeResult result = DecodeJpeg(data);
    // libjpeg itself only warns when data ends early and fills in the rest; here a partial picture
    // must count as a failure, with no image and a reason.
    QVERIFY(result.image.isNull());
    QVERIFY(!result.error.isEmpty());
}

void JpegDecoderTest::shippedPicturesAreBaselineJfif_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("dpi");
    // clang-format off
    QTest::newRow("board") << "board.jpg" << 544 << 250 << 96;
    // Both files have the same physical size: 1088 / 192 equals 544 / 96.
    QTest::newRow("board, twice as dense") << "board@2x.jpg" << 1088 << 500 << 192;
    // clang-format on
}

void JpegDecoderTest::shippedPicturesAreBaselineJfif()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, dpi);
    const QByteArray data = readFile(QStringLiteral(TAMVIRA_SOURCE_DIR "/resources/") + file);
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    // The error handler must be in place before jpeg_create_decompress(), which can already report
    // through it. The standard handler exits the process on a fatal error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    // libjpeg reads from this buffer without copying it, so data has to outlive info.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.data()),
                 static_cast<unsigned long>(data.size()));
    QCOMPARE(jpeg_read_header(&info, TRUE), JPEG_HEADER_OK);
    // The fields are copied out so that the checks can follow the destroy call: a failing check
    // returns from the function at once.
    const bool jfif = info.saw_JFIF_marker;
    const bool progressive = info.progressive_mode;
    const bool arithmetic = info.arith_code;
    const int components = info.num_components;
    const QSize size(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    const int unit = info.density_unit;
    const int xDensity = info.X_density;
    const int yDensity = info.Y_density;
    jpeg_destroy_decompress(&info);

    QVERIFY(jfif);
    QVERIFY(!progressive);
    QVERIFY(!arithmetic);
    QCOMPARE(components, 3);
    QCOMPARE(size, QSize(width, height));
    QCOMPARE(unit, 1); // dots per inch
    QCOMPARE(xDensity, dpi);
    QCOMPARE(yDensity, dpi);
}

// No application object is needed for QImage and file access.
QTEST_APPLESS_MAIN(JpegDecoderTest)
#include "JpegDecoderTest.moc"
