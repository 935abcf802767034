#pragma once
// What a press of the mouse or a finger stands for where a menu, a choice or a field reads its
// keys: the keys that do the same there (see platform/session/pointer.h). Everywhere a right
// press is Esc and the wheel is Up and Down (or the page keys).
#include <cstdint>
#include <span>
#include <vector>

#include "platform/session/pointer.h"

namespace kit {

using plat::pointer_action;
using plat::pointer_area;
using plat::pointer_kind;

// A key word: scan code high, character low.
constexpr std::uint16_t key_word(std::int16_t scan, std::int16_t character) {
    return static_cast<std::uint16_t>(scan << 8 | (character & 0xFF));
}

// The keys that move a selection from `from` to `to` with `back` or `forth` (scan codes), then
// Enter when `enter`.
std::vector<std::uint16_t> moves_to(int from, int to, std::int16_t back, std::int16_t forth,
                                    bool enter);

// Right press: Esc; wheel: Up and Down, or PgUp and PgDn with `pages`; a press: nothing.
std::vector<std::uint16_t> common_pointer_keys(const pointer_action& action, bool pages = false);

// The area under the point, by its index in `areas`; -1 for none.
int area_at(std::span<const pointer_area> areas, int x, int y);

} // namespace kit
