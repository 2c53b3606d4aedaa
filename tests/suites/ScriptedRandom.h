// SPDX-License-Identifier: GPL-3.0-or-later
// A random source that hands out a fixed list of draws, so the draw rules can
// be checked exactly; it records the bound of every draw it was asked for.
#pragma once

#include "RandomSource.h"

#include <deque>
#include <initializer_list>
#include <vector>

// A task as the pupil sees it: Ch1/Zn1 · Ch2/Zn2.
struct Task
{
    std::int32_t Ch1, Zn1, Ch2, Zn2;
};

class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(std::deque<std::int32_t> draws) : draws(std::move(draws)) {}

    void Randomize() override { ++seedings; }
    std::int32_t Random(std::int32_t n) override
    {
        bounds.push_back(n);
        if (draws.empty())
            return 0;
        const std::int32_t value = draws.front();
        draws.pop_front();
        return value;
    }

    // The draws that give these tasks one after the other. A denominator one
    // above its numerator may come from an equal draw; 21 can only.
    static std::deque<std::int32_t> drawsFor(std::initializer_list<Task> tasks)
    {
        std::deque<std::int32_t> draws;
        const auto fraction = [&](std::int32_t ch, std::int32_t zn) {
            draws.push_back(ch - 1);
            draws.push_back(zn == 21 ? ch - 1 : zn - 1);
        };
        for (const Task &task : tasks) {
            fraction(task.Ch1, task.Zn1);
            fraction(task.Ch2, task.Zn2);
        }
        return draws;
    }

    std::deque<std::int32_t> draws;
    std::vector<std::int32_t> bounds;
    int seedings = 0;
};
