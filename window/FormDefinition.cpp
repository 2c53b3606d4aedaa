// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormDefinition.h"

#include "AutoSizeLabel.h"
#include "DesignFont.h"
#include "GroupFrame.h"
#include "PictureBox.h"
#include "Shape.h"
#include "SpeedButton.h"
#include "Unit1.h"

#include <array>
#include <type_traits>

namespace {

using Form = TForm1Controls;
using Handler = void (TForm1::*)();

// Fitted: fixed, and a text too wide for the label is drawn smaller.
enum class Sizing { Fixed, Natural, Fitted };
// Read only by applyLook for labels, as Sizing is; rows of other kinds carry both just to fill
// their columns.
enum class Align { Left, Centre, Right };
// A label paints its own white, while a group box gets it through its palette. The Shape version
// of applyLook ignores this value, so a shape is white inside even in a Clear row.
enum class Fill { Transparent, White };
// A shape's look: a black 1-pixel outline (so a 2-pixel-high one is a solid
// bar) or a gray rounded frame, both filled white. Controls other than
// shapes have none.
enum class Outline { None, Rectangle, RoundRect };

// The size counts only together with a family: while family is null, make sets no font at all.
struct FontDef
{
    const char *family = nullptr; // nullptr: the parent's font
    int pixels = 0;
};

// Declared ahead because Factory takes a ControlDef by reference and ControlDef in turn holds a
// Factory.
struct ControlDef;
// Creates the control of a row, stores it in its member of the form and
// gives it what only its kind has (text, sizing, outline, handler).
using Factory = QWidget *(*)(TForm1 &window, Form &form, QWidget *parent, const ControlDef &def);

// One control as a row of positional values, so the order of the fields is the order of the
// table's columns and of the row BuildForm puts together for each key. Two fields of the same type
// could be swapped without a compile error, mixing up their values.
struct ControlDef
{
    const char *name;
    Factory create;
    // Names a member of the form rather than a widget: the tables are compile-time constants, and
    // the parent widget exists only once its own row has been created.
    GroupFrame *Form::*parent; // nullptr: the window itself
    // Relative to the parent. For a Natural label the size is only a starting value, but with
    // Align::Right the sum of left and width still decides where its right edge stays.
    int left, top, width, height;
    const char *text;
    FontDef font;
    Outline outline;
    Sizing sizing;
    Align align;
    Fill background;
    // What a screen reader says: a button's name, or the words before a
    // label's text ("задания: 3").
    const char *spoken;
    Handler onClick;
};

constexpr QColor FrameGray{128, 128, 128};

// The control's static type picks the overload at compile time, so make can treat every kind
// alike. A kind that is neither label, button nor group box lands in the QWidget version, which
// drops the text.
void setText(AutoSizeLabel *label, const QString &text) { label->setText(text); }
void setText(QAbstractButton *button, const QString &text) { button->setText(text); }
void setText(QGroupBox *box, const QString &text) { box->setTitle(text); }
void setText(QWidget *, const QString &) {}

void setSpoken(AutoSizeLabel *label, const QString &spoken) { label->setSpokenPrefix(spoken); }
void setSpoken(QWidget *control, const QString &spoken) { control->setAccessibleName(spoken); }

void applyLook(AutoSizeLabel *label, const ControlDef &def)
{
    // The label fills its rectangle with this colour in its own paintEvent, so it needs no palette
    // change.
    if (def.background == Fill::White)
        label->setBackground(Qt::white);
    label->setAlignment(def.align == Align::Centre  ? Qt::AlignHCenter
                        : def.align == Align::Right ? Qt::AlignRight
                                                    : Qt::AlignLeft);
    label->setFitsText(def.sizing == Sizing::Fitted);
    // Last, so a right-aligned label fits its text by keeping its right edge.
    label->setAutoSize(def.sizing == Sizing::Natural);
}
// Only RoundRect is tested, so any other outline, None included, gives the black rectangle.
void applyLook(Shape *shape, const ControlDef &def)
{
    if (def.outline == Outline::RoundRect)
        shape->setShape(Shape::Kind::RoundRect, FrameGray, Qt::white);
    else
        shape->setShape(Shape::Kind::Rectangle, Qt::black, Qt::white);
}
// For the kinds that are neither label nor shape. A Clear control returns early and keeps the
// palette and fill setting it was created with.
void applyLook(QWidget *control, const ControlDef &def)
{
    if (def.background != Fill::White)
        return;
    // Changing one role in a copy of the current palette keeps the other colours. The palette
    // alone would not paint a child's background, hence the auto-fill.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, Qt::white);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

// The window is the receiver, so the connection ends when either the button or the window is
// destroyed. Handlers take no arguments; the checked flag that clicked carries is dropped.
void bind(TForm1 &window, QAbstractButton *button, Handler onClick)
{
    QObject::connect(button, &QAbstractButton::clicked, &window, onClick);
}
// Does nothing, but lets make compile for controls that are not buttons. A handler given in such a
// control's row would be ignored without a message.
void bind(TForm1 &, QWidget *, Handler) {}

// Instantiated once per member of the form, with the control's class taken from the member's type:
// &Form::Shape1 has type Shape *, so a Shape is created. All instances share one signature, which
// lets a table hold them as plain Factory pointers.
template <auto member>
QWidget *make(TForm1 &window, Form &form, QWidget *parent, const ControlDef &def)
{
    using Control = std::remove_pointer_t<std::remove_reference_t<decltype(form.*member)>>;
    // The Qt parent owns the control and deletes it; the pointer in the form is only a reference
    // to it.
    auto *control = new Control(parent);
    // Stored right away, so that later rows can name this member as their parent.
    form.*member = control;
    control->setObjectName(QString::fromLatin1(def.name));
    control->setGeometry(def.left, def.top, def.width, def.height);
    // Set before applyLook, which may fit a label to its text: the natural size is measured with
    // the label's current font.
    if (def.font.family)
        control->setFont(DesignFont(def.font.family, def.font.pixels));
    // An empty string means no spoken name. The pointer itself must not be null, since its first
    // character is read here.
    if (*def.spoken)
        setSpoken(control, QString::fromUtf8(def.spoken));
    // Text comes before the look, so that switching on auto-size at the end of applyLook measures
    // the real text.
    setText(control, QString::fromUtf8(def.text));
    applyLook(control, def);
    if (def.onClick)
        bind(window, control, def.onClick);
    return control;
}

// A control's name is written once, as its member; the object name that the
// handlers' tests and screen readers see is made from it.
#define CONTROL(member) #member, &make < &Form::member>

constexpr FontDef Serif48{"Times New Roman", 48};
constexpr FontDef Serif32{"Times New Roman", 32};
constexpr FontDef Sans19{"Arial", 19};
constexpr FontDef Sans16{"Arial", 16};
// With no family the control follows its parent: GB_02 and GB_03 take the 16-pixel font of
// GroupBox1, not the window's 11-pixel one.
constexpr FontDef Inherited{};

// Short names that keep the table's columns narrow. A null parent stands for the window itself,
// which create resolves.
constexpr auto Window = nullptr;
constexpr auto Group = &Form::GroupBox1;
constexpr auto None = Outline::None;
constexpr auto Fixed = Sizing::Fixed;
constexpr auto Natural = Sizing::Natural;
constexpr auto Fitted = Sizing::Fitted;
constexpr auto Left = Align::Left;
constexpr auto Centre = Align::Centre;
constexpr auto Right = Align::Right;
constexpr auto Clear = Fill::Transparent;
constexpr auto White = Fill::White;

// clang-format off
constexpr std::array Controls{
    //         name and kind          parent  left top  width height text      font                   outline             sizing   align   fill   spoken name                                    on click
    ControlDef{CONTROL(GroupBox1),    Window, 8,   8,   689, 345, "Корвелин",    {"MS Sans Serif", 16}, None,               Fixed,   Left,   White, "",                                             nullptr},
    ControlDef{CONTROL(Image1),       Group,  8,   24,  544, 250, "",            Inherited,             None,               Fixed,   Left,   Clear, "доска",                                        nullptr},
    ControlDef{CONTROL(Shape4),       Group,  606, 110, 57,  35,  "",            Inherited,             Outline::RoundRect, Fixed,   Left,   Clear, "",                                             nullptr},
    ControlDef{CONTROL(SpeedButton2), Group,  566, 224, 100, 30,  "Сброс",       Sans19,                None,               Fixed,   Left,   Clear, "Сброс: обнулить счётчики и дать новое задание", &TForm1::SpeedButton2Click},
    ControlDef{CONTROL(Lbl_ch1),      Group,  190, 48,  48,  57,  "12",          Serif48,               None,               Fixed,   Centre, Clear, "числитель первой дроби",                       nullptr},
    ControlDef{CONTROL(Btn_dal),      Group,  566, 189, 100, 30,  "Далее",       Sans19,                None,               Fixed,   Left,   Clear, "Далее: следующее задание",                     &TForm1::Btn_dalClick},
    ControlDef{CONTROL(SpeedButton3), Group,  566, 259, 100, 30,  "Закрыть",     Sans19,                None,               Fixed,   Left,   Clear, "Закрыть программу",                            &TForm1::SpeedButton3Click},
    ControlDef{CONTROL(Lbl_osh),      Group,  606, 110, 57,  36,  "1,2",         Serif32,               None,               Fitted,  Centre, Clear, "ошибки",                                       nullptr},
    ControlDef{CONTROL(Lbl_umn),      Group,  248, 46,  45,  69,  " . ",         {"Times New Roman", 61}, None,             Natural, Left,   Clear, "умножить",                                     nullptr},
    ControlDef{CONTROL(Lbl_zn1),      Group,  192, 96,  46,  55,  "12",          Serif48,               None,               Fixed,   Centre, Clear, "знаменатель первой дроби",                     nullptr},
    ControlDef{CONTROL(Shape1),       Group,  190, 98,  20,  2,   "",            Inherited,             Outline::Rectangle, Fixed,   Left,   Clear, "",                                             nullptr},
    ControlDef{CONTROL(Lbl_ch2),      Group,  290, 48,  48,  57,  "12",          Serif48,               None,               Fixed,   Centre, Clear, "числитель второй дроби",                       nullptr},
    ControlDef{CONTROL(Lbl_zn2),      Group,  290, 96,  48,  57,  "12",          Serif48,               None,               Fixed,   Centre, Clear, "знаменатель второй дроби",                     nullptr},
    ControlDef{CONTROL(Shape2),       Group,  290, 98,  47,  2,   "",            Inherited,             Outline::Rectangle, Fixed,   Left,   Clear, "",                                             nullptr},
    ControlDef{CONTROL(Lbl_r1),       Group,  340, 72,  51,  55,  " = ",         Serif48,               None,               Natural, Left,   Clear, "равно",                                        nullptr},
    ControlDef{CONTROL(Shape3),       Group,  390, 98,  20,  2,   "",            Inherited,             Outline::Rectangle, Fixed,   Left,   Clear, "",                                             nullptr},
    ControlDef{CONTROL(Lbl_ch3),      Group,  414, 48,  48,  55,  "12",          Serif48,               None,               Fixed,   Centre, Clear, "числитель ответа",                             nullptr},
    ControlDef{CONTROL(Lbl_zn3),      Group,  422, 96,  48,  55,  "12",          Serif48,               None,               Fixed,   Centre, Clear, "знаменатель ответа",                           nullptr},
    ControlDef{CONTROL(Label6),       Group,  596, 150, 64,  22,  "ошибки",      Sans19,                None,               Natural, Left,   White, "",                                             nullptr},
    ControlDef{CONTROL(Label1),       Group,  596, 78,  70,  22,  "задания",     Sans19,                None,               Natural, Left,   White, "",                                             nullptr},
    ControlDef{CONTROL(Shape6),       Group,  606, 38,  57,  36,  "",            Inherited,             Outline::RoundRect, Fixed,   Left,   Clear, "",                                             nullptr},
    ControlDef{CONTROL(Lbl_zad),      Group,  606, 38,  57,  36,  "1,2",         Serif32,               None,               Fitted,  Centre, Clear, "задания",                                      nullptr},
    ControlDef{CONTROL(GB_02),        Group,  269, 180, 135, 110, "числитель",   Inherited,             None,               Fixed,   Left,   White, "",                                             nullptr},
    ControlDef{CONTROL(GB_03),        Group,  417, 180, 135, 110, "знаменатель", Inherited,             None,               Fixed,   Left,   White, "",                                             nullptr},
};

// The two keypads are laid out alike: one row per key, with its control and
// handler on the numerator keypad and on the denominator keypad.
struct KeyControl
{
    // The part of a key that differs between the keypads; the rest of the row is shared through
    // KeyDef.
    const char *name;
    Factory create;
    Handler onClick;
};

// Two buttons in one row, so moving or relabelling a key changes both keypads together.
struct KeyDef
{
    int left, top, width, height;
    const char *text;
    FontDef font;
    // Spoken name: {key} is the key's text, {half} the keypad's half
    // ("числитель"), {of half} the same in the genitive ("числителя").
    const char *spoken;
    KeyControl numerator;
    KeyControl denominator;
};

// Places are relative to the keypad's box. Digit keys are 23 wide at steps of 25, leaving gaps of
// 2. The last one ends at 105 + 23 = 128, as do the check key (55 + 73) and the verdict label (75
// + 53), so a change to one right edge needs the others changed too.
constexpr std::array Keys{
    //     left top width height text        font           spoken name         numerator keypad                                     denominator keypad
    KeyDef{5,   40, 23, 20, "5",        Sans16,        "{key}, {half}",    {CONTROL(SpeedButton43), &TForm1::SpeedButton43Click}, {CONTROL(SpeedButton55), &TForm1::SpeedButton55Click}},
    KeyDef{30,  40, 23, 20, "6",        Sans16,        "{key}, {half}",    {CONTROL(SpeedButton44), &TForm1::SpeedButton44Click}, {CONTROL(SpeedButton56), &TForm1::SpeedButton56Click}},
    KeyDef{55,  40, 23, 20, "7",        Sans16,        "{key}, {half}",    {CONTROL(SpeedButton39), &TForm1::SpeedButton39Click}, {CONTROL(SpeedButton51), &TForm1::SpeedButton51Click}},
    KeyDef{80,  40, 23, 20, "8",        Sans16,        "{key}, {half}",    {CONTROL(SpeedButton40), &TForm1::SpeedButton40Click}, {CONTROL(SpeedButton52), &TForm1::SpeedButton52Click}},
    KeyDef{105, 40, 23, 20, "9",        Sans16,        "{key}, {half}",    {CONTROL(SpeedButton41), &TForm1::SpeedButton41Click}, {CONTROL(SpeedButton53), &TForm1::SpeedButton53Click}},
    KeyDef{5,   61, 23, 20, "0",        Sans16,        "{key}, {half}",    {CONTROL(SpeedButton48), &TForm1::SpeedButton48Click}, {CONTROL(SpeedButton60), &TForm1::SpeedButton60Click}},
    KeyDef{30,  61, 23, 20, "1",        Sans16,        "{key}, {half}",    {CONTROL(SpeedButton45), &TForm1::SpeedButton45Click}, {CONTROL(SpeedButton57), &TForm1::SpeedButton57Click}},
    KeyDef{55,  61, 23, 20, "2",        Sans16,        "{key}, {half}",    {CONTROL(SpeedButton46), &TForm1::SpeedButton46Click}, {CONTROL(SpeedButton58), &TForm1::SpeedButton58Click}},
    KeyDef{80,  61, 23, 20, "3",        Sans16,        "{key}, {half}",    {CONTROL(SpeedButton47), &TForm1::SpeedButton47Click}, {CONTROL(SpeedButton59), &TForm1::SpeedButton59Click}},
    KeyDef{105, 61, 23, 20, "4",        Sans16,        "{key}, {half}",    {CONTROL(SpeedButton42), &TForm1::SpeedButton42Click}, {CONTROL(SpeedButton54), &TForm1::SpeedButton54Click}},
    KeyDef{5,   82, 48, 20, "<<<",      {"Arial", 13}, "стереть {half}",   {CONTROL(SpeedButton49), &TForm1::SpeedButton49Click}, {CONTROL(SpeedButton61), &TForm1::SpeedButton61Click}},
    KeyDef{55,  82, 73, 20, "проверка", {"Arial", 15}, "проверка {of half}", {CONTROL(SpeedButton50), &TForm1::SpeedButton50Click}, {CONTROL(SpeedButton62), &TForm1::SpeedButton62Click}},
};

// Each keypad's verdict: natural size, right-aligned so that it grows and
// shrinks to the left of the keypad's right edge.
constexpr std::array Verdicts{
    ControlDef{CONTROL(Ch_ver), &Form::GB_02, 75, 16, 53, 22, "верно", Sans19, None, Natural, Right, Clear, "числитель",   nullptr},
    ControlDef{CONTROL(Zn_ver), &Form::GB_03, 75, 16, 53, 22, "верно", Sans19, None, Natural, Right, Clear, "знаменатель", nullptr},
};
// clang-format on

#undef CONTROL

// What turns the shared key rows into one particular keypad: the box to create them in, the words
// for their spoken names, and which of KeyDef's two KeyControl members to use.
struct Keypad
{
    GroupFrame *Form::*box;
    const char *half;
    const char *halfGenitive;
    KeyControl KeyDef::*control;
};

constexpr std::array Keypads{
    Keypad{&Form::GB_02, "числитель", "числителя", &KeyDef::numerator},
    Keypad{&Form::GB_03, "знаменатель", "знаменателя", &KeyDef::denominator},
};

struct WindowDef
{
    const char *name;
    const char *title;
    // Without the window frame. GroupBox1 at 8, 8 with size 689 x 345 leaves 8 free on the right
    // (705 - 697) and 6 below (359 - 353).
    QSize clientSize;
    FontDef font;
    // A dialog frame (fixed size, only a close box) that stays above
    // ordinary windows.
    Qt::WindowFlags flags;
};

// CustomizeWindowHint switches off the default title bar hints, so only the title and close button
// named beside it are asked for.
constexpr WindowDef Form1{"Form1",
                          "Тамвира",
                          {705, 359},
                          {"MS Sans Serif", 11},
                          Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint};

// A named parent must already have been created. While its member is still null the control would
// get no parent and become a window of its own.
void create(TForm1 &window, Form &form, const ControlDef &def)
{
    QWidget *parent = def.parent ? static_cast<QWidget *>(form.*def.parent) : &window;
    def.create(window, form, parent, def);
}

} // namespace

void BuildForm(TForm1 &window, TForm1Controls &form)
{
    window.setObjectName(QString::fromLatin1(Form1.name));
    // Changing the flags hides a window that is already visible, so BuildForm belongs before the
    // first show.
    window.setWindowFlags(Form1.flags);
    window.setWindowTitle(QString::fromUtf8(Form1.title));
    window.setFont(DesignFont(Form1.font.family, Form1.font.pixels));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFixedSize(Form1.clientSize);

    // GroupBox1 has to stay the first row, because the other rows here are its children. This loop
    // also creates GB_02 and GB_03, which the keypads and verdicts below need as parents.
    for (const ControlDef &def : Controls)
        create(window, form, def);
    // Runs through all twelve key rows once per keypad, giving 24 buttons.
    for (const Keypad &pad : Keypads) {
        for (const KeyDef &key : Keys) {
            // Reads as key.*(pad.control): the numerator or the denominator column of this row.
            const KeyControl &control = key.*pad.control;
            // For the numerator keypad "{key}, {half}" on key 5 becomes "5, числитель", and
            // "проверка {of half}" becomes "проверка числителя". The braces keep {half} from
            // matching inside {of half}.
            const QString spoken =
                QString::fromUtf8(key.spoken)
                    .replace(QStringLiteral("{key}"), QString::fromUtf8(key.text))
                    .replace(QStringLiteral("{half}"), QString::fromUtf8(pad.half))
                    .replace(QStringLiteral("{of half}"), QString::fromUtf8(pad.halfGenitive));
            // Needs a name of its own: def keeps only a pointer into these bytes, and they must
            // live until create has turned them into a QString.
            const QByteArray spokenUtf8 = spoken.toUtf8();
            // Follows ControlDef's field order exactly. The row is temporary, which is enough
            // because make uses it only during the call.
            const ControlDef def{control.name,      control.create,
                                 pad.box,           key.left,
                                 key.top,           key.width,
                                 key.height,        key.text,
                                 key.font,          Outline::None,
                                 Sizing::Fixed,     Align::Left,
                                 Fill::Transparent, spokenUtf8.constData(),
                                 control.onClick};
            create(window, form, def);
        }
    }
    // These rows name GB_02 and GB_03 as parents, so they have to follow the Controls loop.
    for (const ControlDef &def : Verdicts)
        create(window, form, def);
}
