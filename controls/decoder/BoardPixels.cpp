// SPDX-License-Identifier: GPL-3.0-or-later
// board_pixels: the build step that turns the board pictures into constant
// data of the program. It decodes each JPEG with DecodeJpeg and writes one
// C++ source that holds its pixels as 32-bit values in Qt's RGB32 layout,
// the layout the window paints, so the program shows them where they lie.
// Each picture becomes an EmbeddedPicture of that name (window/BoardPicture.h).
// The values are written as numbers, not bytes, so the target's byte order
// is the compiler's business. A picture that does not decode fails the build
// with the decoder's reason, and no source is left behind.
// Usage: board_pixels OUTPUT.cpp NAME=PICTURE.jpg...
#include "JpegDecoder.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace {

constexpr int ValuesPerLine = 8;

bool isIdentifier(const QString &name)
{
    if (name.isEmpty() || name.front().isDigit())
        return false;
    for (const QChar c : name)
        if (!(c.isDigit() || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'))
            return false;
    return true;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "board_pixels: %s\n", qPrintable(message));
    return 1;
}

// One picture's pixels and its EmbeddedPicture, or an empty array and the
// reason in error.
QByteArray pictureSource(const QString &name, const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return {};
    }
    const JpegDecodeResult decoded = DecodeJpeg(file.readAll());
    if (decoded.image.isNull()) {
        error = QStringLiteral("%1 is no picture the program can show: %2")
                    .arg(path, decoded.error);
        return {};
    }
    const QImage image = decoded.image.convertToFormat(QImage::Format_RGB32);
    const QByteArray array = "pixels_" + name.toLatin1();
    QByteArray source;
    source.reserve(qsizetype(image.width()) * image.height() * 11 + 256);
    source += "\n// " + QFileInfo(path).fileName().toUtf8() + ", " +
              QByteArray::number(image.width()) + "x" + QByteArray::number(image.height()) +
              ".\nalignas(16) const std::uint32_t " + array + "[] = {";
    char value[32];
    int column = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            std::snprintf(value, sizeof value, "%s0x%08x,", column == 0 ? "\n    " : "",
                          unsigned(line[x]));
            source += value;
            column = (column + 1) % ValuesPerLine;
        }
    }
    // A const array has internal linkage already; only the picture is extern.
    source += "\n};\nextern const EmbeddedPicture " + name.toLatin1() + "{" +
              QByteArray::number(image.width()) + ", " + QByteArray::number(image.height()) +
              ", " + array + "};\n";
    return source;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        return fail(QStringLiteral("usage: board_pixels OUTPUT.cpp NAME=PICTURE.jpg..."));
    QByteArray source = "// Made by board_pixels from the board pictures: not to be edited.\n"
                        "#include \"BoardPicture.h\"\n\n#include <cstdint>\n";
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const qsizetype equals = argument.indexOf('=');
        const QString name = argument.left(equals);
        if (equals < 0 || !isIdentifier(name))
            return fail(QStringLiteral("%1: not NAME=PICTURE.jpg with a C++ name").arg(argument));
        QString error;
        const QByteArray picture = pictureSource(name, argument.mid(equals + 1), error);
        if (picture.isEmpty())
            return fail(error);
        source += picture;
    }

    QSaveFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly) || output.write(source) != source.size() ||
        !output.commit())
        return fail(QStringLiteral("%1: %2").arg(output.fileName(), output.errorString()));
    return 0;
}
