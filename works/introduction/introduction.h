#pragma once
// What a work shows before its experiments: the introduction screen and the list menus of its
// choices, in the manner and the colours of the free fall's and the inclined plane's.
#include <cstdint>
#include <optional>
#include <span>

#include "kit/marked_text.h"

namespace lab {

// On a grey screen, the work's title box with its top at y = 30 and, each 20 pixels under the
// one before, the boxes that name the object and its parameters; "Нажмите любую клавишу..." at
// the bottom waits for a script key. The screen is grey again afterwards.
void show_introduction(const kit::marked_text& title, std::span<const kit::marked_text> boxes);

// A list menu centred on the grey screen (its header rows, then the items). It starts on
// `selection`; the row chosen is returned and kept there, the exit row or Esc returns nothing and
// leaves `selection` as it was.
std::optional<int> choose(std::span<const kit::marked_text> header,
                          std::span<const kit::marked_text> items, std::int16_t& selection);

} // namespace lab
