// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the window shows them: plain decimal text without sign padding,
// leading zeros or grouping, and back again for a typed entry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::string IntToStr(std::int32_t value);

// The value of a text of decimal digits (an optional leading '-' allowed);
// nothing for an empty text, any other character, or a value that does not
// fit 32 bits.
std::optional<std::int32_t> StrToInt(std::string_view text);
