/*
 * Lays out or draws the axes, ticks, numbers and captions of a graph, as the mode asks. A layout
 * passes the caption texts and a measuring function to lay_out_graph_frame(), which fills the
 * frame state and a copy of the plot variables. A drawing reads both and changes neither, so a
 * layout has to come first. draw_frame() draws the axis lines, finds places for the captions, has
 * frame_drawing put the numbers clear of them, and draws the captions last, over whatever lies
 * there.
 */
#include "plotter/graph_frame.h"

#include <algorithm>
#include <string>

#include "kit/kit.h"
#include "platform/raster/screen.h"
#include "plotter/axis_number.h"
#include "plotter/line_in_colour.h"

namespace plotter {

namespace {

int measure(std::string_view text) {
    return kit::text_width(text);
}

// The result holds views and no text of its own, so the caption record has to stay alive while the
// layout uses it.
caption_text text_of(const kit::marked_text& row) {
    return {row.text_view(), row.specials_view()};
}

// The symbol of a scaled axis reads symbol·10^exponent: the marker draws the multiplication dot.
kit::marked_text symbol_caption(const kit::marked_text& symbol, bool scaled) {
    if (!scaled) return symbol;
    std::string text(symbol.text_view());
    text += SCALE_MARKER;
    std::string specials(symbol.specials_view());
    specials += SCALE_SPECIAL;
    return kit::make_row(text, specials, symbol.mark_view());
}

// "10", a dash for a negative exponent and the raised exponent digits from x on the row of the
// "10"; returns the x after them.
int draw_power_of_ten(const axis_scale& s, int x, int row, int colour) {
    kit::draw_small_glyph('1', x, row, colour);
    kit::draw_small_glyph('0', x + kit::digit_advance, row, colour);
    x += 2 * kit::digit_advance;
    // The raised digits start half a digit height above row, so a dash drawn at row meets their
    // middle.
    if (s.scaled_down) {
        draw_line_in_colour(x + 1, row, x + kit::digit_advance - 2, row, colour);
        x += kit::digit_advance;
    }
    const int raised = row - kit::digit_height / 2;
    // A two-digit exponent arrives already split: 12 comes as exponent 1 and exponent_units 2.
    // Each has to be 0 to 9 to give a digit character.
    kit::draw_small_glyph(static_cast<char>('0' + s.exponent), x, raised, colour);
    x += kit::digit_advance;
    if (s.exponent_digits == 2) {
        kit::draw_small_glyph(static_cast<char>('0' + s.exponent_units), x, raised, colour);
        x += kit::digit_advance;
    }
    return x;
}

// What one drawing shares between its tick methods, which then need only the limits left by the
// captions. It refers to the state and the plot variables without copying them and must not
// outlive them.
struct frame_drawing {
    const graph_frame_state& st;
    const plot_variables& p;
    graph_box box;
    int int_digits;
    int axis_colour;
    int caption_colour;
    int bg_colour;

    // Numbers in the colour of their own background could not be read, so equal colours mean that
    // no background is drawn.
    bool with_background() const { return bg_colour != axis_colour; }
    // One integer digit and one decimal take two digit advances and the cell of the dot. The dash
    // of a negative value is not counted, as it stands left of the field.
    int field_width(const axis_scale& s) const {
        return (s.decimals + int_digits) * kit::digit_advance + kit::dot_cell_width;
    }

    void number(int x, int y, float value, const axis_scale& s, bool background) const {
        if (background && with_background()) {
            plat::set_colour(bg_colour);
            plat::bar(x, y, x + field_width(s), y + kit::digit_height);
        }
        draw_axis_number(x, y, value, int_digits, s.decimals, axis_colour);
    }

