// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: it builds its controls from the form definition, binds
// each button to its handler and owns the exercise state. Every handler calls
// one operation of the exercise, copies the resulting numbers and texts into
// labels and, where widths may have changed, places the row again.
#pragma once

#include "FractionLayout.h"
#include "ClockRandom.h"
#include "ExerciseState.h"

#include <QWidget>

class AutoSizeLabel;
class QAbstractButton;
class Shape;

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    const TExerciseState &state() const { return State; }

    void FormCreate();
    void Btn_dalClick();
    void SpeedButton2Click();
    void SpeedButton3Click();

    void SpeedButton43Click();
    void SpeedButton44Click();
    void SpeedButton39Click();
    void SpeedButton40Click();
    void SpeedButton41Click();
    void SpeedButton48Click();
    void SpeedButton45Click();
    void SpeedButton46Click();
    void SpeedButton47Click();
    void SpeedButton42Click();
    void SpeedButton49Click();
    void SpeedButton50Click();

    void SpeedButton55Click();
    void SpeedButton56Click();
    void SpeedButton51Click();
    void SpeedButton52Click();
    void SpeedButton53Click();
    void SpeedButton60Click();
    void SpeedButton57Click();
    void SpeedButton58Click();
    void SpeedButton59Click();
    void SpeedButton54Click();
    void SpeedButton61Click();
    void SpeedButton62Click();

private:
    template <class Control> Control *control(const char *name) const;
    void bindHandlers();
    void loadBoardPicture();
    void placeOnScreen();

    void DigitKey(TEntryKind kind, char digit);
    void ClearKey(TEntryKind kind);
    void CheckKey(TEntryKind kind);
    AutoSizeLabel *answerLabel(TEntryKind kind) const;
    AutoSizeLabel *verdictLabel(TEntryKind kind) const;

    ClockRandom Random;
    TExerciseState State;

    TFractionRow Row{};
    AutoSizeLabel *Lbl_osh = nullptr;
    AutoSizeLabel *Lbl_zad = nullptr;
    AutoSizeLabel *Ch_ver = nullptr;
    AutoSizeLabel *Zn_ver = nullptr;
    QAbstractButton *Btn_dal = nullptr;
};
