#pragma once
// The program-wide records of ramp: the lab set-up, the last experiment, the ranges and graph
// state of the processing, the interval columns and the results tables. One instance lives for
// the whole run (records()); every part reads and writes it directly.
#include <array>
#include <cstdint>

#include "kit/kit.h"
#include "platform/raster/screen.h"

namespace lab {

inline constexpr int POINT_CAPACITY = 8;
inline constexpr int RESULT_CAPACITY = 10;
inline constexpr int INTERVAL_CAPACITY = 20;
inline constexpr int COLUMN_CAPACITY = 6;

inline constexpr float g = 9.8f;
inline constexpr double DEGREE = 0.017453292519943295;

// Fixed physical constants, indexed by body_kind (0 free-fall body or block, 1 ball, 2 solid
// cylinder, 3 hollow cylinder; the fifth entry is used by no body).
inline constexpr float friction_coefficient = 0.2f;
inline constexpr std::array<float, 5> inertia_factor = {1.0f, 1.4f, 1.5f, 2.0f, 1.0f};
// 0.66 for the solid cylinder, not 2/3.
inline constexpr std::array<float, 5> rolling_accel_factor = {1.0f, 0.7143f, 0.66f, 0.5f, 1.0f};
// Indexed by body_kind - 1.
inline constexpr std::array<float, 3> no_slip_factor = {3.5f, 3.0f, 2.0f};
inline constexpr float plane_angle_limit_deg = 50.0f;
inline constexpr float plane_base_cm = 70.0f;

struct result_row {
    std::int16_t used = 0;
    float first = 0;
    float second = 0;
};

struct interval_column {
    std::int16_t count = 0;
    std::array<float, COLUMN_CAPACITY> value{};
    std::array<std::int16_t, COLUMN_CAPACITY> point_py{};
    std::array<std::int16_t, COLUMN_CAPACITY> point_py_active{}; // -1 once the point is rejected
};

struct panel_frame {
    std::int16_t left = 0;
    std::int16_t right = 0;
    std::int16_t top = 0;
    std::int16_t bottom = 0;
};

// The variables the graph plotter lays out and every plotting part reads: the world range of the
// graph being drawn (minima rounded by the plotter) and its data area and axes in pixels.
struct plot_variables {
    float world_x_min = 0;
    float world_x_max = 0;
    float world_y_min = 0;
    float world_y_max = 0;
    std::int16_t plot_x0 = 0;
    std::int16_t plot_x1 = 0;
    std::int16_t plot_y0 = 0;
    std::int16_t plot_y1 = 0;
    std::int16_t axis_x = 0;
    std::int16_t axis_y = 0;
};

// The four texts of a graph's captions: horizontal symbol, horizontal unit (with its leading
// comma), vertical symbol, vertical unit.
using graph_caption_record = std::array<kit::marked_text, 4>;

// Measured graph by measured_caption_index: time/height, time/distance.
const std::array<graph_caption_record, 2>& measured_captions();
const graph_caption_record& velocity_caption();
// Energy graph by processing_variant: over time, over path.
const std::array<graph_caption_record, 2>& energy_captions();

// Colours of the prompts that wait for any key.
inline constexpr kit::box_colours PROMPT_COLOURS{
    .fill = 12, .text = 15, .mark = 12, .border = 15, .restore = 7};

struct lab_records {
    // Lab set-up, written by the laboratory works.
    std::int16_t motion_kind = 0; // 0 free fall, 1 rolling body, 2 sliding block
    std::int16_t body_kind = 0;
    std::int16_t body_slips = 0;
    std::int16_t processing_variant = 0; // 1 friction work (block), 0 energy conservation
    float plane_angle_deg = 0;
    float body_mass = 0;                     // kg
    std::int16_t measured_caption_index = 0; // 0 time/height, 1 time/distance

