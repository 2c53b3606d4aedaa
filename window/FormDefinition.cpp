// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormDefinition.h"

#include "AutoSizeLabel.h"
#include "DesignFont.h"
#include "GroupFrame.h"
#include "PictureBox.h"
#include "Shape.h"
#include "SpeedButton.h"

#include <QGroupBox>

#include <array>

namespace {

enum class Kind { GroupBox, Picture, Shape, Button, Label };

enum class Look {
    Plain,
    WhiteBackground,
    Rectangle,    // black 1-pixel outline, white fill
    RoundRect,    // gray outline, white fill
    CentredFixed, // centred text, fixed size, transparent
    Natural,      // natural size, transparent
    NaturalOnWhite,
    Verdict, // natural size, right-aligned, transparent
};

struct FontDef
{
    const char *family = nullptr; // nullptr: the parent's font
    int pixels = 0;
};

struct ControlDef
{
    const char *name;
    Kind kind;
    const char *parent;
    int left, top, width, height;
    const char *text;
    FontDef font;
    Look look;
    // What a screen reader says: a button's name, or the words before a
    // label's text ("задания: 3").
    const char *spoken;
};

constexpr QColor FrameGray{128, 128, 128};

constexpr FontDef Serif48{"Times New Roman", 48};
constexpr FontDef Serif32{"Times New Roman", 32};
constexpr FontDef Sans19{"Arial", 19};
constexpr FontDef Inherited{};

// clang-format off
constexpr std::array Controls{
    ControlDef{"GroupBox1",    Kind::GroupBox, nullptr,     8,   8,   689, 345, "Корвелин", {"MS Sans Serif", 16}, Look::WhiteBackground, ""},
    ControlDef{"Image1",       Kind::Picture,  "GroupBox1", 8,   24,  544, 250, "",         Inherited, Look::Plain, "доска"},
    ControlDef{"Shape4",       Kind::Shape,    "GroupBox1", 606, 110, 57,  35,  "",         Inherited, Look::RoundRect, ""},
    ControlDef{"SpeedButton2", Kind::Button,   "GroupBox1", 566, 224, 100, 30,  "Сброс",    Sans19,    Look::Plain, "Сброс: обнулить счётчики и дать новое задание"},
    ControlDef{"Lbl_ch1",      Kind::Label,    "GroupBox1", 190, 48,  48,  57,  "12",       Serif48,   Look::CentredFixed, "числитель первой дроби"},
    ControlDef{"Btn_dal",      Kind::Button,   "GroupBox1", 566, 189, 100, 30,  "Далее",    Sans19,    Look::Plain, "Далее: следующее задание"},
    ControlDef{"SpeedButton3", Kind::Button,   "GroupBox1", 566, 259, 100, 30,  "Закрыть",  Sans19,    Look::Plain, "Закрыть программу"},
    ControlDef{"Lbl_osh",      Kind::Label,    "GroupBox1", 606, 110, 57,  36,  "1,2",      Serif32,   Look::CentredFixed, "ошибки"},
    ControlDef{"Lbl_umn",      Kind::Label,    "GroupBox1", 248, 46,  45,  69,  " . ",      {"Times New Roman", 61}, Look::Natural, "умножить"},
    ControlDef{"Lbl_zn1",      Kind::Label,    "GroupBox1", 192, 96,  46,  55,  "12",       Serif48,   Look::CentredFixed, "знаменатель первой дроби"},
    ControlDef{"Shape1",       Kind::Shape,    "GroupBox1", 190, 98,  20,  2,   "",         Inherited, Look::Rectangle, ""},
    ControlDef{"Lbl_ch2",      Kind::Label,    "GroupBox1", 290, 48,  48,  57,  "12",       Serif48,   Look::CentredFixed, "числитель второй дроби"},
    ControlDef{"Lbl_zn2",      Kind::Label,    "GroupBox1", 290, 96,  48,  57,  "12",       Serif48,   Look::CentredFixed, "знаменатель второй дроби"},
    ControlDef{"Shape2",       Kind::Shape,    "GroupBox1", 290, 98,  47,  2,   "",         Inherited, Look::Rectangle, ""},
    ControlDef{"Lbl_r1",       Kind::Label,    "GroupBox1", 340, 72,  51,  55,  " = ",      Serif48,   Look::Natural, "равно"},
    ControlDef{"Shape3",       Kind::Shape,    "GroupBox1", 390, 98,  20,  2,   "",         Inherited, Look::Rectangle, ""},
    ControlDef{"Lbl_ch3",      Kind::Label,    "GroupBox1", 414, 48,  48,  55,  "12",       Serif48,   Look::CentredFixed, "числитель ответа"},
    ControlDef{"Lbl_zn3",      Kind::Label,    "GroupBox1", 422, 96,  48,  55,  "12",       Serif48,   Look::CentredFixed, "знаменатель ответа"},
    ControlDef{"Label6",       Kind::Label,    "GroupBox1", 596, 150, 64,  22,  "ошибки",   Sans19,    Look::NaturalOnWhite, ""},
    ControlDef{"Label1",       Kind::Label,    "GroupBox1", 596, 78,  70,  22,  "задания",  Sans19,    Look::NaturalOnWhite, ""},
    ControlDef{"Shape6",       Kind::Shape,    "GroupBox1", 606, 38,  57,  36,  "",         Inherited, Look::RoundRect, ""},
    ControlDef{"Lbl_zad",      Kind::Label,    "GroupBox1", 606, 38,  57,  36,  "1,2",      Serif32,   Look::CentredFixed, "задания"},
    ControlDef{"GB_02",        Kind::GroupBox, "GroupBox1", 269, 180, 135, 110, "числитель",   Inherited, Look::WhiteBackground, ""},
    ControlDef{"GB_03",        Kind::GroupBox, "GroupBox1", 417, 180, 135, 110, "знаменатель", Inherited, Look::WhiteBackground, ""},
};

// The two keypads are laid out alike: one row per key, with its name on the
// numerator keypad and on the denominator keypad.
struct KeyDef
{
    int left, top, width, height;
    const char *text;
    FontDef font;
    Kind kind;
    Look look;
    const char *numeratorName;
    const char *denominatorName;
    // Spoken name: {key} is the key's text, {half} the keypad's half
    // ("числитель"), {of half} the same in the genitive ("числителя").
    const char *spoken;
};

constexpr FontDef Sans16{"Arial", 16};

constexpr std::array Keys{
    KeyDef{5,   40, 23, 20, "5", Sans16, Kind::Button, Look::Plain, "SpeedButton43", "SpeedButton55", "{key}, {half}"},
    KeyDef{30,  40, 23, 20, "6", Sans16, Kind::Button, Look::Plain, "SpeedButton44", "SpeedButton56", "{key}, {half}"},
    KeyDef{55,  40, 23, 20, "7", Sans16, Kind::Button, Look::Plain, "SpeedButton39", "SpeedButton51", "{key}, {half}"},
    KeyDef{80,  40, 23, 20, "8", Sans16, Kind::Button, Look::Plain, "SpeedButton40", "SpeedButton52", "{key}, {half}"},
    KeyDef{105, 40, 23, 20, "9", Sans16, Kind::Button, Look::Plain, "SpeedButton41", "SpeedButton53", "{key}, {half}"},
    KeyDef{5,   61, 23, 20, "0", Sans16, Kind::Button, Look::Plain, "SpeedButton48", "SpeedButton60", "{key}, {half}"},
    KeyDef{30,  61, 23, 20, "1", Sans16, Kind::Button, Look::Plain, "SpeedButton45", "SpeedButton57", "{key}, {half}"},
    KeyDef{55,  61, 23, 20, "2", Sans16, Kind::Button, Look::Plain, "SpeedButton46", "SpeedButton58", "{key}, {half}"},
    KeyDef{80,  61, 23, 20, "3", Sans16, Kind::Button, Look::Plain, "SpeedButton47", "SpeedButton59", "{key}, {half}"},
    KeyDef{105, 61, 23, 20, "4", Sans16, Kind::Button, Look::Plain, "SpeedButton42", "SpeedButton54", "{key}, {half}"},
    KeyDef{5,   82, 48, 20, "<<<",      {"Arial", 13}, Kind::Button, Look::Plain, "SpeedButton49", "SpeedButton61", "стереть {half}"},
    KeyDef{55,  82, 73, 20, "проверка", {"Arial", 15}, Kind::Button, Look::Plain, "SpeedButton50", "SpeedButton62", "проверка {of half}"},
    KeyDef{75,  16, 53, 22, "верно",    Sans19,        Kind::Label,  Look::Verdict, "Ch_ver", "Zn_ver", "{half}"},
};
// clang-format on

QWidget *createControl(Kind kind, Look look, QWidget *parent)
{
    switch (kind) {
    case Kind::GroupBox:
        return new GroupFrame(parent);
    case Kind::Picture:
        return new PictureBox(parent);
    case Kind::Shape:
        return look == Look::RoundRect
                   ? new Shape(Shape::Kind::RoundRect, FrameGray, Qt::white, parent)
                   : new Shape(Shape::Kind::Rectangle, Qt::black, Qt::white, parent);
    case Kind::Button:
        return new SpeedButton(parent);
    case Kind::Label:
        return new AutoSizeLabel(parent);
    }
    return nullptr;
}

void applyLook(QWidget *control, Look look)
{
    if (look == Look::WhiteBackground) {
        QPalette palette = control->palette();
        palette.setColor(QPalette::Window, Qt::white);
        control->setPalette(palette);
        control->setAutoFillBackground(true);
    }
    auto *label = qobject_cast<AutoSizeLabel *>(control);
    if (!label)
        return;
    switch (look) {
    case Look::CentredFixed:
        label->setAlignment(Qt::AlignHCenter);
        break;
    case Look::NaturalOnWhite:
        label->setBackground(Qt::white);
        label->setAutoSize(true);
        break;
    case Look::Verdict:
        label->setAlignment(Qt::AlignRight);
        label->setAutoSize(true);
        break;
    default:
        label->setAutoSize(true);
        break;
    }
}

void setText(QWidget *control, const char *utf8)
{
    const QString text = QString::fromUtf8(utf8);
    if (auto *label = qobject_cast<AutoSizeLabel *>(control))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(text);
    else if (auto *box = qobject_cast<QGroupBox *>(control))
        box->setTitle(text);
}

void setSpoken(QWidget *control, const QString &spoken)
{
    if (spoken.isEmpty())
        return;
    if (auto *label = qobject_cast<AutoSizeLabel *>(control))
        label->setSpokenPrefix(spoken);
    else
        control->setAccessibleName(spoken);
}

void create(QWidget *parent, const char *name, Kind kind, const QRect &place, const char *text,
            FontDef font, Look look, const QString &spoken)
{
    QWidget *control = createControl(kind, look, parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    if (font.family)
        control->setFont(DesignFont(font.family, font.pixels));
    setSpoken(control, spoken);
    setText(control, text);
    applyLook(control, look);
}

struct Keypad
{
    const char *groupBox;
    const char *half;
    const char *halfGenitive;
    const char *KeyDef::*name;
};

constexpr std::array Keypads{
    Keypad{"GB_02", "числитель", "числителя", &KeyDef::numeratorName},
    Keypad{"GB_03", "знаменатель", "знаменателя", &KeyDef::denominatorName},
};

} // namespace

void BuildForm(QWidget *form)
{
    for (const ControlDef &def : Controls) {
        QWidget *parent =
            def.parent ? form->findChild<QWidget *>(QString::fromLatin1(def.parent)) : form;
        create(parent, def.name, def.kind, {def.left, def.top, def.width, def.height}, def.text,
               def.font, def.look, QString::fromUtf8(def.spoken));
    }
    for (const Keypad &pad : Keypads) {
        auto *box = form->findChild<QWidget *>(QString::fromLatin1(pad.groupBox));
        for (const KeyDef &key : Keys) {
            const QString spoken =
                QString::fromUtf8(key.spoken)
                    .replace(QStringLiteral("{key}"), QString::fromUtf8(key.text))
                    .replace(QStringLiteral("{half}"), QString::fromUtf8(pad.half))
                    .replace(QStringLiteral("{of half}"), QString::fromUtf8(pad.halfGenitive));
            create(box, key.*pad.name, key.kind, {key.left, key.top, key.width, key.height},
                   key.text, key.font, key.look, spoken);
        }
    }
}
