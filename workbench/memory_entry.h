#pragma once
// The memory-buffer entry of the approximation and velocity menus: what its hint says and where
// its dialog stands, both by motion_kind (0 free fall, 1 rolling, 2 sliding).
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/raster/cp866.h"

namespace processing {

inline constexpr std::array<std::string_view, 3> MEMORY_ENTRY_HINTS = {
    "Ввести в буфер памяти значения начальной скорости и ускорения"_cp,
    "Ввести в буфер памяти значение ускорения"_cp,
    "Ввести в буфер памяти значение коэффициента трения"_cp};

// How far left of the experiment panel's right edge the entry's centring area starts: the wider
// the prompt, the further.
inline constexpr std::array<std::int16_t, 3> MEMORY_ENTRY_OFFSETS = {50, 0, 40};

// An index into the tables above; an unknown kind reads as the free fall.
constexpr int motion_index(std::int16_t motion_kind) {
    return motion_kind >= 0 && motion_kind < 3 ? motion_kind : 0;
}

} // namespace processing
