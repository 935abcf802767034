#pragma once
// A law the approximation menu offers: how the menu and the formula window write it, what it says
// of the motion, how its coefficients are written, how it is fitted and how its curve is drawn.
// The polynomial laws are the workbench's own; a work whose motion no polynomial describes gives
// a table of its own in its description.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "kit/marked_text.h"
#include "workbench/records/mms.h"

namespace processing {

// The four polynomial laws and one of the work's own.
inline constexpr int MAX_LAWS = 5;

// One line of the coefficient window: a printf format of the value, the characters its markers
// place and the mark mask.
struct coefficient_text {
    std::string_view format;
    std::string_view specials;
    std::string_view mark;
};

struct law_record {
    kit::marked_text formula;  // the menu's row and the formula window's
    kit::marked_text sentence; // what the law says of the motion
    std::string_view name;     // the legend's
    std::int16_t colour = 0;   // of the curve and of its line in the legend
    // Fewer points than this and the law is not fitted.
    std::int16_t min_points = 1;
    std::int16_t coefficient_count = 1;
    std::array<coefficient_text, MAX_LAW_DEGREE + 1> coefficients{};
    law_fit (*fit)(std::span<const float> y, std::span<const float> x) = nullptr;
    // The curve's value at x from the first coefficient_count coefficients.
    float (*value)(std::span<const float> c, float x) = nullptr;
};

} // namespace processing
