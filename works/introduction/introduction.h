#pragma once
// What a work shows before its experiments: the introduction screen and the list menus of its
// choices, in the manner and the colours of the free fall's and the inclined plane's.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "kit/marked_text.h"
#include "kit/window_record.h"

namespace lab {

// On a grey screen, the work's title box with its top at y = 30 and, each 20 pixels under the
// one before, the boxes that name the object and its parameters; "Нажмите любую клавишу..." at
// the bottom waits for a script key. The screen is grey again afterwards.
void show_introduction(const kit::marked_text& title, std::span<const kit::marked_text> boxes);
// "Нажмите любую клавишу..." in the prompt record, centred across the screen with its bottom edge
// at y = 345, waiting for a script key.
void wait_at_bottom(kit::window_record& prompt);

// The set-up screen of the choices and the series parameter: grey, the title box at y = 30 with
// margin 10 and gap 7; returns the box's bottom edge.
int draw_setup_title(const kit::marked_text& title);
// A one-row information box of the set-up screen, centred across it with its top at y (margin 6,
// gap 4, blue on white); returns its bottom edge.
int draw_info_box(const kit::marked_text& row, int y);
// The box of a value just accepted on the set-up screen (as draw_info_box), kept in sight with
// the screen for ACCEPTED_SHOWN_MS before the experiment's screen takes its place.
inline constexpr std::int32_t ACCEPTED_SHOWN_MS = 1000;
int show_accepted_box(const kit::marked_text& row, int y);

// A list menu centred on the grey screen (its header rows, then the items). It starts on
// `selection`; the row chosen is returned and kept there, the exit row or Esc returns nothing and
// leaves `selection` as it was.
std::optional<int> choose(std::span<const kit::marked_text> header,
                          std::span<const kit::marked_text> items, std::int16_t& selection);

// The series parameter: `enter` asks for it in the entry row at entry_top and gives the value
// typed (Esc keeps the one before); while `refusal` finds a reason against it, the error box of
// that reason's rows stands 5 pixels above the entry row and it is asked again. The box is gone
// once the value is accepted, which is returned.
float ask_series_value(int entry_top, const std::function<float()>& enter,
                       const std::function<std::span<const kit::marked_text>(float)>& refusal);

} // namespace lab
