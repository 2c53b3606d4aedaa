// SPDX-License-Identifier: GPL-3.0-or-later
// Reads what a window shows, for end-to-end tests of a program whose labels
// are no X windows of their own (the Windows build under Wine). It grabs a
// rectangle of the window, finds the dark ink in it and groups the inked
// columns into words (runs of ink with gaps narrower than a space between
// them), or counts the pixels of one colour. For a message box it measures
// the first line of text of a whole window, to be set beside the same text
// in a box Windows (here Wine) draws itself.
// Usage:
//   screen_probe words WINDOW X Y W H         one line per word: left width
//   screen_probe same WINDOW X Y W H I J      exit 0 if words I and J look alike
//   screen_probe differ WINDOW X Y W H I J    how much they differ, in 1/1000
//   screen_probe count WINDOW X Y W H RRGGBB  pixels of about that colour
//   screen_probe line WINDOW [WORDS]          height, first stem, word widths
//   screen_probe stem WINDOW X Y W H          height and first stem of the text in it
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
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

bool windowSize(const char *windowText, int &width, int &height)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return false;
    }
    XWindowAttributes attributes;
    const bool found =
        XGetWindowAttributes(display, std::strtoul(windowText, nullptr, 0), &attributes) != 0;
    XCloseDisplay(display);
    if (!found) {
        std::fprintf(stderr, "no window %s\n", windowText);
        return false;
    }
    width = attributes.width;
    height = attributes.height;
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

