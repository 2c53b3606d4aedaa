// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window draws at its first paint as text, and nothing else:
// every string with its font, size and about the place where the window
// draws it, the task's numbers and the counters taken from the exercise as
// the window takes them.
// The text floor (TextFloor.cpp) draws exactly these; text_floor_test checks
// them against the texts, fonts and sizes of the real window's controls, so a
// change to the form that this table misses fails there.
#pragma once

#include "DecimalText.h"
#include "ExerciseState.h"

#include <array>
#include <cstdint>
#include <string>

struct FloorText
{
    const char *text; // nullptr: the number `number` of the exercise
    std::int32_t TExerciseState::*number;
    const char *family;
    int pixels;
    int left, top, width, height; // in the window
    bool centred;
};

// clang-format off
inline constexpr std::array FloorTexts{
    //        text           number                       family              size left top  width height centred
    // The frame's title, the keypads' titles (which take the frame's font).
    FloorText{"Корвелин",    nullptr,                     "Liberation Sans",  16, 18,  8,   70,  19, false},
    FloorText{"числитель",   nullptr,                     "Liberation Sans",  16, 287, 188, 80,  19, false},
    FloorText{"знаменатель", nullptr,                     "Liberation Sans",  16, 435, 188, 100, 19, false},
    // The task row: two fractions, the sign between them and the equals sign.
    FloorText{nullptr,       &TExerciseState::Ch1,        "Liberation Serif", 48, 198, 56,  48,  57, true},
    FloorText{nullptr,       &TExerciseState::Zn1,        "Liberation Serif", 48, 200, 104, 46,  55, true},
    FloorText{" . ",         nullptr,                     "Liberation Serif", 61, 256, 54,  60,  69, false},
    FloorText{nullptr,       &TExerciseState::Ch2,        "Liberation Serif", 48, 298, 56,  48,  57, true},
    FloorText{nullptr,       &TExerciseState::Zn2,        "Liberation Serif", 48, 298, 104, 48,  57, true},
    FloorText{" = ",         nullptr,                     "Liberation Serif", 48, 348, 80,  60,  55, false},
    // The counters and their captions.
    FloorText{nullptr,       &TExerciseState::TaskCount,  "Liberation Serif", 32, 614, 46,  57,  36, true},
    FloorText{"задания",     nullptr,                     "Liberation Sans",  19, 604, 86,  90,  22, false},
    FloorText{nullptr,       &TExerciseState::ErrorCount, "Liberation Serif", 32, 614, 118, 57,  36, true},
    FloorText{"ошибки",      nullptr,                     "Liberation Sans",  19, 604, 158, 90,  22, false},
    // The three buttons.
    FloorText{"Далее",       nullptr,                     "Liberation Sans",  19, 574, 197, 100, 30, true},
    FloorText{"Сброс",       nullptr,                     "Liberation Sans",  19, 574, 232, 100, 30, true},
    FloorText{"Закрыть",     nullptr,                     "Liberation Sans",  19, 574, 267, 100, 30, true},
    // The numerator keypad.
    FloorText{"5",           nullptr,                     "Liberation Sans",  16, 282, 228, 23,  20, true},
    FloorText{"6",           nullptr,                     "Liberation Sans",  16, 307, 228, 23,  20, true},
    FloorText{"7",           nullptr,                     "Liberation Sans",  16, 332, 228, 23,  20, true},
    FloorText{"8",           nullptr,                     "Liberation Sans",  16, 357, 228, 23,  20, true},
    FloorText{"9",           nullptr,                     "Liberation Sans",  16, 382, 228, 23,  20, true},
    FloorText{"0",           nullptr,                     "Liberation Sans",  16, 282, 249, 23,  20, true},
    FloorText{"1",           nullptr,                     "Liberation Sans",  16, 307, 249, 23,  20, true},
    FloorText{"2",           nullptr,                     "Liberation Sans",  16, 332, 249, 23,  20, true},
    FloorText{"3",           nullptr,                     "Liberation Sans",  16, 357, 249, 23,  20, true},
    FloorText{"4",           nullptr,                     "Liberation Sans",  16, 382, 249, 23,  20, true},
    FloorText{"<<<",         nullptr,                     "Liberation Sans",  13, 282, 270, 48,  20, true},
    FloorText{"проверка",    nullptr,                     "Liberation Sans",  15, 332, 270, 73,  20, true},
    // The denominator keypad.
    FloorText{"5",           nullptr,                     "Liberation Sans",  16, 430, 228, 23,  20, true},
    FloorText{"6",           nullptr,                     "Liberation Sans",  16, 455, 228, 23,  20, true},
    FloorText{"7",           nullptr,                     "Liberation Sans",  16, 480, 228, 23,  20, true},
    FloorText{"8",           nullptr,                     "Liberation Sans",  16, 505, 228, 23,  20, true},
    FloorText{"9",           nullptr,                     "Liberation Sans",  16, 530, 228, 23,  20, true},
    FloorText{"0",           nullptr,                     "Liberation Sans",  16, 430, 249, 23,  20, true},
    FloorText{"1",           nullptr,                     "Liberation Sans",  16, 455, 249, 23,  20, true},
    FloorText{"2",           nullptr,                     "Liberation Sans",  16, 480, 249, 23,  20, true},
    FloorText{"3",           nullptr,                     "Liberation Sans",  16, 505, 249, 23,  20, true},
    FloorText{"4",           nullptr,                     "Liberation Sans",  16, 530, 249, 23,  20, true},
    FloorText{"<<<",         nullptr,                     "Liberation Sans",  13, 430, 270, 48,  20, true},
    FloorText{"проверка",    nullptr,                     "Liberation Sans",  15, 480, 270, 73,  20, true},
};
// clang-format on

// The text of one row for the window's state: its own text, or the number in
// decimal as the window writes it.
inline std::string FloorTextFor(const FloorText &row, const TExerciseState &state)
{
    return row.text ? std::string(row.text) : IntToStr(state.*row.number);
}