    // Moves the pixel column and the world value on together, step_px with step, so no position is
    // computed from a value. The two limits hold back numbers only; the tick marks are drawn
    // regardless.
    void horizontal_ticks(int label_from, int label_to) const {
        const axis_scale& s = st.x;
        // With a step of zero the value would never reach the end of the range and the loops would
        // not stop.
        if (s.step <= 0) return;
        const int w = field_width(s);
        const int y = p.axis_y;
        auto tick = [&](int x, int minor_x, bool minor) {
            draw_line_in_colour(x, y, x, y - 4, axis_colour);
            if (minor) draw_line_in_colour(minor_x, y, minor_x, y - 2, axis_colour);
        };
        auto label = [&](int x, float value) { number(x - w / 2, y + 2, value, s, true); };
        // The walk starts at the left edge with the minimum. The caption moves to the left end
        // only for a range with zero inside, so label_from needs no test here.
        if (s.no_zero) {
            float value = s.smin;
            for (int x = p.plot_x0; value < s.smax; x += s.step_px, value += s.step) {
                tick(x, x + s.step_px / 2, x + s.step_px / 2 < p.plot_x1);
                // The margin drops a number close to the maximum: with smax 5 and margin 0.1, a
                // tick at 4.95 keeps its mark but gets no number.
                if (x + w / 2 < label_to && value < s.smax - s.margin) label(x, value);
            }
            return;
        }
        // With zero inside the range the walk goes outwards from the axis in two loops, so zero
        // falls exactly on the axis.
        float value = 0;
        for (int x = p.axis_x; value < s.smax; x += s.step_px, value += s.step) {
            tick(x, x + s.step_px / 2, x + s.step_px / 2 < p.plot_x1);
            // The 0 is centred on the vertical axis, whose line could run through it, so it is
            // written only when a background clears its place.
            if (x + w / 2 < label_to && (value != 0 || with_background())) label(x, value);
        }
        // Zero is done, so this side starts one step away. The minor mark lies on the axis side of
        // its tick: step 1 and smin -3 give ticks at -1 and -2, with minor marks at -0.5 and -1.5.
        value = -s.step;
        for (int x = p.axis_x - s.step_px; value > s.smin; x -= s.step_px, value -= s.step) {
            tick(x, x + s.step_px / 2, x + s.step_px / 2 > p.plot_x0);
            if (x - w / 2 > label_from) label(x, value);
        }
    }

