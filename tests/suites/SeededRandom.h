// SPDX-License-Identifier: GPL-3.0-or-later
// A reproducible random source for runs of many draws: a fixed seed given by
// the test, so a failure can be replayed.
#pragma once

#include "RandomSource.h"

#include <random>

class SeededRandom final : public RandomSource
{
public:
    explicit SeededRandom(std::uint32_t seed) : engine(seed) {}

    void Randomize() override {}
    std::int32_t Random(std::int32_t n) override
    {
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(engine);
    }

private:
    std::mt19937 engine;
};
