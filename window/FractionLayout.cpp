// SPDX-License-Identifier: GPL-3.0-or-later
#include "FractionLayout.h"

#include "AutoSizeLabel.h"
#include "Shape.h"

namespace {

void setLeft(QWidget *control, int left) { control->move(left, control->y()); }

// One past the last pixel, so an element placed here touches its neighbour without overlapping it.
int rightEdge(const QWidget *control) { return control->x() + control->width(); }

void fitBar(AutoSizeLabel *longer, AutoSizeLabel *shorter, Shape *bar)
{
    bar->resize(longer->width(), bar->height());
    setLeft(longer, bar->x());
    setLeft(shorter, bar->x());
    // Otherwise the next change of text or font would shrink the label back to its natural width.
    // It must be switched on again before the next layout, which needs natural sizes.
    shorter->setAutoSize(false);
    shorter->resize(longer->width(), shorter->height());
}

} // namespace

void LayoutFraction(AutoSizeLabel *numerator, AutoSizeLabel *denominator, Shape *bar,
                    int numeratorLength, int denominatorLength)
{
    if (numeratorLength > denominatorLength)
        fitBar(numerator, denominator, bar);
    else
        fitBar(denominator, numerator, bar);
}

// With Shape1 at 190 and a longer number 48 wide, the sign goes to 238; if the sign is 45 wide,
// Shape2 goes to 283.
void PlaceRowFraction1(const TFractionRow &row, int numeratorLength, int denominatorLength)
{
    LayoutFraction(row.Lbl_ch1, row.Lbl_zn1, row.Shape1, numeratorLength, denominatorLength);
    setLeft(row.Lbl_umn, rightEdge(row.Shape1));
    setLeft(row.Shape2, rightEdge(row.Lbl_umn));
}

// Must follow PlaceRowFraction1, which sets the position of Shape2 that everything here starts
// from.
void PlaceRowFraction2(const TFractionRow &row, int numeratorLength, int denominatorLength)
{
    LayoutFraction(row.Lbl_ch2, row.Lbl_zn2, row.Shape2, numeratorLength, denominatorLength);
    setLeft(row.Lbl_r1, rightEdge(row.Shape2));
    setLeft(row.Shape3, rightEdge(row.Lbl_r1));
    setLeft(row.Lbl_ch3, row.Shape3->x());
    setLeft(row.Lbl_zn3, row.Shape3->x());
}
