#pragma once
// The arithmetic of a graph frame: power-of-ten scaling of both axes, the place of the axes in
// the box, and the tick steps. It draws nothing; draw_graph_frame() draws from its result.
#include <string_view>

#include "kit/marked_text.h"
#include "kit/metrics.h"
#include "plotter/plot_variables.h"

namespace plotter {

struct axis_scale {
    float smax = 0;
    float smin = 0;
    float margin = 0; // 2 % of the dominating maximum, normalised with it
    int exponent = 0; // the tens digit once split for two digits
    int exponent_units = 0;
    int exponent_digits = 1;
    bool scaled = false;
    bool scaled_down = false; // values were divided: the caption shows a negative exponent
    bool no_zero = false;     // the range does not straddle zero
    bool negative_min = false;
    int decimals = 0;
    int label_width = 0;
    float step = 0;
    int step_px = 0;
};

// One caption text: its text line and its index line (the specials).
struct caption_text {
    std::string_view text;
    std::string_view specials;
};

// The four texts of a graph caption record: horizontal symbol and unit, vertical symbol and unit.
struct caption_texts {
    caption_text x_symbol;
    caption_text x_unit;
    caption_text y_symbol;
    caption_text y_unit;
};

struct graph_box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Kept from a layout call to the draw call that follows it; the vertical label width also
// carries over into the next layout.
struct graph_frame_state {
    axis_scale x;
    axis_scale y;
    int saved_exponent = 0; // factors of ten of the horizontal axis, a two-digit one whole
    int below_axis = 0;
    int left_of_axis = 0;
    bool x_superscript = false;
    bool x_subscript = false;
    bool y_superscript = false;
    bool y_subscript = false;
    int x_symbol_width = 0; // with the scale marker when scaled
    int x_unit_width = 0;
    int y_symbol_width = 0;
    int y_unit_width = 0;
    int y_caption_height = 0;
    int caption_left = 0; // left end of the captions and labels
};

using text_measure = int (*)(std::string_view);

// The caption of an axis scaled by a power of ten gets a marker drawn as a multiplication dot.
inline constexpr std::string_view SCALE_MARKER = "|";
inline constexpr std::string_view SCALE_SPECIAL = "*";

// Normalises the world range of both axes (rewriting the minima in world units), lays out the
// axes in the box and chooses the steps. keep_axis leaves plot.plot_x0 and plot.axis_x as given.
void lay_out_graph_frame(graph_frame_state& state, plot_variables& plot, const graph_box& box,
                         const caption_texts& captions, int int_digits, int decimals,
                         bool keep_axis, text_measure measure);

} // namespace plotter
