// SPDX-License-Identifier: GPL-3.0-or-later
// The board picture's decoder on good and damaged data, on pictures at and
// beyond its size bound, and the shipped pictures' format.
#include "JpegDecoder.h"

#include <QFile>
#include <QTest>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// An unreadable file ends the whole run through qFatal, so callers never mistake a wrong path for
// empty data; a file that exists but is empty still gives an empty array.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// The path is joined to the macro at compile time, so the macro must expand to a string literal,
// and the picture is read straight from the source tree.
const QString BoardPath = QStringLiteral(TAMVIRA_SOURCE_DIR "/resources/board.jpg");

// The board with its frame header (baseline SOF0) declaring another size: a
// valid header, followed by far too little data for that size.
QByteArray boardDeclaring(int width, int height)
{
    QByteArray data = readFile(BoardPath);
    const qsizetype sof = data.indexOf(QByteArrayView("\xFF\xC0", 2));
    if (sof < 0)
        qFatal("the board has no baseline frame header");
    // Marker, length (2), precision (1), then height and width, big-endian.
    data[sof + 5] = char(height >> 8);
    data[sof + 6] = char(height & 0xFF);
    data[sof + 7] = char(width >> 8);
    data[sof + 8] = char(width & 0xFF);
    return data;
}

// A real picture of the given size: gray, one row at a time.
QByteArray encoded(int width, int height)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler has to be in place before the compressor is created, because creating it
    // can already report an error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and zero size, libjpeg allocates the output itself and enlarges it as
    // needed; the memory then belongs to the caller.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that must be set first.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    // One row serves for the whole height, since all rows are alike. Equal red, green and blue
    // leave hardly anything for compression to lose, which lets the decoding test demand nearly
    // the same gray back.
    QByteArray row(qsizetype(width) * 3, char(0x80));
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {reinterpret_cast<JSAMPROW>(row.data())};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Buffer and size are final only after jpeg_finish_compress. The bytes are copied here so that
    // libjpeg's malloc'ed block can be freed.
    QByteArray data(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return data;
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row
// added there.
class JpegDecoderTest : public QObject
{
    Q_OBJECT

private slots:
    void decodesTheBoard();
    void rejectsDamagedData_data();
    void rejectsDamagedData();
    void rejectsHugePictures_data();
    void rejectsHugePictures();
    void decodesPicturesUpToTheBound_data();
    void decodesPicturesUpToTheBound();
    void shippedPicturesAreBaselineJfif_data();
    void shippedPicturesAreBaselineJfif();
};

void JpegDecoderTest::decodesTheBoard()
{
    const JpegDecodeResult result = DecodeJpeg(readFile(BoardPath));
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    // A failed comparison leaves the method, so the fixed points below are read only from a
    // picture that contains them.
    QCOMPARE(result.image.size(), QSize(544, 250));
    // The board's face is white where the numbers go; the frame is wood brown;
    // the bottom right corner, off the board, is white.
    const QColor face = result.image.pixelColor(300, 70);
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
    // The explicit length keeps the zero bytes; without it the data would stop at the first one,
    // after seven bytes.
    QTest::newRow("not a JPEG") << QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 13);
    QTest::newRow("empty") << QByteArray();
    // clang-format on
    QByteArray scrambled = board;
    // The last two bytes, where a JPEG has its end marker, are left alone, so the damage lies
    // inside the data and not in a missing end.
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
    QVERIFY(result.image.isNull());
    QVERIFY(!result.error.isEmpty());
}

void JpegDecoderTest::rejectsHugePictures_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("size");
    // clang-format off
    QTest::newRow("8000x8000") << boardDeclaring(8000, 8000) << "8000x8000";
    // The area is 4,290,250,000 pixels, more than a signed 32-bit integer holds.
    QTest::newRow("65500x65500, the most libjpeg reads") << boardDeclaring(65500, 65500) << "65500x65500";
    QTest::newRow("one too wide") << boardDeclaring(4097, 250) << "4097x250";
    QTest::newRow("one too tall") << boardDeclaring(544, 4097) << "544x4097";
    // 4096 x 3907 is 16,003,072 pixels, while the 16,000,000 of 4000 x 4000 must still decode, so
    // the area limit lies between the two.
    QTest::newRow("sides allowed, too many pixels") << boardDeclaring(4096, 3907) << "4096x3907";
    // This picture has all its data, so only its width can be the reason for refusing it.
    QTest::newRow("real picture one too wide") << encoded(4097, 8) << "4097x8";
    // clang-format on
}

void JpegDecoderTest::rejectsHugePictures()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, size);
    const JpegDecodeResult result = DecodeJpeg(data);
    // The pictures made by boardDeclaring would fail for lack of data anyway. Checking the wording
    // proves that they were refused for their size.
    QVERIFY(result.image.isNull());
    // The reason names the size and says it is too large.
    QVERIFY2(result.error.contains(size + QStringLiteral(" pixels, larger than")),
             qPrintable(result.error));
}

void JpegDecoderTest::decodesPicturesUpToTheBound_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // clang-format off
    QTest::newRow("widest") << 4096 << 8;
    QTest::newRow("tallest") << 8 << 4096;
    QTest::newRow("most pixels") << 4000 << 4000;
    // clang-format on
}

void JpegDecoderTest::decodesPicturesUpToTheBound()
{
    QFETCH(int, width);
    QFETCH(int, height);
    const JpegDecodeResult result = DecodeJpeg(encoded(width, height));
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(result.image.size(), QSize(width, height));
    const QColor middle = result.image.pixelColor(width / 2, height / 2);
    // JPEG is lossy, so a difference of two levels is allowed.
    QVERIFY(qAbs(middle.red() - 0x80) <= 2 && qAbs(middle.blue() - 0x80) <= 2);
}

void JpegDecoderTest::shippedPicturesAreBaselineJfif_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("dpi");
    // clang-format off
    QTest::newRow("board") << "board.jpg" << 544 << 250 << 96;
    // Twice the pixels at twice the density give the same printed size: 544 / 96 and 1088 / 192
    // are both about 5.67 inches.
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
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    // libjpeg reads from this memory without copying it, so data must outlive the decompressor.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.data()),
                 static_cast<unsigned long>(data.size()));
    QCOMPARE(jpeg_read_header(&info, TRUE), JPEG_HEADER_OK);
    // The header fields are copied out and the decompressor destroyed before the checks, because a
    // failing check returns at once and would skip the clean-up.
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

// No application object is created; the tests work on bytes and QImage and open no window.
QTEST_APPLESS_MAIN(JpegDecoderTest)
#include "JpegDecoderTest.moc"
