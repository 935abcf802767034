#pragma once
// The colours of the prompts that wait for any key.
#include <array>
#include <cstdint>

namespace lab {

// Fill, text, mark, border, restore.
inline constexpr std::array<std::int16_t, 5> PROMPT_COLOURS = {12, 15, 12, 15, 7};

} // namespace lab
