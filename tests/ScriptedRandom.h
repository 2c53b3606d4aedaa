// SPDX-License-Identifier: GPL-3.0-or-later
// A random source that hands out a fixed list of draws, so the draw rules can
// be checked exactly; it records the bound of every draw it was asked for.
#pragma once

#include "RandomSource.h"

#include <deque>
#include <vector>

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

    std::deque<std::int32_t> draws;
    std::vector<std::int32_t> bounds;
    int seedings = 0;
};
