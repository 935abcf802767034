/*
 * Keeps the calling program's drawing state (colour, line style, position, drawing page) apart
 * from the screen block, which programs of a session can share. Primitives here read that state,
 * write pixels into the drawing page and then call screen_changed(), so a presenter can tell that
 * something is new. Setting the mode or the displayed page also pumps the display at once, while
 * drawing alone leaves that to a later pump.
 */
#include "platform/raster/screen.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/raster/detail/drawing.h"
#include "platform/session/program_local.h"

namespace plat {

namespace detail {

drawing_state& drawing() {
    static program_local<drawing_state> state;
    return state.get();
}

} // namespace detail

using detail::clamp_coordinate;
using detail::drawing;
using detail::screen_block;
using detail::screen_changed;

void set_video_mode() {
    // A screen made here comes cleared, with page 0 displayed.
    bool inherited = detail::open_screen();
    auto& block = screen_block();
    block.mode_set = 1;
    // The reset comes before created_mode is stored, because the fresh state would overwrite the
    // flag.
    drawing() = detail::drawing_state{};
    drawing().created_mode = !inherited;
    screen_changed();
    detail::pump_display();
}

void restore_video_mode() {
    // Only the program that made the screen clears the shared mode flag; an inherited mode stays
    // set for the parent.
    if (drawing().created_mode) screen_block().mode_set = 0;
    drawing().created_mode = false;
    detail::close_screen();
}

bool video_mode_set() {
    return screen_block().mode_set != 0;
}

void set_colour(int colour) {
    // Keeps the low four bits: 17 becomes 1 and -1 becomes 15.
    drawing().colour = std::uint8_t(colour & 15);
}
int colour() {
    return drawing().colour;
}

void set_line_style(std::uint16_t pattern) {
    drawing().line_style = pattern;
}
std::uint16_t line_style() {
    return drawing().line_style;
}

void set_drawing_page(int page) {
    if (page == 0 || page == 1) drawing().page = page;
}
int drawing_page() {
    return drawing().page;
}

void set_displayed_page(int page) {
    if (page != 0 && page != 1) return;
    auto& block = screen_block();
    if (block.displayed_page != page) {
        block.displayed_page = page;
        screen_changed();
    }
    // Pumped even when the page number is unchanged, so pixels drawn since the last pump can still
    // be shown.
    detail::pump_display();
}
int displayed_page() {
    return screen_block().displayed_page;
}

void move_to(int x, int y) {
    drawing().x = clamp_coordinate(x);
    drawing().y = clamp_coordinate(y);
}
int current_x() {
    return drawing().x;
}
int current_y() {
    return drawing().y;
}

void put_pixel(int x, int y, int colour) {
    detail::plot(detail::drawing_page_pixels(), x, y, std::uint8_t(colour & 15));
    screen_changed();
}

int get_pixel(int x, int y) {
    // As unsigned, a negative coordinate becomes huge (-1 is 4294967295), so one comparison covers
    // both edges.
    if (unsigned(x) >= unsigned(screen_width) || unsigned(y) >= unsigned(screen_height)) return 0;
    return detail::drawing_page_pixels()[y][x];
}

void bar(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Must precede the clipping: x from -5 to -2 would clip to 0 and -2, giving memset a length of
    // -1, which converts to an enormous size.
    if (x2 < 0 || y2 < 0 || x1 >= screen_width || y1 >= screen_height) return;
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, screen_width - 1);
    y2 = std::min(y2, screen_height - 1);
    auto& page = detail::drawing_page_pixels();
    for (int y = y1; y <= y2; ++y)
        std::memset(&page[y][x1], drawing().colour, x2 - x1 + 1);
    screen_changed();
}

void rectangle(int x1, int y1, int x2, int y2) {
    x1 = clamp_coordinate(x1);
    y1 = clamp_coordinate(y1);
    x2 = clamp_coordinate(x2);
    y2 = clamp_coordinate(y2);
    // Ordering the corners first keeps the sides clockwise, and so the pattern's placement the
    // same, whichever opposite corners are given.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    auto& page = detail::drawing_page_pixels();
    const auto& state = drawing();
    // Each side starts the pattern afresh, clockwise from the top-left corner.
    detail::draw_line(page, x1, y1, x2, y1, state.line_style, state.colour);
    detail::draw_line(page, x2, y1, x2, y2, state.line_style, state.colour);
    detail::draw_line(page, x2, y2, x1, y2, state.line_style, state.colour);
    detail::draw_line(page, x1, y2, x1, y1, state.line_style, state.colour);
    screen_changed();
}

} // namespace plat
