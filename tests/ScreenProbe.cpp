// SPDX-License-Identifier: GPL-3.0-or-later
// Reads what a window shows, for end-to-end tests of a program whose labels
// are no X windows of their own (the Windows build under Wine). It grabs a
// rectangle of the window, finds the dark ink in it and groups the inked
// columns into words (runs of ink with gaps narrower than a space between
// them), or counts the pixels of one colour.
// Usage:
//   screen_probe words WINDOW X Y W H         one line per word: left width
//   screen_probe same WINDOW X Y W H I J      exit 0 if words I and J look alike
//   screen_probe count WINDOW X Y W H RRGGBB  pixels of about that colour
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Grab
{
    int width = 0;
    int height = 0;
    std::vector<unsigned long> rgb; // 0xRRGGBB, row by row

    unsigned long at(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};

int channelShift(unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

bool grab(const char *windowText, int x, int y, int width, int height, Grab &out)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return false;
    }
    const Window window = std::strtoul(windowText, nullptr, 0);
    XImage *image = XGetImage(display, window, x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "cannot read %dx%d+%d+%d of window %s\n", width, height, x, y,
                     windowText);
        XCloseDisplay(display);
        return false;
    }
    const int red = channelShift(image->red_mask);
    const int green = channelShift(image->green_mask);
    const int blue = channelShift(image->blue_mask);
    out.width = width;
    out.height = height;
    out.rgb.resize(static_cast<std::size_t>(width * height));
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row);
            out.rgb[static_cast<std::size_t>(row * width + column)] =
                ((pixel & image->red_mask) >> red) << 16 |
                ((pixel & image->green_mask) >> green) << 8 | ((pixel & image->blue_mask) >> blue);
        }
    }
    XDestroyImage(image);
    XCloseDisplay(display);
    return true;
}

bool dark(unsigned long rgb)
{
    const unsigned long sum = (rgb >> 16 & 0xff) + (rgb >> 8 & 0xff) + (rgb & 0xff);
    return sum < 3 * 128;
}

struct Word
{
    int left;
    int width;
};

// Gaps between the digits of one number are a few pixels wide; the signs
// between the numbers leave far wider ones.
constexpr int WordGap = 24;

std::vector<Word> words(const Grab &grab)
{
    std::vector<Word> found;
    int lastInked = -WordGap - 1;
    for (int column = 0; column < grab.width; ++column) {
        bool inked = false;
        for (int row = 0; row < grab.height && !inked; ++row)
            inked = dark(grab.at(column, row));
        if (!inked)
            continue;
        if (column - lastInked > WordGap)
            found.push_back({column, 1});
        else
            found.back().width = column - found.back().left + 1;
        lastInked = column;
    }
    return found;
}

// The same text in the same font renders to the same ink wherever it stands;
// a few pixels of slack allow for edge pixels on the threshold.
bool alike(const Grab &grab, const Word &a, const Word &b)
{
    if (a.width != b.width)
        return false;
    int differing = 0;
    int inked = 0;
    for (int row = 0; row < grab.height; ++row) {
        for (int column = 0; column < a.width; ++column) {
            const bool inA = dark(grab.at(a.left + column, row));
            const bool inB = dark(grab.at(b.left + column, row));
            differing += inA != inB;
            inked += inA;
        }
    }
    return inked > 0 && differing * 50 <= inked;
}

int count(const Grab &grab, unsigned long wanted)
{
    int found = 0;
    for (const unsigned long rgb : grab.rgb) {
        bool near = true;
        for (int shift : {16, 8, 0}) {
            const int difference =
                static_cast<int>(rgb >> shift & 0xff) - static_cast<int>(wanted >> shift & 0xff);
            near = near && std::abs(difference) <= 40;
        }
        found += near;
    }
    return found;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const int wantedArguments = mode == "words" ? 7 : mode == "same" ? 9 : mode == "count" ? 8 : 0;
    if (wantedArguments == 0 || argc != wantedArguments) {
        std::fprintf(stderr, "usage: %s words|same|count WINDOW X Y W H [I J | RRGGBB]\n", argv[0]);
        return 2;
    }
    Grab pixels;
    if (!grab(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
              std::atoi(argv[6]), pixels))
        return 1;
    if (mode == "count") {
        std::printf("%d\n", count(pixels, std::strtoul(argv[7], nullptr, 16)));
        return 0;
    }
    const std::vector<Word> found = words(pixels);
    if (mode == "words") {
        for (const Word &word : found)
            std::printf("%d %d\n", word.left, word.width);
        return 0;
    }
    const auto i = static_cast<std::size_t>(std::atoi(argv[7]));
    const auto j = static_cast<std::size_t>(std::atoi(argv[8]));
    if (i >= found.size() || j >= found.size())
        return 1;
    return alike(pixels, found[i], found[j]) ? 0 : 1;
}
