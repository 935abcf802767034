#pragma once
// What the workbench, its menus, the results tables, the report and the export know of a
// laboratory work: one constant value per work, kept in the work's folder under works/. The
// processing reads it and never asks which work it is.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "experiment/apparatus.h"
#include "experiment/experiment.h"
#include "experiment/experiment_run.h"
#include "experiment/lab_setup.h"
#include "experiment/measured_body.h"
#include "kit/marked_text.h"
#include "plotter/graph_captions.h"
#include "workbench/records/entry_kind.h"
#include "workbench/records/export_table.h"
#include "workbench/records/fit_kind.h"
#include "workbench/records/interval_wording.h"
#include "workbench/records/law_record.h"
#include "workbench/records/result_column.h"
#include "workbench/records/results_buffer.h"

namespace processing {

// A memory-buffer entry of a processing menu: its hint in the menu bar, where its dialog stands
// and what it asks.
struct value_entry_item {
    std::string_view hint;
    // How far left of the experiment panel's right edge the dialog's centring area starts: the
    // wider the prompt, the further.
    std::int16_t offset = 0;
    entry_kind kind = entry_kind::start_speed_and_g;
    // The table it fills; the entry of a fit to the displacement or the velocity fills the table
    // of the graph fitted.
    results_table table = results_table::displacement;
};

// How the energy of the body is reckoned from its measured points; the lower graph's range, the
// interval energies and the energy legend all take it from here.
struct energy_formulas {
    // The kinetic energy, J, at velocity v at time t of the run (an interval's mid-time).
    float (*kinetic)(const lab::lab_setup& setup, float v, float t);
    // The potential energy, J, at the mean of two measured coordinates whose sum is `sum`.
    float (*potential)(const lab::lab_setup& setup, const lab::experiment& e, float sum);
    // The total energy the lower graph's range is sized by, for two points of coordinate sum
    // `sum`, velocity v between them and mid-time t.
    float (*range_total)(const lab::lab_setup& setup, const lab::experiment& e, float v, float sum,
                         float t);
    // The legend's row of the kinetic energy.
    const kit::marked_text& (*kinetic_legend)(const lab::lab_setup& setup);
    // The legend's rows of the potential and of the total energy; null keeps the mechanical
    // energy's own (P = mg(H1+H2)/2, W = P + K).
    const kit::marked_text* potential_legend = nullptr;
    const kit::marked_text* total_legend = nullptr;
    // What the graph plots from the potential and the kinetic energy of an interval; null for
    // their sum.
    float (*total)(float potential, float kinetic) = nullptr;
};

// A parameter of the work's set-up as the export writes it: its column, named with its unit
// ("length_m"), and its value, or for a parameter chosen by name (the liquid) its text.
struct export_parameter {
    std::string_view column;
    float (*value)(const lab::lab_setup& setup) = nullptr;
    std::string_view (*text)(const lab::lab_setup& setup) = nullptr;
};

// How a work's results are processed: by the conservation of energy, or as the friction work,
// which finds the friction from the energy lost over the path.
enum class work_variant : std::int16_t { energy_conservation = 0, friction = 1 };

// A body of a work that measures two (experiment/measured_body.h).
using lab::measured_body;

// A fit of one body over a run of its points (a phase of its motion): the rest of its points are
// shown rejected, the other body's stay as they are. What it gives goes into the memory buffer
// through its entry, or, with none, the student is told why nothing is entered.
struct fit_choice {
    std::string_view row; // code page 866, the row of the choice menu
    std::int16_t body = 0;
    std::int16_t first_point = 0;
    std::int16_t point_count = 0;
    const value_entry_item* entry = nullptr;
    std::string_view no_entry; // code page 866, shown when entry is null
};

// The choice of body and phase the approximation asks for before the law.
struct fit_choice_menu {
    kit::marked_text title;
    std::span<const fit_choice> choices;
};

// The experiment run of a work whose apparatus the body run cannot move (two bodies): the same
// frame as lab::run_experiment's, the same result; it marks the points of the description's
// bodies with their markers and names them in the measured graph's legend.
using own_experiment_run = lab::run_result (*)(const lab::lab_setup& setup,
                                               std::span<const lab::measured_body> bodies,
                                               const kit::window_record& workbench_bar,
                                               const kit::window_record& results_title,
                                               kit::window_record& prompt_window,
                                               plotter::graph_frame_state& frame);

// A report block of the work's own, for results derived across the tables: the tables, their
// rows, the object header's text and whether this is the run's first block of the work.
using own_report_text = std::string (*)(const_results_view tables, std::int16_t result_rows,
                                        std::string_view object_header, bool first_block,
                                        const lab::lab_setup& setup);

struct work_description {
    // The experiment: the model of the motion and the picture of the apparatus.
    const lab::apparatus* apparatus = nullptr;
    // The export's name of the work and of its body.
    std::string_view export_name;
    std::string_view (*export_body)(const lab::lab_setup& setup) = nullptr;
    // The work's own export besides points.csv is of two kinds, which a work may both have. Per
    // experiment: one row of the work's parameters (the liquid, the ball, a length...), each from
    // the set-up alone, into the file named after the work (export_name.csv); none: no such file.
    // Per point: export_per_point below.
    std::span<const export_parameter> export_per_experiment = {};
    // The measured coordinate is a height (the readouts write H, the export leaves the angle
    // empty), else a distance along the path (the readouts write S, the export writes the angle).
    bool coordinate_is_height = false;

