// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise: the two given fractions, the task and error counters and the
// two answer entries, with the rules that draw a task, reset the counters and
// type, clear and check the answer. The window's handlers call these
// operations and copy the resulting numbers and texts into its labels; nothing
// here knows of a control. Draws come from a RandomSource the caller owns.
#pragma once

#include "RandomSource.h"

#include <cstdint>
#include <string>

enum TEntryKind { ekCh, ekZn };

enum TVerdict { vdEmpty, vdCorrect, vdWrong };

inline constexpr int MaxEntryLength = 3;

struct TExerciseState
{
    struct TFraction
    {
        std::int32_t Ch = 0;
        std::int32_t Zn = 0;
    };

    std::int32_t Ch1 = 0;
    std::int32_t Zn1 = 0;
    std::int32_t Ch2 = 0;
    std::int32_t Zn2 = 0;
    std::int32_t TaskCount = 0;
    std::int32_t ErrorCount = 0;
    std::string ChEntry;
    std::string ZnEntry;

    // Seeds the generator from the clock; called once, before the first task.
    static void Start(RandomSource &random);
    // Numerator and denominator from 1 to 20; an equal denominator becomes one
    // larger rather than being drawn again, so 20/20 gives 20/21.
    static TFraction DrawFraction(RandomSource &random);

    void NewTask(RandomSource &random);
    void ResetCounters();

    std::int32_t ExpectedCh() const { return Ch1 * Ch2; }
    std::int32_t ExpectedZn() const { return Zn1 * Zn2; }
    std::int32_t Expected(TEntryKind kind) const;

    // Appends a digit '0'..'9' unless the entry is full or the digit would be
    // a leading zero; returns whether it was appended.
    bool AddDigit(TEntryKind kind, char digit);
    void ClearEntry(TEntryKind kind);
    // Compares the entry with the unreduced product; a wrong one is counted.
    TVerdict CheckEntry(TEntryKind kind);

    const std::string &EntryText(TEntryKind kind) const;
    int EntryLength(TEntryKind kind) const;

private:
    std::string &Entry(TEntryKind kind) { return kind == ekCh ? ChEntry : ZnEntry; }
};
