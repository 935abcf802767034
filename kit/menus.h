#pragma once
// The three kinds of choice, all driven by keys of the input script.
#include <cstdint>
#include <span>
#include <string_view>

#include "kit/marked_text.h"
#include "kit/message_box.h"

namespace kit {

// List menu styles: numbers in front of the rows, background saved and put back.
inline constexpr std::int16_t list_plain = 0;          // no numbers, not saved
inline constexpr std::int16_t list_plain_saved = 1;    // no numbers, saved
inline constexpr std::int16_t list_numbered_saved = 2; // numbers, saved
inline constexpr std::int16_t list_numbered = 3;       // numbers, not saved

// A vertical list of n items (at most 15) under the header rows, with the exit row "Выход<ESC>"
// last. Up and Down move (wrapping), Enter chooses, Esc chooses the exit row. The chosen index
// 0..n-1, or n for the exit row, is left in selection. Nothing happens when n > 15 or the menu
// does not fit on the screen.
void list_menu(std::int16_t n, std::span<const marked_text> header, std::int16_t header_count,
               std::span<const marked_text> items, window_record& window, std::int16_t row_fill,
               std::int16_t row_text, std::int16_t highlight, std::int16_t row_mark,
               std::int16_t border, std::int16_t restore, std::int16_t exit_fill,
               std::int16_t exit_text, std::int16_t header_fill, std::int16_t header_text,
               std::int16_t& selection, std::int16_t style);

// Menu bar phases.
inline constexpr std::int16_t bar_draw = 1;
inline constexpr std::int16_t bar_layout = 4;
inline constexpr std::int16_t bar_run = 0;
inline constexpr std::int16_t bar_remove = -1;

// A horizontal bar of n labels (at most 15) with key letters (key_positions[i] indexes label i;
// a negative first entry: no key letters) and a hint line under the current item. Left and Right
// move (wrapping), a key letter moves, Enter chooses, Esc leaves exit_index in selection. The
// layout is program-wide: lay a bar out (phase 1 or 4) before running it. Label and hint texts
// must outlive the calls (keep them in static constexpr arrays). Result 1 when it does not fit.
std::int16_t menu_bar(std::int16_t n, std::span<const std::string_view> labels,
                      std::span<const std::string_view> hints,
                      std::span<const std::int16_t> key_positions, std::int16_t exit_index,
                      std::int16_t& selection, std::int16_t phase, std::int16_t save,
                      std::int16_t bar_fill, std::int16_t highlight, std::int16_t label_text,
                      std::int16_t key_letter, std::int16_t hint_fill, std::int16_t hint_text,
                      std::int16_t chosen, std::int16_t restore, window_record& window);

// "Да" / "Нет" side by side: answer 0 yes, 1 no, 2 Esc. Phase 1 lays out, draws and runs, 0 runs
// on a choice drawn before, -1 removes. Result 1 when it does not fit on the screen.
std::int16_t yes_no_choice(std::int16_t& answer, std::int16_t phase, std::int16_t save,
                           std::int16_t fill, std::int16_t highlight, std::int16_t text,
                           std::int16_t key, std::int16_t unused1, std::int16_t unused2,
                           std::int16_t restore, window_record& window);

} // namespace kit
