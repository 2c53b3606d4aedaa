// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "AutoSizeLabel.h"
#include "DesignFont.h"
#include "FormDefinition.h"
#include "JpegDecoder.h"
#include "PictureBox.h"
#include "Shape.h"
#include "DecimalText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QResource>
#include <QScreen>

#include <array>

namespace {

constexpr QSize ClientSize{705, 359};
constexpr int AnswerBarWidth = 20;
const QColor VerdictCorrect{0, 128, 0};
const QColor VerdictWrong{255, 0, 0};

// The icon's sizes are stored as plain RGBA, so no image decoder is started
// for them.
QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        const QResource resource(QStringLiteral(":/icons/tamvira-%1.rgba").arg(size));
        const QByteArray pixels = resource.uncompressedData();
        if (pixels.size() != qsizetype(size) * size * 4)
            continue;
        const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), size, size,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QString decimal(std::int32_t value)
{
    return QString::fromStdString(IntToStr(value));
}

struct Binding
{
    const char *button;
    void (TForm1::*handler)();
};

constexpr std::array Bindings{
    Binding{"Btn_dal", &TForm1::Btn_dalClick},
    Binding{"SpeedButton2", &TForm1::SpeedButton2Click},
    Binding{"SpeedButton3", &TForm1::SpeedButton3Click},
    Binding{"SpeedButton43", &TForm1::SpeedButton43Click},
    Binding{"SpeedButton44", &TForm1::SpeedButton44Click},
    Binding{"SpeedButton39", &TForm1::SpeedButton39Click},
    Binding{"SpeedButton40", &TForm1::SpeedButton40Click},
    Binding{"SpeedButton41", &TForm1::SpeedButton41Click},
    Binding{"SpeedButton48", &TForm1::SpeedButton48Click},
    Binding{"SpeedButton45", &TForm1::SpeedButton45Click},
    Binding{"SpeedButton46", &TForm1::SpeedButton46Click},
    Binding{"SpeedButton47", &TForm1::SpeedButton47Click},
    Binding{"SpeedButton42", &TForm1::SpeedButton42Click},
    Binding{"SpeedButton49", &TForm1::SpeedButton49Click},
    Binding{"SpeedButton50", &TForm1::SpeedButton50Click},
    Binding{"SpeedButton55", &TForm1::SpeedButton55Click},
    Binding{"SpeedButton56", &TForm1::SpeedButton56Click},
    Binding{"SpeedButton51", &TForm1::SpeedButton51Click},
    Binding{"SpeedButton52", &TForm1::SpeedButton52Click},
    Binding{"SpeedButton53", &TForm1::SpeedButton53Click},
    Binding{"SpeedButton60", &TForm1::SpeedButton60Click},
    Binding{"SpeedButton57", &TForm1::SpeedButton57Click},
    Binding{"SpeedButton58", &TForm1::SpeedButton58Click},
    Binding{"SpeedButton59", &TForm1::SpeedButton59Click},
    Binding{"SpeedButton54", &TForm1::SpeedButton54Click},
    Binding{"SpeedButton61", &TForm1::SpeedButton61Click},
    Binding{"SpeedButton62", &TForm1::SpeedButton62Click},
};

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Тамвира"));
    setWindowIcon(applicationIcon());
    setFont(DesignFont("MS Sans Serif", 11));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    setFixedSize(ClientSize);

    BuildForm(this);
    Row = {control<AutoSizeLabel>("Lbl_ch1"), control<AutoSizeLabel>("Lbl_zn1"),
           control<Shape>("Shape1"),          control<AutoSizeLabel>("Lbl_umn"),
           control<AutoSizeLabel>("Lbl_ch2"), control<AutoSizeLabel>("Lbl_zn2"),
           control<Shape>("Shape2"),          control<AutoSizeLabel>("Lbl_r1"),
           control<AutoSizeLabel>("Lbl_ch3"), control<AutoSizeLabel>("Lbl_zn3"),
           control<Shape>("Shape3")};
    Lbl_osh = control<AutoSizeLabel>("Lbl_osh");
    Lbl_zad = control<AutoSizeLabel>("Lbl_zad");
    Ch_ver = control<AutoSizeLabel>("Ch_ver");
    Zn_ver = control<AutoSizeLabel>("Zn_ver");
    Btn_dal = control<QAbstractButton>("Btn_dal");
    bindHandlers();
    loadBoardPicture();
    placeOnScreen();

    FormCreate();
}

