// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: it builds its controls from the form definition, which
// also binds each button to its handler, and owns the exercise state. Every
// handler calls one operation of the exercise, copies the resulting numbers
// and texts into labels and, where widths may have changed, places the row
// again. Tasks are drawn from the window's own clock-seeded generator, or
// from a source the caller hands in.
#pragma once

#include "ClockRandom.h"
#include "ExerciseState.h"
#include "FormDefinition.h"
#include "FractionLayout.h"

#include <QWidget>

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    // Draws every task from `random`, which must outlive the window.
    explicit TForm1(RandomSource &random, QWidget *parent = nullptr);

    const TExerciseState &state() const { return exercise; }
    const TForm1Controls &controls() const { return form; }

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
    void loadBoardPicture();
    void placeOnScreen();

    void digitKey(TEntryKind kind, char digit);
    void clearKey(TEntryKind kind);
    void checkKey(TEntryKind kind);
    AutoSizeLabel *answerLabel(TEntryKind kind) const;
    AutoSizeLabel *verdictLabel(TEntryKind kind) const;
    TFractionRow row() const;

    ClockRandom clockRandom;
    RandomSource &random;
    TExerciseState exercise;
    TForm1Controls form;
};
