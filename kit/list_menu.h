#pragma once
// The list menu: a vertical list of rows under a header, with the exit row "Выход<ESC>" last,
// driven by keys of the input script.
#include <cstdint>
#include <span>

#include "kit/marked_text.h"
#include "kit/window_record.h"

namespace kit {

// Numbers in front of the rows, and whether the screen under the menu is saved and put back.
enum class list_style : std::int16_t {
    plain = 0,          // no numbers; its place is filled with the restore colour at the end
    plain_saved = 1,    // no numbers; the screen is put back
    numbered_saved = 2, // numbers; the screen is put back
    numbered = 3,       // numbers; its place is filled with the restore colour at the end
};

struct list_menu_colours {
    std::int16_t row_fill = 0;
    std::int16_t row_text = 0;  // item texts and row numbers
    std::int16_t highlight = 0; // the current row (numbered styles: its number cell)
    std::int16_t row_mark = 0;  // mark colour of the item texts and the header
    std::int16_t border = 0;    // every row, number cell and the header
    std::int16_t restore = 0;   // fills the menu's place when nothing was saved
    std::int16_t exit_fill = 0;
    std::int16_t exit_text = 0;
    std::int16_t header_fill = 0;
    std::int16_t header_text = 0;
};

// n items (at most 15) under the header rows. Up and Down move (wrapping), Enter chooses, Esc
// chooses the exit row. The chosen index 0..n-1, or n for the exit row, is left in selection.
// Nothing happens when n > 15 or the menu does not fit on the screen.
void list_menu(std::int16_t n, std::span<const marked_text> header, std::int16_t header_count,
               std::span<const marked_text> items, window_record& window,
               const list_menu_colours& colours, std::int16_t& selection, list_style style);

} // namespace kit