    // The same walk for the vertical axis. Rows grow downwards, so larger values go to smaller y;
    // the limits are the rows that the numbers must stay between.
    void vertical_ticks(int label_above, int label_below) const {
        const axis_scale& s = st.y;
        if (s.step <= 0) return;
        const int x = p.axis_x;
        const int label_x = x - field_width(s) - 2;
        auto tick = [&](int y, int minor_y, bool minor) {
            draw_line_in_colour(x, y, x + 4, y, axis_colour);
            if (minor) draw_line_in_colour(x, minor_y, x + 2, minor_y, axis_colour);
        };
        if (s.no_zero) {
            float value = s.smin;
            for (int y = p.plot_y1; value < s.smax; y -= s.step_px, value += s.step) {
                tick(y, y - s.step_px / 2, y - s.step_px / 2 > p.plot_y0);
                const bool bottom_row = y == p.plot_y1;
                // The lowest number stands wholly above its tick instead of centred on it, so it
                // does not reach below the data area.
                const int top = bottom_row ? y - kit::digit_height : y - kit::digit_height / 2;
                if (top <= label_above || value >= s.smax - s.margin) continue;
                // The corner shows the horizontal minimum already, or the horizontal axis runs
                // through the bottom row.
                if (bottom_row && (value == st.x.smin || (!st.x.no_zero && p.axis_y == y)))
                    continue;
                number(label_x, top, value, s, false);
            }
            return;
        }
        float value = 0;
        for (int y = p.axis_y; value < s.smax; y -= s.step_px, value += s.step) {
            tick(y, y - s.step_px / 2, y - s.step_px / 2 > p.plot_y0);
            const bool zero = value == 0;
            const int top = zero ? y - kit::digit_height : y - kit::digit_height / 2;
            if (top <= label_above || value >= s.smax - s.margin) continue;
            // The horizontal axis takes care of the zero unless its own range starts elsewhere:
            // over 2 to 8 its corner reads 2, and the vertical 0 is needed.
            if (zero && !(st.x.no_zero && st.x.smin != 0)) continue;
            number(label_x, top, value, s, true);
        }
        value = -s.step;
        for (int y = p.axis_y + s.step_px; value > s.smin; y += s.step_px, value -= s.step) {
            tick(y, y + s.step_px / 2, y + s.step_px / 2 < p.plot_y1);
            const int top = y - kit::digit_height / 2;
            if (top + kit::digit_height < label_below) number(label_x, top, value, s, true);
        }
    }
};

void draw_frame(const graph_frame_state& st, const plot_variables& p, graph_box box,
                const graph_caption_record& captions, int int_digits, int axis_colour,
                int caption_colour, int bg_colour) {
    // box is a copy. Its left edge becomes the one the layout chose for captions and labels, while
    // the panel's own edge is kept for placing the vertical caption.
    const int panel_left = box.left;
    box.left = st.caption_left;
    const frame_drawing d{st, p, box, int_digits, axis_colour, caption_colour, bg_colour};
    const bool background = d.with_background();

    draw_line_in_colour(p.plot_x0, p.axis_y, p.plot_x1, p.axis_y, axis_colour);
    draw_line_in_colour(p.axis_x, p.plot_y0, p.axis_x, p.plot_y1, axis_colour);

    // Horizontal caption at the right end, or at the left end when the vertical axis stands in
    // its way; the labels keep clear of it.
    int x_width = st.x_symbol_width + st.x_unit_width + 2;
    // Has to match what draw_power_of_ten() advances: an exponent of -12 takes two cells for the
    // 10, one for the dash and two for the digits, five in all.
    if (st.x.scaled)
        x_width += (st.x.exponent_digits + (st.x.scaled_down ? 1 : 0) + 2) * kit::digit_advance;
    int caption_x = box.right - x_width;
    int label_from = box.left;
    int label_to = caption_x;
    // With the right edge at 300, a width of 60 and the axis at 260, the caption would start at
    // 240 and cross the axis. It goes to the left end, and the labels may then run up to 300.
    if (!st.x.no_zero && caption_x < p.axis_x) {
        caption_x = box.left;
        label_from = box.left + x_width;
        label_to = box.right;
    }

    // Vertical caption at the top, or at the bottom when the horizontal axis runs through it.
    const int y_height = st.y_caption_height;
    int caption_top = box.top;
    int label_above = box.top + y_height;
    // One past the inclusive bottom row, because vertical_ticks() compares with less than.
    int label_below = box.bottom + 1;
    if (!st.y.no_zero && box.top + y_height > p.axis_y) {
        caption_top = box.bottom - y_height;
        label_above = box.top;
        label_below = caption_top;
    }

    d.horizontal_ticks(label_from, label_to);
    d.vertical_ticks(label_above, label_below);

    // The flag counts as 0 or 1, so a subscript lifts the whole caption by half a line.
    const int sub_x = kit::line_height * st.x_subscript / 2;
    if (background) {
        plat::set_colour(bg_colour);
        plat::bar(caption_x, p.axis_y + 2, caption_x + x_width, p.axis_y + st.below_axis);
    }
    const int x_row = p.axis_y + st.below_axis - kit::line_height - sub_x;
    plat::set_colour(caption_colour);
    plat::move_to(caption_x + 2, x_row);
    kit::draw_marked_text(symbol_caption(captions[0], st.x.scaled), caption_colour, caption_colour);
    // The symbol width includes the scale marker, so the power of ten follows directly after it.
    int x = caption_x + 2 + st.x_symbol_width;
    if (st.x.scaled)
        x = draw_power_of_ten(st.x, x, p.axis_y + st.below_axis - sub_x - 8, caption_colour);
    plat::move_to(x, x_row);
    kit::draw_marked_text(captions[1], caption_colour, caption_colour);

    // A vertical axis kept in line with the graph above may leave less room on its left than this
    // caption needs: the caption then stands right of the axis, inside the panel.
    int y_width = st.y_symbol_width + 2 + st.y_unit_width;
    if (st.y.scaled)
        y_width += (st.y.exponent_digits + (st.y.scaled_down ? 1 : 0) + 2) * kit::digit_advance;
    int y_x = std::max(p.axis_x - st.left_of_axis, box.left);
    int y_background_to = p.axis_x - 2;
    // Possible only when caption_left lies left of the panel. With the axis at 30, left_of_axis
    // 40, caption_left -12 and the panel at 0, y_x is -10 and the caption moves to 32.
    if (y_x < panel_left) {
        y_x = p.axis_x + 2;
        y_background_to = y_x + y_width;
    }
    if (background) {
        plat::set_colour(bg_colour);
        plat::bar(y_x, caption_top, y_background_to, caption_top + y_height);
    }
    const int y_row = caption_top + kit::line_height * st.y_superscript / 2;
    plat::set_colour(caption_colour);
    plat::move_to(y_x, y_row);
    kit::draw_marked_text(symbol_caption(captions[2], st.y.scaled), caption_colour, caption_colour);
    y_x += st.y_symbol_width + 2;
    // The 10 ends two pixels above the foot of the text line.
    if (st.y.scaled)
        y_x = draw_power_of_ten(st.y, y_x, y_row - kit::digit_height + kit::line_height - 2,
                                caption_colour);
    plat::move_to(y_x, y_row);
    kit::draw_marked_text(captions[3], caption_colour, caption_colour);
}

} // namespace

plot_variables draw_graph_frame(graph_frame_state& frame, const plot_variables& plot,
                                std::int16_t left, std::int16_t top, std::int16_t right,
                                std::int16_t bottom, const graph_caption_record& captions,
                                std::int16_t int_digits, std::int16_t decimals,
                                std::int16_t axis_colour, std::int16_t caption_colour,
                                std::int16_t label_bg_colour, frame_mode mode,
                                std::int16_t keep_axis) {
    const graph_box box{left, top, right, bottom};
    if (mode == FRAME_DRAW) {
        draw_frame(frame, plot, box, captions, int_digits, axis_colour, caption_colour,
                   label_bg_colour);
        return plot;
    }
    const caption_texts texts{text_of(captions[0]), text_of(captions[1]), text_of(captions[2]),
                              text_of(captions[3])};
    // The caller's plot variables stay as they are until it stores the result; the frame state is
    // changed in place.
    plot_variables laid_out = plot;
    lay_out_graph_frame(frame, laid_out, box, texts, int_digits, decimals, keep_axis != 0, measure);
    return laid_out;
}

} // namespace plotter
