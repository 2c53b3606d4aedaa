// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "AutoSizeLabel.h"
#include "BoardPicture.h"
#include "DecimalText.h"
#include "FramePlacer.h"
#include "ModalBox.h"
#include "PictureBox.h"
#include "Shape.h"
#include "SpeedButton.h"
#include "WindowDestroyWatch.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QResource>

#include <array>

namespace {

constexpr int AnswerBarWidth = 20;
const QColor VerdictCorrect{0, 128, 0};
const QColor VerdictWrong{255, 0, 0};

// The icon's sizes are stored as plain RGBA, so no image decoder is started
// for them.
QIcon applicationIcon()
{
    // A size is used only if its resource holds exactly four bytes per pixel, 16 * 16 * 4 = 1024
    // for the smallest. A missing resource yields no bytes and is skipped, so the icon may hold
    // fewer sizes or be null.
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        const QResource resource(QStringLiteral(":/icons/tamvira-%1.rgba").arg(size));
        const QByteArray pixels = resource.uncompressedData();
        if (pixels.size() != qsizetype(size) * size * 4)
            continue;
        // The QImage only borrows the bytes of `pixels`; fromImage makes the pixmap's own copy
        // before `pixels` goes away at the end of the pass.
        const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), size, size,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QString decimal(std::int32_t value) { return QString::fromStdString(IntToStr(value)); }

} // namespace

// The window's own generator is a member, so it exists before any task is
// drawn from it.
TForm1::TForm1(QWidget *parent) : TForm1(clockRandom, parent) {}

// BuildForm must come first, because the later steps use the control pointers in `form`.
// FormCreate comes last, as it clicks a button that must already be bound to its handler.
TForm1::TForm1(RandomSource &random, QWidget *parent) : QWidget(parent), random(random)
{
    setWindowIcon(applicationIcon());
    BuildForm(*this, form);
    loadBoardPicture();
    placeOnScreen();
    new WindowDestroyWatch(*this);

    FormCreate();
}

// The values are matched by position, and the number labels share one type, so two swapped ones
// would still compile but be placed wrongly.
TFractionRow TForm1::row() const
{
    return {form.Lbl_ch1, form.Lbl_zn1, form.Shape1,  form.Lbl_umn, form.Lbl_ch2, form.Lbl_zn2,
            form.Shape2,  form.Lbl_r1,  form.Lbl_ch3, form.Lbl_zn3, form.Shape3};
}

// The application's ratio is the highest of all screens, so with screens at 1.0 and 2.0 the dense
// picture is chosen wherever the window stands.
void TForm1::loadBoardPicture()
{
    // On a high-density screen the board comes from its twice-as-dense
    // rendering, so it stays as crisp as the text drawn on it.
    form.Image1->setImage(BoardPicture(qApp->devicePixelRatio() > 1.0));
}

void TForm1::placeOnScreen() { new FramePlacer(*this); }

void TForm1::FormCreate()
{
    TExerciseState::Start(random);
    for (AutoSizeLabel *label :
         {form.Lbl_ch1, form.Lbl_zn1, form.Lbl_ch2, form.Lbl_zn2, form.Lbl_ch3, form.Lbl_zn3})
        label->setText(QString());
    form.Lbl_osh->setText(decimal(exercise.ErrorCount));
    // The first task arrives through the button's own binding to Btn_dalClick, the same path as a
    // user's click.
    form.Btn_dal->click();
}

void TForm1::Btn_dalClick()
{
    form.Ch_ver->setText(QString());
    form.Zn_ver->setText(QString());
    const std::array numbers{form.Lbl_ch1, form.Lbl_ch2, form.Lbl_ch3,
                             form.Lbl_zn1, form.Lbl_zn2, form.Lbl_zn3};
    for (AutoSizeLabel *label : numbers)
        label->setText(QString());
    for (AutoSizeLabel *label : numbers)
        label->setAutoSize(true);
    // The labels below read the exercise's fields, so the draw has to precede them.
    exercise.NewTask(random);
    form.Lbl_ch1->setText(decimal(exercise.Ch1));
    form.Lbl_zn1->setText(decimal(exercise.Zn1));
    // Placement goes by character counts: 12 over 5 passes 2 and 1.
    PlaceRowFraction1(row(), form.Lbl_ch1->text().size(), form.Lbl_zn1->text().size());
    form.Lbl_ch2->setText(decimal(exercise.Ch2));
    form.Lbl_zn2->setText(decimal(exercise.Zn2));
    PlaceRowFraction2(row(), form.Lbl_ch2->text().size(), form.Lbl_zn2->text().size());
    form.Lbl_zad->setText(decimal(exercise.TaskCount));
}

// Btn_dalClick never writes Lbl_osh, so the error count has to be refreshed here; the closing
// click draws a new task and writes Lbl_zad again.
void TForm1::SpeedButton2Click()
{
    exercise.ResetCounters();
    form.Lbl_zad->setText(decimal(exercise.TaskCount));
    form.Lbl_osh->setText(decimal(exercise.ErrorCount));
    form.Shape3->resize(AnswerBarWidth, form.Shape3->height());
    form.Btn_dal->click();
}

