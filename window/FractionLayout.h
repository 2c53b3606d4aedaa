// SPDX-License-Identifier: GPL-3.0-or-later
// Places the task row on the board: fraction 1, the multiplication sign,
// fraction 2, the equals sign and the answer. Each bar is as wide as the
// longer of its two numbers (longer by digit count; on a tie the denominator
// decides), both numbers start at the bar's left edge so the shorter one is
// centred, and each element starts where the one before it ends. Only left
// edges and widths change; the row is anchored by Shape1, which never moves.
#pragma once

class AutoSizeLabel;
class Shape;

struct TFractionRow
{
    AutoSizeLabel *Lbl_ch1;
    AutoSizeLabel *Lbl_zn1;
    Shape *Shape1;
    AutoSizeLabel *Lbl_umn;
    AutoSizeLabel *Lbl_ch2;
    AutoSizeLabel *Lbl_zn2;
    Shape *Shape2;
    AutoSizeLabel *Lbl_r1;
    AutoSizeLabel *Lbl_ch3;
    AutoSizeLabel *Lbl_zn3;
    Shape *Shape3;
};

// Both labels must hold their texts at natural size on entry. The bar stays
// where it is; the labels move to it, and the shorter number's label takes
// the longer one's width so its text is centred.
void LayoutFraction(AutoSizeLabel *numerator, AutoSizeLabel *denominator, Shape *bar,
                    int numeratorLength, int denominatorLength);

// A new task is placed in two halves, each once its fraction's numbers are
// shown. The first lays out fraction 1 and places the multiplication sign
// and bar 2 after it.
void PlaceRowFraction1(const TFractionRow &row, int numeratorLength, int denominatorLength);
// The second lays out fraction 2 and places the equals sign, the answer bar
// and the answer's numbers after it.
void PlaceRowFraction2(const TFractionRow &row, int numeratorLength, int denominatorLength);
