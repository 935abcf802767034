/*
 * Turns world ranges and caption sizes into the geometry of a graph frame. Both axes are first
 * normalised by powers of ten, because scaling decides the caption sizes; those give the room
 * needed below and left of the axes. The data area is then shrunk until the axes leave that room,
 * and last the tick steps are chosen from its final size. Results go partly into plot, for mapping
 * data, and partly into the state, for drawing. The order is fixed, since each stage reads what
 * the one before has written.
 */
#include "plotter/graph_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kit/metrics.h"
#include "plotter/axis_rounding.h"

namespace plotter {

namespace {

// Far more factors of ten than any float range needs; an empty range would loop for ever.
constexpr int MAX_EXPONENT = 40;

float power_of_ten(int n) {
    float p = 1.0f;
    for (int i = 0; i < n; ++i)
        p *= 10.0f;
    return p;
}

float power_of_tenth(int n) {
    float p = 1.0f;
    for (int i = 0; i < n; ++i)
        p *= 0.1f;
    return p;
}

// Scales A, B (and the margin) by powers of ten so that the dominating end has int_digits
// integer digits at most and does not vanish at the given decimals; rewrites world_min with the
// rounded minimum in world units. Returns the number of factors of ten, before a two-digit
// exponent is split into its digits.
int normalise_axis(axis_scale& s, float& world_max, float& world_min, int int_digits,
                   int decimals) {
    float a = world_max;
    float b = world_min;
    const float p1 = power_of_ten(int_digits);
    const float p2 = power_of_tenth(decimals);
    // Clears the label width of the previous layout too, so the caller must read it beforehand.
    s = axis_scale{};
    // The end with the larger magnitude sets the scale; on a tie the minimum does, and the margin
    // stays 0.
    if (std::fabs(a) - std::fabs(b) >= 1e-15f) {
        s.margin = 0.02f * a;
        // Testing below the margin tolerates a slight overshoot: with one integer digit, 10.1 has
        // a margin of 0.202 and stays unscaled. A maximum of 250 is divided twice, to 2.5 with
        // exponent 2.
        if (std::fabs(a - s.margin) >= p1) {
            s.scaled = s.scaled_down = true;
            while (std::fabs(a - s.margin) >= p1 && s.exponent < MAX_EXPONENT) {
                a *= 0.1f;
                b *= 0.1f;
                s.margin *= 0.1f;
                ++s.exponent;
            }
        } else if (std::fabs(a - s.margin) < p2) {
            // With one decimal, a maximum of 0.04 would hardly show; it is multiplied twice, to 4,
            // with exponent 2.
            s.scaled = true;
            while (std::fabs(a - s.margin) <= 1.0f && s.exponent < MAX_EXPONENT) {
                ++s.exponent;
                a *= 10.0f;
                b *= 10.0f;
                s.margin *= 10.0f;
            }
        }
    } else {
        if (std::fabs(b) >= p1) {
            s.scaled = s.scaled_down = true;
            while (std::fabs(b) >= p1 && s.exponent < MAX_EXPONENT) {
                a *= 0.1f;
                b *= 0.1f;
                ++s.exponent;
            }
        } else if (std::fabs(b) < p2) {
            s.scaled = true;
            while (std::fabs(b) <= 1.0f && s.exponent < MAX_EXPONENT) {
                ++s.exponent;
                a *= 10.0f;
                b *= 10.0f;
            }
        }
    }
    // Judged on the world values before the minimum is rewritten. A range from a negative minimum
    // up to exactly 0 counts as straddling.
    s.no_zero = world_min >= 0 || world_max < 0;
    // The first tick stands at this minimum, so it must be exact at the shown decimals: 1.27
    // becomes 1.2 with one decimal. A straddling range counts its ticks from zero and keeps its
    // minimum.
    if (s.no_zero) round_down_decimals(b, decimals);
    float rewritten = b;
    if (s.scaled_down) {
        for (int i = 0; i < s.exponent; ++i)
            rewritten *= 10.0f;
    } else if (s.scaled) {
        for (int i = 0; i < s.exponent; ++i)
            rewritten *= 0.1f;
    }
    // The data must be mapped from the same rounded origin as the ticks, hence the way back to
    // world units.
    world_min = rewritten;
    s.smax = a;
    s.smin = b;
    // Read before the split below, which leaves only the tens digit in exponent.
    const int factors = s.exponent;
    if (s.exponent >= 10) {
        s.exponent_units = s.exponent % 10;
        s.exponent /= 10;
        s.exponent_digits = 2;
    } else {
        s.exponent_digits = 1;
    }
    s.negative_min = b < 0;
    s.decimals = decimals;
    return factors;
}

bool holds_any(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
}

// Superscript and subscript flags of an axis caption; a text is only looked at when it has
// specials to place.
void caption_flags(const caption_text& symbol, const caption_text& unit, bool& superscript,
                   bool& subscript) {
    superscript = subscript = false;
    if (!symbol.specials.empty()) {
        superscript = holds_any(symbol.text, "%");
        subscript = holds_any(symbol.text, "$");
    }
    if (!unit.specials.empty()) {
        superscript = superscript || holds_any(unit.text, "%^");
        subscript = subscript || holds_any(unit.text, "$");
    }
}

int symbol_width(const caption_text& symbol, bool scaled, text_measure measure) {
    if (!scaled) return measure(symbol.text);
    std::string text(symbol.text);
    text += SCALE_MARKER;
    return measure(text);
}

// Counts a cell per digit, one for a minus sign when the minimum is negative, and the decimal
// point.
int label_width(const axis_scale& s, int int_digits) {
    return (s.decimals + int_digits + (s.negative_min ? 1 : 0)) * kit::digit_advance +
           kit::dot_cell_width;
}

// The largest interval count from 19 down to 3 whose step is a multiple of five (or else one)
// units of the caller's last decimal and whose ticks lie at least min_spacing apart.
void choose_step(axis_scale& s, int int_digits, int decimals, int extent, int min_spacing) {
    const float range = s.smax - s.smin;
    int n = 20;
    while (n > 3) {
        // Each candidate starts again from the caller's decimals, as the one before may have
        // raised them.
        s.decimals = decimals;
        int extra = 0;
        --n;
        s.step = range / n;
        // For a range of 9 with one decimal over 300 pixels and a spacing of 30, 19 intervals give
        // 0.4 and 13 pixels, 18 to 10 give 0.5 and 16 pixels, and 9 give 1.0 and 33 pixels, which
        // is taken.
        round_to_five_units(s.step, s.decimals);
        if (s.step == 0) {
            s.step = range / n;
            round_down_decimals(s.step, s.decimals);
            // Adds decimals until the step no longer vanishes. Such a candidate is passed over in
            // favour of fewer intervals, but the last one, with 3, stands whatever its spacing: a
            // range of 0.2 with one decimal ends at 0.06 with two.
            while (s.step == 0 && s.decimals < MAX_EXPONENT) {
                ++s.decimals;
                s.step = range / n;
                round_down_decimals(s.step, s.decimals);
                ++extra;
            }
        }
        // Taken from the rounded step, not from range / n, so that the ticks match their labels.
        s.step_px = static_cast<int>(s.step * extent / range);
        if (s.step_px >= min_spacing && extra == 0) break;
    }
    s.label_width = label_width(s, int_digits);
}

} // namespace

void lay_out_graph_frame(graph_frame_state& state, plot_variables& plot, const graph_box& box,
                         const caption_texts& captions, int int_digits, int decimals,
                         bool keep_axis, text_measure measure) {
    axis_scale& x = state.x;
    axis_scale& y = state.y;
    // The new vertical label width is known only after the last step below, yet the room left of
    // the axis is needed earlier, so the width of the previous layout stands in. It is 0 in a
    // fresh state.
    const int previous_label_width = y.label_width;
    state.saved_exponent =
        normalise_axis(x, plot.world_x_max, plot.world_x_min, int_digits, decimals);
    normalise_axis(y, plot.world_y_max, plot.world_y_min, int_digits, decimals);

    caption_flags(captions.x_symbol, captions.x_unit, state.x_superscript, state.x_subscript);
    caption_flags(captions.y_symbol, captions.y_unit, state.y_superscript, state.y_subscript);
    state.x_symbol_width = symbol_width(captions.x_symbol, x.scaled, measure);
    state.x_unit_width = measure(captions.x_unit.text);
    state.y_symbol_width = symbol_width(captions.y_symbol, y.scaled, measure);
    state.y_unit_width = measure(captions.y_unit.text);

    const int x_text_height = kit::line_height + kit::line_height * state.x_superscript / 2 +
                              kit::line_height * state.x_subscript / 2;
    // Room for the taller of the numbers, with half a digit more for a raised exponent, and the
    // caption, with half a line each for superscript and subscript.
    state.below_axis =
        std::max(kit::digit_height + (x.scaled ? kit::digit_height / 2 : 0), x_text_height) + 2;
    const int y_text_height = kit::line_height + kit::line_height * state.y_superscript / 2 +
                              kit::line_height * state.y_subscript / 2;
    state.y_caption_height =
        std::max(kit::digit_height + (y.scaled ? kit::digit_height / 2 : 0), y_text_height) + 2;
    int y_caption_width = state.y_symbol_width + state.y_unit_width;
    if (y.scaled)
        y_caption_width += (y.exponent_digits + (y.scaled_down ? 1 : 0) + 2) * kit::digit_advance;
    state.left_of_axis = std::max(y_caption_width, previous_label_width) + 4;

    plot.plot_x1 = static_cast<std::int16_t>(box.right);
    plot.plot_y0 = static_cast<std::int16_t>(box.top);
    if (y.no_zero) {
        plot.plot_y1 = static_cast<std::int16_t>(box.bottom - state.below_axis);
        plot.axis_y = plot.plot_y1;
    } else {
        plot.plot_y1 = static_cast<std::int16_t>(box.bottom);
        const int zero_row =
            static_cast<int>(box.bottom + (box.bottom - box.top) / (y.smax - y.smin) * y.smin);
        // With zero close to the top edge, the data area gives up four rows above it.
        if (zero_row < box.top + 4) plot.plot_y0 = static_cast<std::int16_t>(box.top + 4);
        int d = 0;
        while (true) {
            // d is the height of the zero row above the box bottom. For rows 0 to 100, a range of
            // -1 to 9 and 20 rows needed, it starts at 10; raising plot_y1 to 88 gives 8.8 + 12,
            // cut to 20, so axis_y is 80. The second test stops the area from collapsing.
            d = static_cast<int>((plot.plot_y1 - plot.plot_y0) / (y.smax - y.smin) * (-y.smin) +
                                 (box.bottom - plot.plot_y1));
            if (d >= state.below_axis || plot.plot_y1 <= plot.plot_y0 + 1) break;
            --plot.plot_y1;
        }
        plot.axis_y = static_cast<std::int16_t>(box.bottom - d);
    }

    state.caption_left = box.left;
    if (keep_axis) {
        // The given axis column stays, and only the start of the captions follows from it.
        state.caption_left = plot.plot_x0 - state.left_of_axis;
    } else if (x.no_zero) {
        plot.plot_x0 = plot.axis_x = static_cast<std::int16_t>(box.left + state.left_of_axis);
    } else {
        plot.plot_x0 = static_cast<std::int16_t>(box.left);
        const int half_label =
            ((decimals + int_digits) * kit::digit_advance + kit::dot_cell_width) / 2;
        // The same search sideways, with d counted from the left edge of the box. plot_x0 only
        // grows and plot_x1 only shrinks, so the nested loops end at the latest when the two meet.
        while (true) {
            int d = 0;
            while (true) {
                d = static_cast<int>((plot.plot_x1 - plot.plot_x0) / (x.smax - x.smin) * (-x.smin) +
                                     (plot.plot_x0 - box.left));
                if (d >= state.left_of_axis || plot.plot_x0 >= plot.plot_x1 - 1) break;
                ++plot.plot_x0;
            }
            if (half_label < box.right - plot.plot_x0 - d || plot.plot_x1 <= plot.plot_x0 + 1) {
                plot.axis_x = static_cast<std::int16_t>(box.left + d);
                break;
            }
            --plot.plot_x1;
        }
    }

    // Numbers on the horizontal axis stand side by side and need twice their width; on the
    // vertical axis they are stacked, so digit heights suffice.
    const int x_min_spacing = std::max(2 * label_width(x, int_digits), 30);
    choose_step(x, int_digits, decimals, plot.plot_x1 - plot.plot_x0, x_min_spacing);
    choose_step(y, int_digits, decimals, plot.plot_y1 - plot.plot_y0,
                std::max(3 * kit::digit_height, 21));
}

} // namespace plotter
