// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecimalText.h"

#include <array>
#include <charconv>

// Converts with to_chars and from_chars, which ignore the locale.
std::string IntToStr(std::int32_t value)
{
    // Sixteen bytes hold even the 11 characters of -2147483648.
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::optional<std::int32_t> StrToInt(std::string_view text)
{
    std::int32_t value = 0;
    const char *end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars stops at the first non-digit, so "12a" yields 12 and the end check rejects it.
    if (text.empty() || result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}
