// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the program's window in a screenshot of a compositor's output and
// prints where it is: the client area, whose outermost pixels are white all
// round, and the frame the window manager draws around it (the client area
// itself where there is none). The screenshot's background must not be white.
// Usage: window_in_shot PNG
// Prints: client X Y W H frame X Y W H screen W H; exits 1 when no window is
// there yet.
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

#include <cstdio>

namespace {

constexpr QRgb White = 0xffffffff;

// The top-most of the longest horizontal runs of white: the client's top row.
QRect longestWhiteRun(const QImage &image)
{
    QRect best;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            int end = x;
            while (end < image.width() && row[end] == White)
                ++end;
            if (end - x > best.width())
                best = QRect(x, y, end - x, 1);
            x = end + 1;
        }
    }
    return best;
}

// The bounding box of the 4-connected area of one colour around a pixel.
QRect areaOfColour(const QImage &image, QPoint seed)
{
    const QRgb colour = image.pixel(seed);
    QImage seen(image.size(), QImage::Format_Mono);
    seen.fill(0);
    QRect box(seed, seed);
    QList<QPoint> pending{seed};
    seen.setPixel(seed, 1);
    while (!pending.isEmpty()) {
        const QPoint point = pending.takeLast();
        box |= QRect(point, point);
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = point + step;
            if (image.rect().contains(next) && !seen.pixelIndex(next) &&
                image.pixel(next) == colour) {
                seen.setPixel(next, 1);
                pending.append(next);
            }
        }
    }
    return box;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PNG\n", argv[0]);
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "%s: not a picture\n", argv[1]);
        return 2;
    }
    const QRect top = longestWhiteRun(image);
    if (top.width() < 2)
        return 1;
    // The client's left column is white from its top row to its bottom row.
    int bottom = top.top();
    while (bottom + 1 < image.height() && image.pixel(top.left(), bottom + 1) == White)
        ++bottom;
    const QRect client(top.topLeft(), QPoint(top.right(), bottom));

    // The frame is the area of the colour just left of the client, unless
    // that is the background all over the screen.
    QRect frame = client;
    const QPoint besideClient(client.left() - 1, client.center().y());
    if (image.rect().contains(besideClient)) {
        const QRect area = areaOfColour(image, besideClient);
        if (area != image.rect())
            frame = area | client;
    }
    std::printf("client %d %d %d %d frame %d %d %d %d screen %d %d\n", client.x(), client.y(),
                client.width(), client.height(), frame.x(), frame.y(), frame.width(),
                frame.height(), image.width(), image.height());
    return 0;
}