template <class Control> Control *TForm1::control(const char *name) const
{
    return findChild<Control *>(QString::fromLatin1(name));
}

void TForm1::bindHandlers()
{
    for (const Binding &binding : Bindings)
        connect(control<QAbstractButton>(binding.button), &QAbstractButton::clicked, this,
                binding.handler);
}

void TForm1::loadBoardPicture()
{
    // On a high-density screen the board comes from its twice-as-dense
    // rendering, so it stays as crisp as the text drawn on it.
    const bool dense = qApp->devicePixelRatio() > 1.0;
    const QResource resource(dense ? QStringLiteral(":/board@2x.jpg")
                                   : QStringLiteral(":/board.jpg"));
    JpegDecodeResult decoded = DecodeJpeg(resource.uncompressedData());
    if (decoded.image.isNull()) {
        qWarning("tamvira: the board picture cannot be shown: %s", qPrintable(decoded.error));
        return;
    }
    decoded.image.setDevicePixelRatio(dense ? 2.0 : 1.0);
    control<PictureBox>("Image1")->setImage(decoded.image);
}

void TForm1::placeOnScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TForm1::FormCreate()
{
    TExerciseState::Start(Random);
    for (AutoSizeLabel *label :
         {Row.Lbl_ch1, Row.Lbl_zn1, Row.Lbl_ch2, Row.Lbl_zn2, Row.Lbl_ch3, Row.Lbl_zn3})
        label->setText(QString());
    Lbl_osh->setText(decimal(State.ErrorCount));
    Btn_dal->click();
}

void TForm1::Btn_dalClick()
{
    Ch_ver->setText(QString());
    Zn_ver->setText(QString());
    const std::array numbers{Row.Lbl_ch1, Row.Lbl_ch2, Row.Lbl_ch3,
                             Row.Lbl_zn1, Row.Lbl_zn2, Row.Lbl_zn3};
    for (AutoSizeLabel *label : numbers)
        label->setText(QString());
    for (AutoSizeLabel *label : numbers)
        label->setAutoSize(true);
    State.NewTask(Random);
    Row.Lbl_ch1->setText(decimal(State.Ch1));
    Row.Lbl_zn1->setText(decimal(State.Zn1));
    PlaceRow(Row, TRowPart::Fraction1, Row.Lbl_ch1->text().size(), Row.Lbl_zn1->text().size());
    Row.Lbl_ch2->setText(decimal(State.Ch2));
    Row.Lbl_zn2->setText(decimal(State.Zn2));
    PlaceRow(Row, TRowPart::Fraction2, Row.Lbl_ch2->text().size(), Row.Lbl_zn2->text().size());
    Lbl_zad->setText(decimal(State.TaskCount));
}

void TForm1::SpeedButton2Click()
{
    State.ResetCounters();
    Lbl_zad->setText(decimal(State.TaskCount));
    Lbl_osh->setText(decimal(State.ErrorCount));
    Row.Shape3->resize(AnswerBarWidth, Row.Shape3->height());
    Btn_dal->click();
}

void TForm1::SpeedButton3Click()
{
    close();
}

AutoSizeLabel *TForm1::answerLabel(TEntryKind kind) const
{
    return kind == ekCh ? Row.Lbl_ch3 : Row.Lbl_zn3;
}

AutoSizeLabel *TForm1::verdictLabel(TEntryKind kind) const
{
    return kind == ekCh ? Ch_ver : Zn_ver;
}

