// SPDX-License-Identifier: GPL-3.0-or-later
// Finds, in a picture of the window at some scale, the outline of every
// control the program paints itself (keys, buttons, group frames, counter
// frames, fraction bars) and says which edges are broken. The picture may be
// a grab or a screenshot with the window's client area at `origin`; the
// controls' places come from a window built the same way. An edge is whole
// when, at every point along it (corners left out), a run of the outline's
// colour starts at the same depth from the control's edge, at most half a
// line inside it, with the same length; keys of one row must show the same
// runs. What is found is returned as text, one broken edge a line.
#pragma once

#include "GroupFrame.h"
#include "Shape.h"
#include "SpeedButton.h"

#include <QImage>
#include <QMap>
#include <QStringList>
#include <QWidget>

#include <cmath>
#include <optional>

namespace outline {

struct Run
{
    int depth = 0;
    int length = 0;
    bool operator==(const Run &) const = default;
};

enum class Side { Left, Top, Right, Bottom };

inline const char *sideName(Side side)
{
    switch (side) {
    case Side::Left:
        return "left";
    case Side::Top:
        return "top";
    case Side::Right:
        return "right";
    case Side::Bottom:
        return "bottom";
    }
    return "";
}

inline bool near(QRgb pixel, QRgb wanted)
{
    constexpr int Tolerance = 3;
    return std::abs(qRed(pixel) - qRed(wanted)) <= Tolerance &&
           std::abs(qGreen(pixel) - qGreen(wanted)) <= Tolerance &&
           std::abs(qBlue(pixel) - qBlue(wanted)) <= Tolerance;
}

// The device pixels a control at a logical place owns on the screen: Qt
// rounds its edges to the nearest pixel, those on a pixel's middle inwards.
inline QRect devicePixels(const QRectF &logical, qreal scale, QPoint origin)
{
    const auto leading = [](qreal edge) { return int(std::floor(edge + 0.5)); };
    const auto trailing = [](qreal edge) { return int(std::ceil(edge - 0.5)); };
    const QPoint topLeft(leading(logical.left() * scale), leading(logical.top() * scale));
    const QPoint end(trailing(logical.right() * scale), trailing(logical.bottom() * scale));
    return QRect(topLeft + origin, end + origin - QPoint(1, 1));
}

// The device pixels a key paints: those where a click lands in it, whose
// top-left corners lie between its first and last whole logical column and
// row (PixelGrid says why).
inline QRect clickablePixels(const QRectF &logical, qreal scale, QPoint origin)
{
    const QRectF last = logical.adjusted(0, 0, -1, -1);
    const QPoint topLeft(int(std::ceil(last.left() * scale - 1e-6)),
                         int(std::ceil(last.top() * scale - 1e-6)));
    const QPoint bottomRight(int(std::floor(last.right() * scale + 1e-6)),
                             int(std::floor(last.bottom() * scale + 1e-6)));
    return QRect(topLeft + origin, bottomRight + origin);
}

struct Target
{
    Target(const QString &name, const QRect &device, QRgb colour, int cornerMargin)
        : name(name), device(device), colour(colour), cornerMargin(cornerMargin)
    {
    }

    QString name;
    QRect device; // where the outline's edges are looked for
    QRgb colour;
    int cornerMargin; // device pixels left out at each end of an edge
    bool sides[4] = {true, true, true, true};
    // Lines between the control's edge and the outline looked for: an etched
    // frame's shadow lies one line inside on the right and at the bottom.
    int linesIn[4] = {0, 0, 0, 0};
    QString row; // controls with the same row must look alike
};

class Checker
{
public:
    Checker(const QImage &picture, qreal scale)
        : image(picture), line(std::max(1, int(std::lround(scale))))
    {
    }

    // The run of the outline's colour across an edge at one point along it,
    // looked for from one pixel outside the edge to two lines inside.
    std::optional<Run> runAt(const Target &target, Side side, int along) const
    {
        for (int depth = -1; depth <= 2 * line + 1; ++depth) {
            if (!matches(target, side, along, depth))
                continue;
            int length = 1;
            while (length <= 3 * line && matches(target, side, along, depth + length))
                ++length;
            return Run{depth, length};
        }
        return std::nullopt;
    }

