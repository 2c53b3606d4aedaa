// SPDX-License-Identifier: GPL-3.0-or-later
// The pseudo-random generator as the exercise sees it: a draw from 0 to n-1
// and a one-time seeding from the clock. The program uses ClockRandom; tests
// hand the exercise a seeded or scripted source so draws can be checked.
#pragma once

#include <cstdint>

class RandomSource
{
public:
    virtual ~RandomSource() = default;

    // Seeds the source from the system clock.
    virtual void Randomize() = 0;
    // A uniform draw from 0 to n-1; n is at least 1.
    virtual std::int32_t Random(std::int32_t n) = 0;
};
