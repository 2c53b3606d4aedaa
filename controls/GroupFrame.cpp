// SPDX-License-Identifier: GPL-3.0-or-later
#include "GroupFrame.h"

#include "PixelGrid.h"

#include <QPainter>

namespace {
constexpr int TitleIndent = 8;
constexpr int TitlePadding = 2;
const QColor Shadow{160, 160, 160};
const QColor Highlight{255, 255, 255};
} // namespace

GroupFrame::GroupFrame(QWidget *parent) : QGroupBox(parent) { setAutoFillBackground(true); }

void GroupFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int frameTop = metrics.height() / 2;
    // The etched frame: a shadow line with a highlight line one pixel below
    // and to the right of it.
    const PixelGrid grid(painter, rect().adjusted(0, frameTop, 0, 0), rect());
    grid.fillOutline(painter, 0, 0, -2, -2, Shadow);
    grid.fillOutline(painter, 1, 1, -1, -1, Highlight);

    if (title().isEmpty())
        return;
    const QRect titleRect(TitleIndent, 0, metrics.horizontalAdvance(title()) + 2 * TitlePadding,
                          metrics.height());
    painter.fillRect(titleRect, palette().color(backgroundRole()));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignCenter | Qt::TextSingleLine, title());
}