    // Every broken edge of the target, and the runs its whole edges show.
    QStringList check(const Target &target, QMap<Side, Run> &runs) const
    {
        QStringList faults;
        for (const Side side : {Side::Left, Side::Top, Side::Right, Side::Bottom}) {
            if (!target.sides[int(side)])
                continue;
            const bool across = side == Side::Top || side == Side::Bottom;
            const int first =
                (across ? target.device.left() : target.device.top()) + target.cornerMargin;
            const int last =
                (across ? target.device.right() : target.device.bottom()) - target.cornerMargin;
            // The edge's run is the one seen most often along it; a point
            // where the run starts elsewhere or is shorter breaks the edge.
            // Ink of a key's text touching the outline from inside may make
            // a run longer, which leaves the edge whole.
            int missing = 0;
            QList<Run> found;
            QMap<QPair<int, int>, int> tally;
            for (int along = first; along <= last; ++along) {
                const std::optional<Run> run = runAt(target, side, along);
                if (!run) {
                    ++missing;
                    continue;
                }
                found << *run;
                ++tally[{run->depth, run->length}];
            }
            const int points = last - first + 1;
            std::optional<Run> seen;
            int most = 0;
            for (auto it = tally.cbegin(); it != tally.cend(); ++it) {
                if (it.value() > most) {
                    most = it.value();
                    seen = Run{it.key().first, it.key().second};
                }
            }
            bool uneven = false;
            QString unevenAt;
            for (qsizetype i = 0; i < found.size() && !uneven; ++i) {
                const Run &run = found.at(i);
                if (run.depth != seen->depth || run.length < seen->length) {
                    uneven = true;
                    unevenAt = QStringLiteral(" (from %1 for %2, elsewhere from %3 for %4)")
                                   .arg(run.depth)
                                   .arg(run.length)
                                   .arg(seen->depth)
                                   .arg(seen->length);
                }
            }
            const int expected = target.linesIn[int(side)] * line;
            if (points <= 0)
                continue;
            if (missing) {
                faults << QStringLiteral("%1: %2 edge missing at %3 of %4 points")
                              .arg(target.name, sideName(side))
                              .arg(missing)
                              .arg(points);
            } else if (uneven) {
                faults << QStringLiteral("%1: %2 edge uneven%3")
                              .arg(target.name, sideName(side), unevenAt);
            } else if (std::abs(seen->depth - expected) > line / 2) {
                faults << QStringLiteral("%1: %2 edge %3 device pixels off the control's edge")
                              .arg(target.name, sideName(side))
                              .arg(seen->depth - expected);
            } else {
                runs.insert(side, *seen);
            }
        }
        return faults;
    }

private:
    bool matches(const Target &target, Side side, int along, int depth) const
    {
        const QRect &r = target.device;
        QPoint p;
        switch (side) {
        case Side::Left:
            p = {r.left() + depth, along};
            break;
        case Side::Right:
            p = {r.right() - depth, along};
            break;
        case Side::Top:
            p = {along, r.top() + depth};
            break;
        case Side::Bottom:
            p = {along, r.bottom() - depth};
            break;
        }
        return image.valid(p) && near(image.pixel(p), target.colour);
    }