    // What its processing is after; the work's own screens (the plane's table of experiments and
    // its bottom menu) read it, the processing reads the properties below.
    work_variant processing_variant = work_variant::energy_conservation;
    // The processing bar: the displacement fit, the velocity graph, the energy graph, the exit.
    std::array<std::string_view, 4> processing_labels;
    // The entry of the approximation and velocity menus: what the fits of the displacement and
    // of the velocity give.
    value_entry_item fit_entry;
    // The laws the approximation menu of each graph offers (by fit_kind: the displacement, the
    // velocity, the energy), in its order; empty: the polynomial laws as the workbench words them.
    // A work words the polynomial laws its own way with word_polynomial_laws (law_texts.h).
    std::array<std::span<const law_record>, 3> laws{};
    // The energy graph: over the path travelled rather than over time, its axis captions, and
    // the entry of its menu (null when its menu has none).
    bool energy_over_path = false;
    const plotter::graph_caption_record* energy_captions = nullptr;
    // What a quadratic law of the displacement with a negative h2, or a linear law of the
    // velocities with a negative v1, says of the motion, in place of the workbench's sentence for
    // the degree, where that graph's laws are the workbench's; null keeps that sentence.
    const kit::marked_text* decelerated_sentence = nullptr;
    const value_entry_item* energy_entry = nullptr;
    energy_formulas energy;
    // The lower graph's interval value is the change of the abscissa over that of the coordinate
    // (a stiffness from the load and the extension), rather than the coordinate's over the
    // abscissa's (a velocity); its captions (null: the velocity's).
    bool interval_over_coordinate = false;
    const plotter::graph_caption_record* interval_captions = nullptr;
    // The energy of an interval from its mean abscissa and mean coordinate alone (a spring's,
    // F x / 2), one quantity with a legend of one row (energy.kinetic_legend's); null for the sum
    // of the kinetic and the potential energies.
    float (*interval_energy)(float mean_abscissa, float mean_coordinate) = nullptr;
    // The energy graph is the kinetic energy alone (the potential energy of a level table is 0):
    // one quantity with a legend of one row (energy.kinetic_legend's), as interval_energy's.
    bool energy_is_kinetic = false;
    // The interval graph's window and readouts; null for the velocity's from times and heights.
    const interval_wording* interval_texts = nullptr;
    // The work's own export per point (see export_per_experiment): a table of its own, its file
    // and header, one row for each measured point of the experiment, from the set-up and the
    // point; null for none.
    const export_table* export_per_point = nullptr;

    // The columns of the results screen and the report, left to right after the row numbers.
    std::span<const result_column> result_columns;
    // The report block's title, written when the work changed since the last block; the work's
    // name (work_kind_name) follows it when report_names_work is set.
    std::string_view report_title;
    bool report_names_work = false;

    // How many items the processing bar shows from processing_labels: the last one shown leaves.
    std::int16_t processing_items = 4;
    // Null: the run of `apparatus` with its one body.
    own_experiment_run run = nullptr;
    // Empty: one body, marked in the run's colour, no legend.
    std::span<const measured_body> measured_bodies{};
    // Null: every measured point is fitted and fit_entry takes the result.
    const fit_choice_menu* fit_choices = nullptr;
    // Null: the block is written from result_columns.
    own_report_text report = nullptr;
    // The export's names of the three results tables, by results_table; empty: the workbench's.
    std::span<const std::string_view> export_table_names{};
};

// The energy graph shows one quantity with a legend of one row, rather than the kinetic, the
// potential and the total energy.
inline bool energy_of_one_quantity(const work_description& work) {
    return work.interval_energy || work.energy_is_kinetic;
}

} // namespace processing