void TForm1::DigitKey(TEntryKind kind, char digit)
{
    Row.Lbl_ch3->setAutoSize(true);
    Row.Lbl_zn3->setAutoSize(true);
    if (!State.AddDigit(kind, digit))
        return;
    answerLabel(kind)->setText(QString::fromStdString(State.EntryText(kind)));
    LayoutFraction(Row.Lbl_ch3, Row.Lbl_zn3, Row.Shape3, State.EntryLength(ekCh),
                   State.EntryLength(ekZn));
}

void TForm1::ClearKey(TEntryKind kind)
{
    State.ClearEntry(kind);
    answerLabel(kind)->setText(QString());
}

void TForm1::CheckKey(TEntryKind kind)
{
    AutoSizeLabel *verdict = verdictLabel(kind);
    switch (State.CheckEntry(kind)) {
    case vdEmpty: {
        const QString message = kind == ekCh ? QStringLiteral("Не записан числитель")
                                             : QStringLiteral("Не записан знаменатель");
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), message,
                        QMessageBox::Ok, this);
        // A message box speaks in the desktop's own font, not the form's small one.
        box.setFont(QApplication::font());
        box.button(QMessageBox::Ok)->setIcon(QIcon());
        box.exec();
        break;
    }
    case vdCorrect:
        verdict->setText(QStringLiteral("верно"));
        verdict->setTextColor(VerdictCorrect);
        break;
    case vdWrong:
        verdict->setText(QStringLiteral("ошибка"));
        verdict->setTextColor(VerdictWrong);
        Lbl_osh->setText(decimal(State.ErrorCount));
        break;
    }
}

void TForm1::SpeedButton43Click()
{
    DigitKey(ekCh, '5');
}
void TForm1::SpeedButton44Click()
{
    DigitKey(ekCh, '6');
}
void TForm1::SpeedButton39Click()
{
    DigitKey(ekCh, '7');
}
void TForm1::SpeedButton40Click()
{
    DigitKey(ekCh, '8');
}
void TForm1::SpeedButton41Click()
{
    DigitKey(ekCh, '9');
}
void TForm1::SpeedButton48Click()
{
    DigitKey(ekCh, '0');
}
void TForm1::SpeedButton45Click()
{
    DigitKey(ekCh, '1');
}
void TForm1::SpeedButton46Click()
{
    DigitKey(ekCh, '2');
}
void TForm1::SpeedButton47Click()
{
    DigitKey(ekCh, '3');
}
void TForm1::SpeedButton42Click()
{
    DigitKey(ekCh, '4');
}
void TForm1::SpeedButton49Click()
{
    ClearKey(ekCh);
}
void TForm1::SpeedButton50Click()
{
    CheckKey(ekCh);
}

void TForm1::SpeedButton55Click()
{
    DigitKey(ekZn, '5');
}
void TForm1::SpeedButton56Click()
{
    DigitKey(ekZn, '6');
}
void TForm1::SpeedButton51Click()
{
    DigitKey(ekZn, '7');
}
void TForm1::SpeedButton52Click()
{
    DigitKey(ekZn, '8');
}
void TForm1::SpeedButton53Click()
{
    DigitKey(ekZn, '9');
}
void TForm1::SpeedButton60Click()
{
    DigitKey(ekZn, '0');
}
void TForm1::SpeedButton57Click()
{
    DigitKey(ekZn, '1');
}
void TForm1::SpeedButton58Click()
{
    DigitKey(ekZn, '2');
}
void TForm1::SpeedButton59Click()
{
    DigitKey(ekZn, '3');
}
void TForm1::SpeedButton54Click()
{
    DigitKey(ekZn, '4');
}
void TForm1::SpeedButton61Click()
{
    ClearKey(ekZn);
}
void TForm1::SpeedButton62Click()
{
    CheckKey(ekZn);
}
