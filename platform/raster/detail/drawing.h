#pragma once
// What the drawing primitives share inside the platform: this program's drawing state and the
// clipped pixel writers of the drawing page. Not for use above this folder.
#include "platform/private_room.h"
#include <cstdint>

#include "platform/session/detail/screen_memory.h"

namespace plat::detail {

// This program's own drawing state; the screen block holds only the pages.
struct drawing_state {
    std::uint8_t colour = 15;
    std::uint16_t line_style = 0xFFFF;
    int x = 0;
    int y = 0;
    int page = 0;
    bool created_mode = false; // set_video_mode() made the screen rather than inheriting it
};

drawing_state& drawing();

inline page_pixels& drawing_page_pixels() {
    return screen_block().pages[drawing().page];
}

// Marks the pages as changed for a presenter.
inline void screen_changed() {
    ++screen_block().generation;
}

// Every coordinate is first brought into the 16-bit range of the callers, which bounds the work of
// a primitive with far-off corners.
inline int clamp_coordinate(int v) {
    return v < -32768 ? -32768 : v > 32767 ? 32767 : v;
}

inline void plot(page_pixels& page, int x, int y, std::uint8_t colour) {
    if (unsigned(x) < unsigned(screen_width) && unsigned(y) < unsigned(screen_height))
        page[y][x] = colour;
}

// Sets x1..x2 (either order) of row y, clipped.
void fill_span(page_pixels& page, int y, int x1, int x2, std::uint8_t colour);

// A line of clamped coordinates from (x1, y1) to (x2, y2), both end points included; pixel k from
// the first end point is drawn when bit 15 - (k mod 16) of the pattern is set.
void draw_line(page_pixels& page, int x1, int y1, int x2, int y2, std::uint16_t pattern,
               std::uint8_t colour);

} // namespace plat::detail
