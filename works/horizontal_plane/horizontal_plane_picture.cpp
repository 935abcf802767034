/*
 * Draws the table, the spring launcher and the block from one table_picture that holds the pixel
 * layout. lay_out_table comes first; draw_table then paints the still parts once, and draw_slider
 * can be called repeatedly, since it clears and repaints just the band above the table. Distances
 * become pixels in block_left, scaled by the ruler's length.
 */
#include "works/horizontal_plane/horizontal_plane_picture.h"

#include <array>
#include <cstdio>
#include <string>

#include "kit/marked_text.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "works/horizontal_plane/horizontal_plane_model.h"

namespace lab::horizontal_plane {

namespace {

constexpr int PAPER = 15;
constexpr int TABLE_COLOUR = 6;
constexpr int INK = 0;
constexpr int STOP_COLOUR = 8;
constexpr int SPRING_COLOUR = 1;
constexpr int BLOCK_COLOUR = 12;
constexpr int TABLE_THICKNESS = 6;
constexpr int STOP_WIDTH = 8;
constexpr int SPRING_TEETH = 6;
constexpr int SPRING_HEIGHT = 8;

// A zig-zag of SPRING_TEETH teeth from x_from to x_to on the block's middle row.
void draw_spring(const table_picture& p, int x_to) {
    const int mid = p.table_top - 1 - BLOCK_HEIGHT / 2;
    plat::set_colour(SPRING_COLOUR);
    plat::move_to(p.spring_left, mid);
    const int length = x_to - p.spring_left;
    for (int i = 1; i < 2 * SPRING_TEETH; ++i) {
        // Odd corners lie above the middle row and even ones below; the last of the 11 corners is
        // followed by a line back to the middle at x_to.
        const int y = i % 2 == 1 ? mid - SPRING_HEIGHT / 2 : mid + SPRING_HEIGHT / 2;
        plat::line_to(p.spring_left + length * i / (2 * SPRING_TEETH), y);
    }
    plat::line_to(x_to, mid);
}

} // namespace

table_picture lay_out_table(int left, int top, int right, int bottom, float stop_distance) {
    (void)top;
    table_picture p;
    p.x0 = left + 20;
    p.x1 = right - 20;
    p.table_top = bottom - 40;
    p.legs_bottom = bottom - 14;
    p.start_x = p.x0 + 40;
    // The block is 24 pixels wide and rests at 10/11 of the ruler, so the ruler needs at least 165
    // pixels for the resting block's right face to stay within x1.
    p.end_x = p.x1 - 8;
    p.ruler_m = stop_distance * TABLE_SCALE;
    p.spring_left = p.x0 + STOP_WIDTH + 1;
    return p;
}

void draw_table(const table_picture& p) {
    plat::set_colour(TABLE_COLOUR);
    plat::bar(p.x0, p.table_top, p.x1, p.table_top + TABLE_THICKNESS - 1);
    plat::set_colour(INK);
    plat::bar(p.x0, p.table_top + TABLE_THICKNESS, p.x0 + 3, p.legs_bottom);
    plat::bar(p.x1 - 3, p.table_top + TABLE_THICKNESS, p.x1, p.legs_bottom);
    plat::set_colour(STOP_COLOUR);
    plat::bar(p.x0, p.table_top - BLOCK_HEIGHT - 6, p.x0 + STOP_WIDTH - 1, p.table_top - 1);

    const int ruler_y = p.table_top + TABLE_THICKNESS + 2;
    plat::set_colour(INK);
    plat::line(p.start_x, ruler_y, p.end_x, ruler_y);
    // Eleven ticks, with the longer ones at the start, middle and end.
    for (int i = 0; i <= 10; ++i) {
        const int x = p.start_x + (p.end_x - p.start_x) * i / 10;
        plat::line(x, ruler_y, x, ruler_y + (i % 5 == 0 ? 6 : 3));
    }
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%4.2f ", static_cast<double>(p.ruler_m));
    const std::string label = std::string(text.data()) + std::string("м"_cp.view());
    plat::move_to(p.end_x - 8 - kit::text_width(label), ruler_y + 4);
    kit::draw_plain_text(label);
}

int block_left(const table_picture& p, float distance) {
    // A ruler of zero length keeps the block at its start instead of dividing by zero. With a 1.1
    // m ruler from x 60 to 500, 0.55 m gives share 0.5 and x 280.
    const float share = p.ruler_m > 0 ? distance / p.ruler_m : 0;
    return p.start_x + static_cast<int>(share * static_cast<float>(p.end_x - p.start_x));
}

void draw_slider(const table_picture& p, float distance, bool launched) {
    const int top = p.table_top - BLOCK_HEIGHT;
    plat::set_colour(PAPER);
    // The band starts right of the launcher's stop and ends on the row above the table, so neither
    // has to be redrawn.
    plat::bar(p.spring_left, top, p.x1, p.table_top - 1);
    const int left = launched ? block_left(p, distance) : p.start_x - SPRING_PRESS;
    // The spring ends at the block's face while pressed and at start_x once released; the block is
    // painted after it.
    draw_spring(p, launched ? p.start_x : left);
    plat::set_colour(BLOCK_COLOUR);
    plat::bar(left, top, left + BLOCK_WIDTH - 1, p.table_top - 1);
    plat::set_colour(INK);
    plat::rectangle(left, top, left + BLOCK_WIDTH - 1, p.table_top - 1);
}

} // namespace lab::horizontal_plane
