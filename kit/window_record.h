#pragma once
// The layout record of every box, menu and field: where it is to go, and, once laid out, where it
// went. The layout writes the edges back into it.
#include <cstdint>

namespace kit {

// Made with one of the named constructors below, or with designated initialisers for anything
// else: kit::window_record{.x1 = 5, .y1 = 40, .margin = 10, .gap = 4}.
struct window_record {
    std::int16_t x1 = 0; // left; negative: the box hangs left of x2
    std::int16_t y1 = 0; // top; negative: the box stands on y2
    std::int16_t x2 = 0;
    std::int16_t y2 = 0;
    std::int16_t centre_x = 0; // non-zero: centre between area_left and area_right; -2: keep x1, x2
    std::int16_t area_left = 0;
    std::int16_t area_right = 0;
    std::int16_t centre_y = 0; // non-zero: centre between area_top and area_bottom
    std::int16_t area_top = 0;
    std::int16_t area_bottom = 0;
    std::int16_t margin = 0; // between the border and the widest row
    std::int16_t gap = 0;    // above the first and below the last row; half of it between rows

    // Centred both ways in left..right x top..bottom.
    static constexpr window_record centred(std::int16_t left, std::int16_t right, std::int16_t top,
                                           std::int16_t bottom, std::int16_t margin,
                                           std::int16_t gap) {
        return {.centre_x = 1,
                .area_left = left,
                .area_right = right,
                .centre_y = 1,
                .area_top = top,
                .area_bottom = bottom,
                .margin = margin,
                .gap = gap};
    }
    // Centred across left..right, its top edge at y1.
    static constexpr window_record centred_across(std::int16_t left, std::int16_t right,
                                                  std::int16_t y1, std::int16_t margin,
                                                  std::int16_t gap) {
        return {.y1 = y1,
                .centre_x = 1,
                .area_left = left,
                .area_right = right,
                .margin = margin,
                .gap = gap};
    }
    // Its top-left corner at (x1, y1), not centred.
    static constexpr window_record at(std::int16_t x1, std::int16_t y1, std::int16_t margin,
                                      std::int16_t gap) {
        return {.x1 = x1, .y1 = y1, .margin = margin, .gap = gap};
    }
};
static_assert(sizeof(window_record) == 24);

} // namespace kit
