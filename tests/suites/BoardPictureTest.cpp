// SPDX-License-Identifier: GPL-3.0-or-later
// The board as the program carries it: its embedded pixels are what the
// decoder makes of the JPEGs in resources/, the window shows them where they
// lie in the program's read-only data, without a copy (run at scale 1 and,
// as board_picture_test_dense, at 2), and the build step that makes them
// refuses a damaged picture with its reason and leaves no source behind.
#include "BoardPicture.h"
#include "JpegDecoder.h"
#include "PictureBox.h"
#include "WindowDriver.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Compares the board's pixels in three places: compiled into the program, as DecodeJpeg returns
// them, and as held by the window's picture box. It then runs the board_pixels tool as a child
// process on good and bad input. The helpers end the whole run through qFatal when their
// surroundings fail, so the tests use their results unchecked and report their own findings
// through the Qt Test macros. Tool runs write into temporary folders, and a refused run is judged
// by its exit code, its error text and the absence of the output file.
Q_DECLARE_METATYPE(const EmbeddedPicture *)

namespace {

const QString Resources = QStringLiteral(TAMVIRA_SOURCE_DIR "/resources/");

// An unreadable file ends the program here, so an empty result means that the file itself is
// empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// The line of /proc/self/maps whose range holds this address: its
// permissions ("r--p") and the file mapped there, empty when none does.
struct Mapping
{
    QByteArray permissions;
    QString file;
};

// Finds the mapping by comparing the address as a number with each range in turn; the first hit is
// returned.
Mapping mappingOf(const void *address)
{
    // Read whole: the file's size is 0, so QFile sees its end at once.
    const QByteArray maps = readFile(QStringLiteral("/proc/self/maps"));
    const auto wanted = reinterpret_cast<quintptr>(address);
    // The text ends in a newline, so the last piece is empty. value() then yields empty arrays,
    // the hexadecimal conversions report failure, and the piece is passed over without an index
    // out of range.
    for (const QByteArray &line : maps.split('\n')) {
        // start-end permissions offset device inode [file]
        const QList<QByteArray> fields = line.simplified().split(' ');
        const QList<QByteArray> range = fields.value(0).split('-');
        bool startRead = false;
        bool endRead = false;
        const quintptr start = range.value(0).toULongLong(&startRead, 16);
        const quintptr end = range.value(1).toULongLong(&endRead, 16);
        // The end is exclusive: a range 1000-2000 holds 1fff but not 2000. A mapping with no file
        // has no sixth field, which leaves the file name empty.
        if (startRead && endRead && wanted >= start && wanted < end)
            return {fields.value(1), QString::fromLocal8Bit(fields.value(5))};
    }
    return {};
}

// Empty permissions stand for "not found", since a line that matched carries a permissions field.
QString describe(const Mapping &mapping)
{
    return mapping.permissions.isEmpty()
               ? QStringLiteral("in no mapping")
               : QStringLiteral("in a %1 mapping of %2")
                     .arg(QString::fromLatin1(mapping.permissions),
                          mapping.file.isEmpty() ? QStringLiteral("no file") : mapping.file);
}

struct ToolRun
{
    int exitCode = -1;
    QString errors;
};

// waitForFinished() also returns false when the tool could not be started, so that case ends here
// too. A crash is caught by the exit status, which leaves an exit code the tool chose itself.
ToolRun runBoardPixels(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(TAMVIRA_BOARD_PIXELS), arguments);
    if (!tool.waitForFinished(120'000) || tool.exitStatus() != QProcess::NormalExit)
        qFatal("board_pixels did not end by itself within two minutes");
    return {tool.exitCode(), QString::fromLocal8Bit(tool.readAllStandardError())};
}

} // namespace

class BoardPictureTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests; one whose name ends in _data is called before its
    // namesake to fill the table of rows.
    void embeddedPixelsAreTheDecodedPictures_data();
    void embeddedPixelsAreTheDecodedPictures();
    void windowShowsTheBoardWhereItLies();
    void buildStepRefusesWhatItCannotShow_data();
    void buildStepRefusesWhatItCannotShow();
    void buildStepWritesTheNamedPicture();
};

void BoardPictureTest::embeddedPixelsAreTheDecodedPictures_data()
{
    QTest::addColumn<QString>("file");
    // The column carries a pointer, so no pixels are copied into the table. It needs the metatype
    // declared above, and QFETCH must name exactly this type.
    QTest::addColumn<const EmbeddedPicture *>("embedded");
    QTest::newRow("1x") << "board.jpg" << &Board1x;
    QTest::newRow("2x") << "board@2x.jpg" << &Board2x;
}