void TForm1::SpeedButton3Click() { close(); }

AutoSizeLabel *TForm1::answerLabel(TEntryKind kind) const
{
    return kind == ekCh ? form.Lbl_ch3 : form.Lbl_zn3;
}

AutoSizeLabel *TForm1::verdictLabel(TEntryKind kind) const
{
    return kind == ekCh ? form.Ch_ver : form.Zn_ver;
}

// The exercise holds the entry and the label only mirrors it. When AddDigit refuses a digit, text
// and layout stay as they were; otherwise both lengths go to the layout, since numerator and
// denominator share one bar.
void TForm1::digitKey(TEntryKind kind, char digit)
{
    form.Lbl_ch3->setAutoSize(true);
    form.Lbl_zn3->setAutoSize(true);
    if (!exercise.AddDigit(kind, digit))
        return;
    answerLabel(kind)->setText(QString::fromStdString(exercise.EntryText(kind)));
    LayoutFraction(form.Lbl_ch3, form.Lbl_zn3, form.Shape3, exercise.EntryLength(ekCh),
                   exercise.EntryLength(ekZn));
}

// Only the entry and its label are emptied; the fraction is not laid out again until the next
// accepted digit.
void TForm1::clearKey(TEntryKind kind)
{
    exercise.ClearEntry(kind);
    answerLabel(kind)->setText(QString());
}

// An empty entry opens a message and leaves the verdict label alone. The error label is rewritten
// only for a wrong answer.
void TForm1::checkKey(TEntryKind kind)
{
    AutoSizeLabel *verdict = verdictLabel(kind);
    switch (exercise.CheckEntry(kind)) {
    // The braces keep `message` and `box` local, since a jump to a later case may not cross their
    // initialisation.
    case vdEmpty: {
        const QString message = kind == ekCh ? QStringLiteral("Не записан числитель")
                                             : QStringLiteral("Не записан знаменатель");
        auto *box = new QMessageBox(QMessageBox::NoIcon, QApplication::applicationName(),
                                    message, QMessageBox::Ok, this);
        // The box deletes itself on closing, so it has to live on the heap; its parent frees it if
        // the window goes first.
        box->setAttribute(Qt::WA_DeleteOnClose);
        // A message box speaks in the desktop's own font, not the form's small one.
        box->setFont(QApplication::font());
        box->button(QMessageBox::Ok)->setIcon(QIcon());
        new FramePlacer(*box, *this);
        OpenModalBox(*box);
        break;
    }
    case vdCorrect:
        verdict->setText(QStringLiteral("верно"));
        verdict->setTextColor(VerdictCorrect);
        break;
    case vdWrong:
        verdict->setText(QStringLiteral("ошибка"));
        verdict->setTextColor(VerdictWrong);
        form.Lbl_osh->setText(decimal(exercise.ErrorCount));
        break;
    }
}

// Button numbers do not follow the digits: 39 to 41 enter 7 to 9, 42 to 44 enter 4 to 6, 45 to 47
// enter 1 to 3, and 48 enters 0.
void TForm1::SpeedButton43Click() { digitKey(ekCh, '5'); }
void TForm1::SpeedButton44Click() { digitKey(ekCh, '6'); }
void TForm1::SpeedButton39Click() { digitKey(ekCh, '7'); }
void TForm1::SpeedButton40Click() { digitKey(ekCh, '8'); }
void TForm1::SpeedButton41Click() { digitKey(ekCh, '9'); }
void TForm1::SpeedButton48Click() { digitKey(ekCh, '0'); }
void TForm1::SpeedButton45Click() { digitKey(ekCh, '1'); }
void TForm1::SpeedButton46Click() { digitKey(ekCh, '2'); }
void TForm1::SpeedButton47Click() { digitKey(ekCh, '3'); }
void TForm1::SpeedButton42Click() { digitKey(ekCh, '4'); }
void TForm1::SpeedButton49Click() { clearKey(ekCh); }
void TForm1::SpeedButton50Click() { checkKey(ekCh); }

// The denominator's pad repeats the numerator's with each number 12 higher: 43 and 55 both enter
// 5, 49 and 61 clear, 50 and 62 check.
void TForm1::SpeedButton55Click() { digitKey(ekZn, '5'); }
void TForm1::SpeedButton56Click() { digitKey(ekZn, '6'); }
void TForm1::SpeedButton51Click() { digitKey(ekZn, '7'); }
void TForm1::SpeedButton52Click() { digitKey(ekZn, '8'); }
void TForm1::SpeedButton53Click() { digitKey(ekZn, '9'); }
void TForm1::SpeedButton60Click() { digitKey(ekZn, '0'); }
void TForm1::SpeedButton57Click() { digitKey(ekZn, '1'); }
void TForm1::SpeedButton58Click() { digitKey(ekZn, '2'); }
void TForm1::SpeedButton59Click() { digitKey(ekZn, '3'); }
void TForm1::SpeedButton54Click() { digitKey(ekZn, '4'); }
void TForm1::SpeedButton61Click() { clearKey(ekZn); }
void TForm1::SpeedButton62Click() { checkKey(ekZn); }
