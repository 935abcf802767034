/*
 * Lays out and draws a spring stand in whole pixels. lay_out_stand turns the drawing area, the
 * arrangement and the full extension into a stand_picture. draw_stand paints from it the parts
 * that stay still, and draw_load repaints the moving band at each new extension. spring_end gives
 * the row where springs, hanger and pointer meet. No state is kept here between calls, so both
 * drawing functions must be given the same stand_picture.
 */
#include "works/hooke/hooke_picture.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "kit/marked_text.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"

namespace lab::hooke {

namespace {

constexpr int PAPER = 15;
constexpr int INK = 0;
constexpr int ARM_COLOUR = 6;
constexpr int SPRING_COLOUR = 1;
constexpr int PLATE_COLOUR = 6;
constexpr int WEIGHT_COLOUR = 8;
constexpr int POINTER_COLOUR = 12;
constexpr int SPRING_TEETH = 10;
constexpr int SPRING_WIDTH = 8;
constexpr int PARALLEL_OFFSET = 10;
constexpr int WEIGHT_WIDTH = 16;
constexpr int PLATE_WIDTH = 20;
constexpr int LABEL_HEIGHT = 16;

// A zigzag of 19 inner points at twentieths of the height, odd ones left of x and even ones right,
// with both ends on x. Multiplying before dividing spreads the rounding over the whole height:
// from 20 to 50 the first points fall on rows 21, 23 and 24.
void draw_spring(int x, int from, int to) {
    plat::set_colour(SPRING_COLOUR);
    plat::move_to(x, from);
    for (int i = 1; i < 2 * SPRING_TEETH; ++i) {
        const int side = i % 2 == 1 ? -SPRING_WIDTH / 2 : SPRING_WIDTH / 2;
        plat::line_to(x + side, from + (to - from) * i / (2 * SPRING_TEETH));
    }
    plat::line_to(x, to);
}

// The band that moves: right of the stand's foot, under the arm, left of the ruler.
int band_left(const stand_picture& p) {
    // The foot's last column is x0 + 60, so erasing the band leaves it whole.
    return p.x0 + 61;
}
// The pointer ends on this column too, so erasing the band removes the old pointer.
int band_right(const stand_picture& p) {
    return p.ruler_x - 2;
}

} // namespace

stand_picture lay_out_stand(int left, int top, int right, int bottom, arrangement kind,
                            float full_extension) {
    stand_picture p;
    p.x0 = left + 20;
    p.x1 = right - 20;
    p.y0 = top + 14;
    p.y1 = bottom - 14;
    p.cx = (p.x0 + p.x1) / 2 - 20;
    p.spring_top = p.y0 + 6;
    p.rest_end = p.spring_top + (kind == arrangement::series ? 2 : 1) * SPRING_LENGTH;
    p.ruler_x = p.x1 - 30;
    // The last load's hanger, its plate included, stays above the inner rectangle's bottom, and
    // the ruler's length label below the ruler.
    const int room = p.y1 - p.rest_end - HOOK_LENGTH - ROD_LENGTH - 3;
    // Full extension takes 10/11 of the ruler, hence room * 11 / 10. With y1 = 214 and rest_end =
    // 50, room is 115 and the ruler min(126, 148) = 126 pixels; eight weights then lower the
    // springs by 114 and the plate's last row is 212.
    p.ruler_length = std::min(room * 11 / 10, p.y1 - LABEL_HEIGHT - p.rest_end);
    p.ruler_m = full_extension * 1.1f;
    p.kind = kind;
    return p;
}

void draw_stand(const stand_picture& p) {
    plat::set_colour(INK);
    plat::bar(p.x0 + 10, p.y0, p.x0 + 12, p.y1);
    plat::bar(p.x0, p.y1 - 2, p.x0 + 60, p.y1);
    plat::set_colour(ARM_COLOUR);
    plat::bar(p.x0 + 13, p.spring_top - 5, p.cx + 30, p.spring_top - 1);

    const int ruler_bottom = p.rest_end + p.ruler_length;
    plat::set_colour(INK);
    plat::line(p.ruler_x, p.rest_end, p.ruler_x, ruler_bottom);
    for (int i = 0; i <= 10; ++i) {
        const int y = p.rest_end + p.ruler_length * i / 10;
        plat::line(p.ruler_x, y, p.ruler_x + (i % 5 == 0 ? 6 : 3), y);
    }
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%4.2f ", static_cast<double>(p.ruler_m));
    const std::string label = std::string(text.data()) + std::string("м"_cp.view());
    plat::move_to(p.ruler_x, ruler_bottom + 2);
    kit::draw_plain_text(label);
}

int spring_end(const stand_picture& p, float extension) {
    // A ruler of zero metres puts the springs at rest instead of dividing by zero.
    const float share = p.ruler_m > 0 ? extension / p.ruler_m : 0;
    return p.rest_end + static_cast<int>(share * static_cast<float>(p.ruler_length));
}

void draw_load(const stand_picture& p, float extension, int weights) {
    plat::set_colour(PAPER);
    plat::bar(band_left(p), p.spring_top, band_right(p), p.y1 - 1);
    const int end = spring_end(p, extension);
    switch (p.kind) {
    case arrangement::single:
        draw_spring(p.cx, p.spring_top, end);
        break;
    case arrangement::series: {
        // Equal springs in series share the extension equally, so their joint is halfway.
        const int joint = p.spring_top + (end - p.spring_top) / 2;
        draw_spring(p.cx, p.spring_top, joint);
        draw_spring(p.cx, joint, end);
        plat::set_colour(INK);
        plat::bar(p.cx - 3, joint - 1, p.cx + 3, joint + 1);
        break;
    }
    case arrangement::parallel:
        draw_spring(p.cx - PARALLEL_OFFSET, p.spring_top, end);
        draw_spring(p.cx + PARALLEL_OFFSET, p.spring_top, end);
        plat::set_colour(INK);
        plat::bar(p.cx - PARALLEL_OFFSET, end, p.cx + PARALLEL_OFFSET, end + 1);
        break;
    }
    const int hook_end = end + HOOK_LENGTH;
    const int plate_top = hook_end + ROD_LENGTH;
    plat::set_colour(INK);
    plat::line(p.cx, end, p.cx, plate_top);
    plat::set_colour(PLATE_COLOUR);
    plat::bar(p.cx - PLATE_WIDTH / 2, plate_top, p.cx + PLATE_WIDTH / 2, plate_top + 2);
    for (int j = 1; j <= weights; ++j) {
        // Weights stack upward, three rows each and a blank row below: the first fills plate_top -
        // 4 to plate_top - 2. Eight take 32 of the rod's 40 pixels.
        const int top = plate_top - WEIGHT_PITCH * j;
        plat::set_colour(WEIGHT_COLOUR);
        plat::bar(p.cx - WEIGHT_WIDTH / 2, top, p.cx + WEIGHT_WIDTH / 2, top + WEIGHT_PITCH - 2);
    }
    plat::set_colour(POINTER_COLOUR);
    plat::line(p.cx + 2 * PARALLEL_OFFSET, end, band_right(p), end);
}

} // namespace lab::hooke