void BoardPictureTest::embeddedPixelsAreTheDecodedPictures()
{
    QFETCH(QString, file);
    QFETCH(const EmbeddedPicture *, embedded);
    const JpegDecodeResult decoded = DecodeJpeg(readFile(Resources + file));
    QVERIFY2(!decoded.image.isNull(), qPrintable(decoded.error));
    // The loop below reads the lines as 32-bit QRgb values, which holds only for a 32-bit format.
    QCOMPARE(decoded.image.format(), QImage::Format_RGB32);
    // The loop takes its bounds from the embedded picture, so the sizes must agree before any
    // decoded line is read.
    QCOMPARE(QSize(embedded->width, embedded->height), decoded.image.size());
    for (int y = 0; y < embedded->height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(decoded.image.constScanLine(y));
        // The embedded rows follow each other without padding: at a width of 544, row 2 starts at
        // value 1088. The decoded picture goes through constScanLine() instead, which allows for
        // padding.
        const std::uint32_t *pixels = embedded->pixels + qsizetype(y) * embedded->width;
        for (int x = 0; x < embedded->width; ++x)
            if (pixels[x] != line[x])
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, decoded %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(pixels[x], 8, 16, QChar('0'))
                                     .arg(line[x], 8, 16, QChar('0'))));
    }
}

void BoardPictureTest::windowShowsTheBoardWhereItLies()
{
    // The same test serves both scales; the application's pixel ratio decides which embedded
    // picture must turn up in the window.
    const bool dense = qApp->devicePixelRatio() > 1.0;
    const EmbeddedPicture &embedded = dense ? Board2x : Board1x;
    const WindowDriver window;
    // Painted once more after the exposure, the board included.
    QVERIFY(!window->grab().isNull());

    // The lookup goes by object name and type, and gives null if either differs.
    const auto *box = window->findChild<PictureBox *>("Image1");
    QVERIFY(box);
    const QImage &image = box->image();
    QCOMPARE(image.size(), QSize(embedded.width, embedded.height));
    QCOMPARE(image.devicePixelRatio(), dense ? 2.0 : 1.0);
    // constBits() does not detach, so asking for the address cannot itself cause a copy. Equal
    // addresses prove more than equal pixels would.
    QCOMPARE(static_cast<const void *>(image.constBits()),
             static_cast<const void *>(embedded.pixels));

    // Both ends of the pixels in a mapping of the program that cannot be written.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    // The last byte is at size minus one; the address after it could already belong to the next
    // mapping.
    for (const uchar *end : {image.constBits(), image.constBits() + image.sizeInBytes() - 1}) {
        const Mapping mapping = mappingOf(end);
        // Both paths are made canonical, so that a symbolic link on the way to the program does
        // not make them differ.
        QVERIFY2(!mapping.permissions.isEmpty() && !mapping.permissions.contains('w') &&
                     QFileInfo(mapping.file).canonicalFilePath() == program,
                 qPrintable(QStringLiteral("the board's pixels lie %1, not in %2's read-only data")
                                .arg(describe(mapping), program)));
    }
}

void BoardPictureTest::buildStepRefusesWhatItCannotShow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    const QByteArray board = readFile(Resources + "board.jpg");
    // Half of the file still begins like a JPEG, so the damage lies further in than the first
    // bytes.
    QTest::newRow("truncated") << "Board" << board.left(board.size() / 2)
                               << "is no picture the program can show";
    QTest::newRow("empty") << "Board" << QByteArray() << "is no picture the program can show: no data";
    QTest::newRow("not a JPEG") << "Board" << QByteArray("<svg/>")
                                << "is no picture the program can show";
    // The picture is good here, which leaves the name, starting with a digit, as the cause of the
    // refusal.
    QTest::newRow("no C++ name") << "2x" << board << "not NAME=PICTURE.jpg with a C++ name";
}

void BoardPictureTest::buildStepRefusesWhatItCannotShow()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString picture = folder.filePath("board.jpg");
    QFile file(picture);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    // Closing flushes the buffered bytes; the tool is another process and reads the file from
    // disk.
    file.close();
    const QString output = folder.filePath("BoardPixels.cpp");

    const ToolRun run = runBoardPixels({output, name + '=' + picture});
    QVERIFY2(run.exitCode == 1, qPrintable(QString("exit code %1: %2").arg(run.exitCode).arg(run.errors)));
    QVERIFY2(run.errors.startsWith("board_pixels: ") && run.errors.contains(reason), qPrintable(run.errors));
    // The row with the bad name is not expected to mention the picture's path.
    if (name == "Board")
        QVERIFY2(run.errors.contains(picture), qPrintable(run.errors));
    QVERIFY2(!QFile::exists(output), "a source was left behind");
}

void BoardPictureTest::buildStepWritesTheNamedPicture()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString output = folder.filePath("BoardPixels.cpp");
    // The first picture is good and the second does not exist: one failure must refuse the whole
    // output, not just its own entry.
    const ToolRun run = runBoardPixels({output, "Board=" + Resources + "board.jpg",
                                        "Missing=" + folder.filePath("missing.jpg")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(folder.filePath("missing.jpg")), qPrintable(run.errors));
    QVERIFY2(!QFile::exists(output), "a source was left behind");

    // The output was just shown to be absent, so the source read below comes from this run.
    const ToolRun good = runBoardPixels({output, "Board=" + Resources + "board.jpg"});
    QVERIFY2(good.exitCode == 0, qPrintable(good.errors));
    const QByteArray source = readFile(output);
    QVERIFY(source.contains("extern const EmbeddedPicture Board{544, 250, pixels_Board};"));
    // One value for each pixel.
    QCOMPARE(source.count("0x"), qsizetype(544) * 250);
}

QTEST_MAIN(BoardPictureTest)
#include "BoardPictureTest.moc"