    const QImage &image;
    int line;
};

// Where a frame's top line lies in a picture: the first row of the frame's
// colour in its right fifth, which no title reaches. Where the picture was
// drawn with other fonts than the window at hand (a Windows build), the
// title's height, and so the line's place, is read off the picture.
inline std::optional<int> measuredFrameTop(const QImage &picture, const QRect &frame, QRgb colour)
{
    const int x = frame.right() - frame.width() / 8;
    for (int y = frame.top(); y < frame.top() + frame.height() / 2; ++y) {
        if (picture.valid(x, y) && near(picture.pixel(x, y), colour))
            return y;
    }
    return std::nullopt;
}

// The program's own outlined controls in `window`, placed in a picture of
// the window taken at `scale` with its client area's corner at `origin`;
// given the picture, frame tops and titles are measured in it.
inline QList<Target> targets(const QWidget &window, qreal scale, QPoint origin,
                             const QImage *measureIn = nullptr)
{
    QList<Target> found;
    const int line = std::max(1, int(std::lround(scale)));
    const auto placed = [&](const QWidget *control, QRect area) {
        return devicePixels(QRectF(area.translated(control->mapTo(&window, QPoint()))), scale,
                            origin);
    };
    for (const SpeedButton *key : window.findChildren<SpeedButton *>()) {
        const QRect keyPixels = clickablePixels(
            QRectF(QRect(key->mapTo(&window, QPoint()), key->size())), scale, origin);
        Target target{key->objectName(), keyPixels, qRgb(160, 160, 160), 2 * line + 1};
        target.row =
            QStringLiteral("%1 at %2").arg(key->parentWidget()->objectName()).arg(key->y());
        found << target;
    }
    const QRgb frameColour = qRgb(160, 160, 160);
    for (const GroupFrame *frame : window.findChildren<GroupFrame *>()) {
        // The frame's top runs through the middle of the title's line, and
        // only the part right of the title is looked at there.
        int frameTop = frame->fontMetrics().height() / 2;
        int titleEnd = 8 + frame->fontMetrics().horizontalAdvance(frame->title()) + 8;
        if (measureIn) {
            const QRect whole = placed(frame, frame->rect());
            const std::optional<int> row = measuredFrameTop(*measureIn, whole, frameColour);
            if (!row) {
                found << Target{frame->objectName() + QStringLiteral(" (no top line)"), whole,
                                frameColour, whole.width()};
                continue;
            }
            frameTop = int(std::lround((*row + line / 2 - whole.top()) / scale));
            titleEnd = frame->width() * 4 / 5;
        }
        Target target{frame->objectName(), placed(frame, frame->rect().adjusted(0, frameTop, 0, 0)),
                      frameColour, 2 * line + 1};
        target.linesIn[int(Side::Right)] = target.linesIn[int(Side::Bottom)] = 1;
        target.sides[int(Side::Top)] = false;
        found << target;
        Target top{frame->objectName() + QStringLiteral(" (beside its title)"),
                   placed(frame, QRect(titleEnd, frameTop, frame->width() - titleEnd,
                                       frame->height() - frameTop)),
                   frameColour, 2 * line + 1};
        top.sides[int(Side::Left)] = top.sides[int(Side::Right)] = top.sides[int(Side::Bottom)] =
            false;
        found << top;
    }
    for (const Shape *shape : window.findChildren<Shape *>()) {
        if (!shape->isVisible())
            continue;
        if (shape->kind() == Shape::Kind::RoundRect) {
            const int radius =
                int(std::ceil(std::min(shape->width(), shape->height()) / 8.0 * scale));
            found << Target{shape->objectName(), placed(shape, shape->rect()), qRgb(128, 128, 128),
                            radius + 2 * line};
        } else if (!measureIn) {
            // A fraction bar: two pixels high, solid black from edge to edge.
            // Its width follows the numbers' fonts, so it is not looked for
            // in a picture drawn with other fonts.
            Target bar{shape->objectName(), placed(shape, shape->rect()), qRgb(0, 0, 0), 1};
            bar.sides[int(Side::Left)] = bar.sides[int(Side::Right)] = false;
            found << bar;
        }
    }
    return found;
}

// Every broken edge in the picture, and how many controls have one.
struct Report
{
    QStringList faults;
    int controls = 0;
    int broken = 0;
    int keysAndButtons = 0;
    int brokenKeysAndButtons = 0;
};

enum class Fonts { SameAsWindow, Other };

inline Report check(const QImage &picture, const QWidget &window, qreal scale, QPoint origin = {},
                    Fonts fonts = Fonts::SameAsWindow)
{
    Report report;
    const Checker checker(picture, scale);
    QMap<QString, QPair<QString, QMap<Side, Run>>> rows;
    for (const Target &target :
         targets(window, scale, origin, fonts == Fonts::Other ? &picture : nullptr)) {
        QMap<Side, Run> runs;
        const QStringList faults = checker.check(target, runs);
        const bool key = !target.row.isEmpty();
        ++report.controls;
        report.keysAndButtons += key;
        if (!faults.isEmpty()) {
            ++report.broken;
            report.brokenKeysAndButtons += key;
            report.faults << faults;
            continue;
        }
        if (!key)
            continue;
        if (!rows.contains(target.row)) {
            rows.insert(target.row, {target.name, runs});
        } else if (rows.value(target.row).second != runs) {
            ++report.broken;
            ++report.brokenKeysAndButtons;
            report.faults << QStringLiteral("%1: outline unlike %2's in the same row")
                                 .arg(target.name, rows.value(target.row).first);
        }
    }
    return report;
}

} // namespace outline
