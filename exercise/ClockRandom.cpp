// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClockRandom.h"

#include <chrono>

void ClockRandom::Randomize()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Fold the whole tick count into the seed so runs a second apart differ
    // in more than the low bits.
    std::seed_seq seed{static_cast<std::uint32_t>(ticks),
                       static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) >> 32)};
    engine.seed(seed);
}

std::int32_t ClockRandom::Random(std::int32_t n)
{
    std::uniform_int_distribution<std::int32_t> draw(0, n - 1);
    return draw(engine);
}