std::vector<Word> words(const Grab &grab)
{
    // Gaps between the digits of one number are narrower than the band across
    // the digits is high, at any scale; the signs between the numbers leave
    // far wider ones.
    const int wordGap = grab.height;
    std::vector<Word> found;
    int lastInked = -wordGap - 1;
    for (int column = 0; column < grab.width; ++column) {
        bool inked = false;
        for (int row = 0; row < grab.height && !inked; ++row)
            inked = dark(grab.at(column, row));
        if (!inked)
            continue;
        if (column - lastInked > wordGap)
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

// How much words I and J differ, in thousandths of I's ink: 1000 when their
// widths differ by more than a pixel. On a scaled screen DirectWrite places
// glyphs at fractions of a pixel, so one number drawn at two places differs
// in its edge pixels and may be a pixel wider; the words are laid over each
// other by their left and by their right edges, and the nearer counts.
int difference(const Grab &grab, const Word &a, const Word &b)
{
    if (std::abs(a.width - b.width) > 1)
        return 1000;
    const int width = std::max(a.width, b.width);
    auto inked = [&grab](const Word &word, int column, int row) {
        return column >= 0 && column < word.width && dark(grab.at(word.left + column, row));
    };
    int nearest = 1000;
    for (const int shift : {0, b.width - a.width}) {
        int differing = 0;
        int ink = 0;
        for (int row = 0; row < grab.height; ++row) {
            for (int column = 0; column < width; ++column) {
                const bool inA = inked(a, column, row);
                differing += inA != inked(b, column + shift, row);
                ink += inA;
            }
        }
        if (ink > 0)
            nearest = std::min(nearest, static_cast<int>(1000L * differing / ink));
    }
    return nearest;
}

// The first line of text from the top: its height in rows, how many rows of
// its first inked column are ink (the left stem of a first letter such as
// "Н", which a glyph cut short loses), and the widths of its words.
// Words part where a gap is wider than a quarter of the line's height, as in
// the text Windows draws itself; given how many words there are, at that
// many widest gaps less one, as font engines space letters differently.
struct Line
{
    int height = 0;
    int stem = 0;
    std::vector<int> words;
};

Line firstLine(const Grab &grab, std::size_t wordCount)
{
    auto rowInked = [&grab](int row) {
        for (int column = 0; column < grab.width; ++column) {
            if (dark(grab.at(column, row)))
                return true;
        }
        return false;
    };
    Line line;
    int top = 0;
    while (top < grab.height && !rowInked(top))
        ++top;
    int bottom = top;
    while (bottom < grab.height && rowInked(bottom))
        ++bottom;
    line.height = bottom - top;

    struct Run
    {
        int left;
        int right; // one past the last inked column
    };
    std::vector<Run> runs;
    for (int column = 0; column < grab.width; ++column) {
        int inkedRows = 0;
        for (int row = top; row < bottom; ++row)
            inkedRows += dark(grab.at(column, row));
        if (inkedRows == 0)
            continue;
        if (runs.empty())
            line.stem = inkedRows;
        if (!runs.empty() && runs.back().right == column)
            runs.back().right = column + 1;
        else
            runs.push_back({column, column + 1});
    }
    if (runs.empty())
        return line;

    std::vector<int> gaps;
    for (std::size_t i = 1; i < runs.size(); ++i)
        gaps.push_back(runs[i].left - runs[i - 1].right);
    std::vector<bool> parts(gaps.size());
    if (wordCount == 0) {
        for (std::size_t i = 0; i < gaps.size(); ++i)
            parts[i] = gaps[i] * 4 > line.height;
    } else {
        std::vector<std::size_t> widest(gaps.size());
        for (std::size_t i = 0; i < widest.size(); ++i)
            widest[i] = i;
        std::stable_sort(widest.begin(), widest.end(),
                         [&gaps](std::size_t a, std::size_t b) { return gaps[a] > gaps[b]; });
        for (std::size_t i = 0; i + 1 < wordCount && i < widest.size(); ++i)
            parts[widest[i]] = true;
    }
    int left = runs.front().left;
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        if (parts[i]) {
            line.words.push_back(runs[i].right - left);
            left = runs[i + 1].left;
        }
    }
    line.words.push_back(runs.back().right - left);
    return line;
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

// How many arguments a mode takes, the program's name and the mode included.
int argumentsOf(const std::string &mode)
{
    if (mode == "words")
        return 7;
    if (mode == "same" || mode == "differ")
        return 9;
    if (mode == "count")
        return 8;
    if (mode == "stem")
        return 7;
    if (mode == "line")
        return 3;
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const int wantedArguments = argumentsOf(mode);
    const bool wordCountGiven = mode == "line" && argc == 4;
    if (wantedArguments == 0 || (argc != wantedArguments && !wordCountGiven)) {
        std::fprintf(stderr,
                     "usage: %s words|same|differ|count|stem WINDOW X Y W H [I J | RRGGBB]\n"
                     "       %s line WINDOW [WORDS]\n",
                     argv[0], argv[0]);
        return 2;
    }
    Grab pixels;
    if (mode == "line") {
        int width = 0;
        int height = 0;
        if (!windowSize(argv[2], width, height) || !grab(argv[2], 0, 0, width, height, pixels))
            return 1;
        const auto wordCount = wordCountGiven ? std::strtoul(argv[3], nullptr, 10) : 0;
        const Line line = firstLine(pixels, wordCount);
        if (line.words.empty()) {
            std::fprintf(stderr, "no text in window %s\n", argv[2]);
            return 1;
        }
        std::printf("%d %d", line.height, line.stem);
        for (const int word : line.words)
            std::printf(" %d", word);
        std::printf("\n");
        return 0;
    }
    if (!grab(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
              std::atoi(argv[6]), pixels))
        return 1;
    if (mode == "count") {
        std::printf("%d\n", count(pixels, std::strtoul(argv[7], nullptr, 16)));
        return 0;
    }
    if (mode == "stem") {
        const Line line = firstLine(pixels, 0);
        if (line.words.empty()) {
            std::fprintf(stderr, "no text in %sx%s+%s+%s\n", argv[5], argv[6], argv[3], argv[4]);
            return 1;
        }
        std::printf("%d %d\n", line.height, line.stem);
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
    if (mode == "differ") {
        std::printf("%d\n", difference(pixels, found[i], found[j]));
        return 0;
    }
    return alike(pixels, found[i], found[j]) ? 0 : 1;
}
