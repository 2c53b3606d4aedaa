// SPDX-License-Identifier: GPL-3.0-or-later
// The program's generator: a Mersenne Twister seeded from the clock, with an
// unbiased draw (std::uniform_int_distribution) instead of a modulo.
#pragma once

#include "RandomSource.h"

#include <random>

class ClockRandom final : public RandomSource
{
public:
    void Randomize() override;
    std::int32_t Random(std::int32_t n) override;

private:
    std::mt19937 engine;
};