    // The last experiment.
    float path_length = 0; // m
    std::int16_t point_count = 0;
    std::array<float, POINT_CAPACITY> measured_time{};     // s
    std::array<float, POINT_CAPACITY> measured_position{}; // m
    std::array<std::int16_t, POINT_CAPACITY> point_screen_x{};
    std::array<std::int16_t, POINT_CAPACITY> point_screen_y{};

    // Ranges derived after a run.
    float velocity_min = 0;
    float velocity_max = 0;
    float saved_velocity_min = 0;
    float saved_velocity_max = 0;
    float energy_min = 0;
    float energy_max = 0;
    float saved_energy_max = 0;
    std::int16_t velocity_graph_ready = 0;
    std::int16_t energy_graph_ready = 0;
    std::int16_t measured_plot_x0 = 0;
    std::int16_t measured_plot_y1 = 0;

    // Graph state shared with the plotter.
    plot_variables plot;
    plot_variables measured_plot; // the measured graph's layout, restored after other graphs
    panel_frame experiment_panel;
    panel_frame second_panel;
    std::int16_t lower_axis_y = 0;
    std::int16_t lower_plot_x0 = 0;
    std::int16_t lower_plot_x1 = 0;
    std::int16_t lower_plot_y0 = 0;
    std::int16_t lower_plot_y1 = 0;
    std::array<std::int16_t, 4> display_options{};

    // Interval columns of the velocity and energy graphs.
    std::int16_t interval_column_count = 0;
    std::array<std::int16_t, INTERVAL_CAPACITY> interval_column_px{};
    std::array<float, INTERVAL_CAPACITY> interval_column_x{};
    std::array<interval_column, INTERVAL_CAPACITY> interval_columns{};
    std::array<float, INTERVAL_CAPACITY> column_kinetic{};
    std::array<float, INTERVAL_CAPACITY> column_potential{};
    std::array<std::int16_t, INTERVAL_CAPACITY> column_kinetic_py{};
    std::array<std::int16_t, INTERVAL_CAPACITY> column_potential_py{};
    std::int16_t energy_legend_drawn = 0;

    // Results tables; row i of the three tables belongs to the same experiment.
    std::array<result_row, RESULT_CAPACITY> displacement_results{};
    std::array<result_row, RESULT_CAPACITY> velocity_results{};
    std::array<result_row, RESULT_CAPACITY> friction_results{};
    std::int16_t result_rows = 0;
    std::int16_t result_recorded = 0;

    // Screen layout and drawing state.
    std::int16_t anim_left = 0;
    std::int16_t anim_right = 0;
    std::int16_t anim_top = 0;
    std::int16_t anim_bottom = 0;
    std::int16_t anim_page = 0;
    // The half-size and shape of the measured-point markers, which the point cursor uses as well.
    std::int16_t marker_size = 2;
    kit::marker_shape marker_shape = kit::marker_shape::filled_circle;
    std::int16_t interval_marker_size = 1;
    std::int16_t cursor_state = 0; // 0 first draw, 1 move, 3 remove
    plat::saved_image cursor_image;

    // The workbench's menu bars and its results title box; the run lays itself out from them.
    kit::window_record workbench_bar;
    kit::window_record results_title;

    // Records of the laboratory works.
    std::array<char, 80> handoff_path{}; // also the report's path
    kit::marked_text object_header;
    std::int16_t workbench_top = 0; // top of the workbench's menu bar, under object_header
    kit::window_record prompt_window = {
        .centre_x = 1, .area_right = 640, .area_bottom = 350, .margin = 6, .gap = 4};
    kit::marked_text work_kind_name;
    float angle_entered = 0; // degree
    float accel_theory = 0;  // m/s^2
    float disp_mean = 0;
    float disp_rms = 0;
    float vel_mean = 0;
    float vel_rms = 0;
    float fric_mean = 0;
    float fric_rms = 0;
};

// The one instance of the program.
lab_records& records();

} // namespace lab
