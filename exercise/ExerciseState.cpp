// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseState.h"

#include "DecimalText.h"

namespace {
// Draws tasks, collects each answer half as a string of digits and judges it against the product.
// Text becomes a number only in CheckEntry(). The window shows copies, so these strings and
// counters are what count.
constexpr std::int32_t MaxDrawn = 20;
}

void TExerciseState::Start(RandomSource &random)
{
    random.Randomize();
}

TExerciseState::TFraction TExerciseState::DrawFraction(RandomSource &random)
{
    TFraction fraction;
    fraction.Ch = random.Random(MaxDrawn) + 1;
    fraction.Zn = random.Random(MaxDrawn) + 1;
    if (fraction.Zn == fraction.Ch)
        ++fraction.Zn;
    return fraction;
}

void TExerciseState::NewTask(RandomSource &random)
{
    ChEntry.clear();
    ZnEntry.clear();
    // Four draws in a fixed order, Ch before Zn; scripted sources rely on it.
    const TFraction first = DrawFraction(random);
    Ch1 = first.Ch;
    Zn1 = first.Zn;
    const TFraction second = DrawFraction(random);
    Ch2 = second.Ch;
    Zn2 = second.Zn;
    ++TaskCount;
}

void TExerciseState::ResetCounters()
{
    // The next NewTask() raises this to 1.
    TaskCount = 0;
    ErrorCount = 0;
}

std::int32_t TExerciseState::Expected(TEntryKind kind) const
{
    return kind == ekCh ? ExpectedCh() : ExpectedZn();
}

bool TExerciseState::AddDigit(TEntryKind kind, char digit)
{
    std::string &entry = Entry(kind);
    if (digit < '0' || digit > '9')
        return false;
    // Three digits fit every product of drawn numbers: at most 21 * 21 = 441.
    if (static_cast<int>(entry.size()) >= MaxEntryLength)
        return false;
    if (digit == '0' && entry.empty())
        return false;
    entry.push_back(digit);
    return true;
}

void TExerciseState::ClearEntry(TEntryKind kind)
{
    Entry(kind).clear();
}

TVerdict TExerciseState::CheckEntry(TEntryKind kind)
{
    const std::string &entry = Entry(kind);
    if (entry.empty())
        return vdEmpty;
    // An empty optional compares unequal to a number, so text that does not parse counts as wrong.
    if (StrToInt(entry) == Expected(kind))
        return vdCorrect;
    ++ErrorCount;
    return vdWrong;
}

const std::string &TExerciseState::EntryText(TEntryKind kind) const
{
    return kind == ekCh ? ChEntry : ZnEntry;
}

int TExerciseState::EntryLength(TEntryKind kind) const
{
    return static_cast<int>(EntryText(kind).size());
}
