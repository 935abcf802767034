#include "works/dependency_plots.h"

#include <array>
#include <optional>
#include <span>

#include "kit/lab_palette.h"
#include "kit/message_box.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "plotter/graph_captions.h"
#include "plotter/graph_frame.h"
#include "works/dependency_ranges.h"
#include "works/error_bars.h"
#include "works/series/plots_page.h"
#include "works/theory_curves.h"

namespace lab {

namespace {

constexpr std::int16_t PANEL_TOP = 65;
constexpr std::int16_t PANEL_BOTTOM = 250;
constexpr std::int16_t TITLE_BOTTOM = 60;
constexpr int PANEL_FILL = 15;

struct panel {
    std::int16_t left = 0;
    std::int16_t right = 0;
};
constexpr panel ROLLING_PANEL{100, 400};
constexpr panel COEFFICIENT_PANEL{40, 300};
constexpr panel FORCE_PANEL{340, 620};

constexpr kit::box_colours TITLE_COLOURS = kit::palette::title;
constexpr kit::box_colours LEGEND_COLOURS{
    .fill = 15, .text = 0, .mark = 0, .border = 9, .restore = 7};

constexpr std::array<kit::marked_text, 1> ROLLING_TITLE = {
    kit::make_row("Ускорение тела в зависимости от угла наклона"_cp)};
constexpr std::array<kit::marked_text, 2> COEFFICIENT_TITLE = {
    kit::make_row("Коэффициент трения"_cp), kit::make_row("в зависимости от угла наклона"_cp)};
constexpr std::array<kit::marked_text, 2> FORCE_TITLE = {
    kit::make_row("Сила трения"_cp), kit::make_row("в зависимости от угла наклона"_cp)};

constexpr plotter::graph_caption_record ROLLING_CAPTIONS = {
    kit::make_row("sin(#)"_cp, "f"_cp), kit::make_row(""), kit::make_row("a"_cp),
    kit::make_row(",м/с%"_cp, "2"_cp)};
constexpr plotter::graph_caption_record COEFFICIENT_CAPTIONS = {
    kit::make_row("#"_cp, "f"_cp), kit::make_row(",град"_cp), kit::make_row("##"_cp, "mu"_cp),
    kit::make_row("")};
constexpr plotter::graph_caption_record FORCE_CAPTIONS = {
    kit::make_row("#"_cp, "f"_cp), kit::make_row(""), kit::make_row("F$$"_cp, "тр"_cp),
    kit::make_row(",Н"_cp)};

void draw_title(std::span<const kit::marked_text> rows, panel p) {
    kit::window_record w{.y1 = -1,
                         .y2 = TITLE_BOTTOM,
                         .centre_x = 1,
                         .area_left = p.left,
                         .area_right = p.right,
                         .margin = 6,
                         .gap = 4};
    kit::message_box(rows, static_cast<std::int16_t>(rows.size()), kit::box_mode::draw,
                     TITLE_COLOURS, w);
}

// The legend under the panel, with the two markers in the blanks before its two phrases.
void draw_legend(panel p) {
    const kit::marked_text legend =
        kit::make_row("   обработка перемещения    обработка скорости"_cp);
    const auto top = static_cast<std::int16_t>(PANEL_BOTTOM + 5);
    kit::window_record w = kit::window_record::centred_across(p.left, p.right, top, 6, 4);
    kit::message_box({&legend, 1}, 1, kit::box_mode::layout, LEGEND_COLOURS, w);
    // Centred under the narrow friction-coefficient panel the legend would start left of the
    // screen and not be drawn at all: it starts at the screen's left edge instead.
    if (w.x1 < 0) w = kit::window_record::at(0, top, 6, 4);
    kit::message_box({&legend, 1}, 1, kit::box_mode::draw, LEGEND_COLOURS, w);
    const auto y = static_cast<std::int16_t>(w.y1 + (w.y2 - w.y1) / 2 + 1);
    draw_point_marker(static_cast<std::int16_t>(w.x1 + w.margin + 2), y, DISPLACEMENT_COLOUR);
    // The first phrase's box ends where the blanks before the second phrase begin.
    const kit::marked_text first_phrase = kit::make_row("   обработка перемещения"_cp);
    kit::window_record measure = w;
    measure.centre_x = 0;
    kit::message_box({&first_phrase, 1}, 1, kit::box_mode::layout, LEGEND_COLOURS, measure);
    draw_point_marker(static_cast<std::int16_t>(measure.x2 + measure.margin - 2), y,
                      VELOCITY_COLOUR);
}

// A white panel with the frame of the range laid out in it; the layout the frame was drawn with.
plotter::plot_variables draw_frame(plotter::graph_frame_state& frame,
                                   const plotter::plot_variables& range, panel p,
                                   const plotter::graph_caption_record& captions) {
    plat::set_colour(PANEL_FILL);
    plat::bar(p.left, PANEL_TOP, p.right, PANEL_BOTTOM);
    plotter::plot_variables plot = range;
    for (plotter::frame_mode mode : {plotter::FRAME_LAYOUT, plotter::FRAME_DRAW})
        plot = plotter::draw_graph_frame(frame, plot, p.left, PANEL_TOP, p.right, PANEL_BOTTOM,
                                         captions, 1, 1, 0, 9, 15, mode, 0);
    return plot;
}

// 0 for the rolling body's plots, 1 for the sliding block's.
std::int16_t variant_of(const lab_setup& setup) {
    return setup.motion_kind == motion::sliding ? 1 : 0;
}

// The acceleration (rolling) or the friction coefficient (sliding) with the points of both
// processings and the legend; nothing when no entry has such a result.
std::optional<plotter::plot_variables> draw_measured_graph(const experiment_series& series,
                                                           const lab_setup& setup,
                                                           plotter::graph_frame_state& frame) {
    const bool sliding = setup.motion_kind == motion::sliding;
    const std::optional<plotter::plot_variables> range =
        measured_dependency_range(series, setup.body_kind, variant_of(setup));
    if (!range) return std::nullopt;
    const panel p = sliding ? COEFFICIENT_PANEL : ROLLING_PANEL;
    if (sliding)
        draw_title(COEFFICIENT_TITLE, p);
    else
        draw_title(ROLLING_TITLE, p);
    const plotter::plot_variables plot =
        draw_frame(frame, *range, p, sliding ? COEFFICIENT_CAPTIONS : ROLLING_CAPTIONS);
    for (int i = 0; i < series.series_count; ++i) {
        const float x = dependency_abscissa(series.entries[i].angle, variant_of(setup));
        if (series.entries[i].has_disp)
            draw_error_bar(plot, x, series.entries[i].disp_mean, series.entries[i].disp_rms,
                           DISPLACEMENT_COLOUR);
        if (series.entries[i].has_vel)
            draw_error_bar(plot, x, series.entries[i].vel_mean, series.entries[i].vel_rms,
                           VELOCITY_COLOUR);
    }
    draw_legend(p);
    return plot;
}

// The friction force against the angle; nothing when no entry has one.
std::optional<plotter::plot_variables>
draw_friction_force_graph(const experiment_series& series, float body_mass,
                          plotter::graph_frame_state& frame) {
    const std::optional<plotter::plot_variables> range = friction_force_range(series, body_mass);
    if (!range) return std::nullopt;
    draw_title(FORCE_TITLE, FORCE_PANEL);
    const plotter::plot_variables plot = draw_frame(frame, *range, FORCE_PANEL, FORCE_CAPTIONS);
    for (int i = 0; i < series.series_count; ++i)
        if (series.entries[i].has_fric)
            draw_error_bar(plot, series.entries[i].angle, series.entries[i].fric_mean,
                           series.entries[i].fric_rms, DISPLACEMENT_COLOUR);
    return plot;
}

} // namespace

void plot_dependencies(const experiment_series& series, const lab_setup& setup,
                       const kit::window_record& bottom_bar, kit::window_record& prompt_window,
                       plotter::graph_frame_state& frame) {
    const plots_page page(bottom_bar);

    const bool sliding = setup.motion_kind == motion::sliding;
    // The theory goes into the plot areas the frames were drawn with: laying a frame out again
    // would start from the label width of the graph laid out before it and could move its axis.
    const std::optional<plotter::plot_variables> measured =
        draw_measured_graph(series, setup, frame);
    const std::optional<plotter::plot_variables> force =
        sliding ? draw_friction_force_graph(series, setup.body_mass, frame) : std::nullopt;

    page.show(prompt_window, [&] {
        if (measured && sliding) draw_friction_coefficient_theory(*measured);
        if (measured && !sliding) draw_rolling_theory(*measured, setup.body_kind);
        if (force) draw_friction_force_theory(*force, setup.body_mass);
    });
}

} // namespace lab
