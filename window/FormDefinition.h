// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's form: every control as one row of a table (name, kind,
// parent, place, size, text, font, look, spoken name and click handler), the
// way a form file describes a window. BuildForm creates the controls from the
// table into a TForm1Controls, whose typed members carry the controls' own
// names, and connects each button to its handler; the window then works with
// those members only.
#pragma once

class AutoSizeLabel;
class GroupFrame;
class PictureBox;
class Shape;
class SpeedButton;
class TForm1;

struct TForm1Controls
{
    GroupFrame *GroupBox1 = nullptr;
    PictureBox *Image1 = nullptr;
    Shape *Shape4 = nullptr;
    SpeedButton *SpeedButton2 = nullptr;
    AutoSizeLabel *Lbl_ch1 = nullptr;
    SpeedButton *Btn_dal = nullptr;
    SpeedButton *SpeedButton3 = nullptr;
    AutoSizeLabel *Lbl_osh = nullptr;
    AutoSizeLabel *Lbl_umn = nullptr;
    AutoSizeLabel *Lbl_zn1 = nullptr;
    Shape *Shape1 = nullptr;
    AutoSizeLabel *Lbl_ch2 = nullptr;
    AutoSizeLabel *Lbl_zn2 = nullptr;
    Shape *Shape2 = nullptr;
    AutoSizeLabel *Lbl_r1 = nullptr;
    Shape *Shape3 = nullptr;
    AutoSizeLabel *Lbl_ch3 = nullptr;
    AutoSizeLabel *Lbl_zn3 = nullptr;
    AutoSizeLabel *Label6 = nullptr;
    AutoSizeLabel *Label1 = nullptr;
    Shape *Shape6 = nullptr;
    AutoSizeLabel *Lbl_zad = nullptr;
    GroupFrame *GB_02 = nullptr;
    GroupFrame *GB_03 = nullptr;

    // The numerator keypad, in GB_02.
    SpeedButton *SpeedButton43 = nullptr;
    SpeedButton *SpeedButton44 = nullptr;
    SpeedButton *SpeedButton39 = nullptr;
    SpeedButton *SpeedButton40 = nullptr;
    SpeedButton *SpeedButton41 = nullptr;
    SpeedButton *SpeedButton48 = nullptr;
    SpeedButton *SpeedButton45 = nullptr;
    SpeedButton *SpeedButton46 = nullptr;
    SpeedButton *SpeedButton47 = nullptr;
    SpeedButton *SpeedButton42 = nullptr;
    SpeedButton *SpeedButton49 = nullptr;
    SpeedButton *SpeedButton50 = nullptr;
    AutoSizeLabel *Ch_ver = nullptr;

    // The denominator keypad, in GB_03.
    SpeedButton *SpeedButton55 = nullptr;
    SpeedButton *SpeedButton56 = nullptr;
    SpeedButton *SpeedButton51 = nullptr;
    SpeedButton *SpeedButton52 = nullptr;
    SpeedButton *SpeedButton53 = nullptr;
    SpeedButton *SpeedButton60 = nullptr;
    SpeedButton *SpeedButton57 = nullptr;
    SpeedButton *SpeedButton58 = nullptr;
    SpeedButton *SpeedButton59 = nullptr;
    SpeedButton *SpeedButton54 = nullptr;
    SpeedButton *SpeedButton61 = nullptr;
    SpeedButton *SpeedButton62 = nullptr;
    AutoSizeLabel *Zn_ver = nullptr;
};

// Gives the window its own properties (name, title, frame, size, font,
// background), creates every control inside it in creation order (later
// controls lie above earlier ones, so the picture is beneath everything and
// each counter's number lies over its frame) and connects each button's
// click to its handler on `form`.
void BuildForm(TForm1 &form, TForm1Controls &controls);
