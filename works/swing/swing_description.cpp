/*
 * Describes the pendulum to the workbench as one constant record: its apparatus, result formats,
 * laws and energy callbacks. A fit fills the displacement table with the period and g, and the
 * total energy typed later goes into the friction table, which this work uses for that purpose.
 * The callbacks pass the set-up's mass and length to the swing model. The record points at
 * constants and functions here, so they have to last as long as it does.
 */
#include "works/swing/swing_description.h"

#include <array>

#include "platform/raster/cp866.h"
#include "plotter/graph_captions.h"
#include "works/swing/swing_apparatus.h"
#include "works/swing/swing_laws.h"
#include "works/swing/swing_model.h"
#include "works/swing/swing_texts.h"

namespace swing {

namespace {

using processing::result_column;
using processing::result_field;
using processing::results_table;

// The period and g typed after a fit; the statistics are those of g. In the report the mean and
// the error, which have no row number before them, are as wide as the number and the row.
constexpr processing::cell_format ROW = {"T =%9.2e с, g =%9.2e м/с%%"_cp.c_str(), "2"};
// Formatting comes first and turns %% into one %; the markers then take the specials in order, so
// $$ becomes "ср" and % becomes 2.
constexpr processing::cell_format MEAN = {"g$$ = %9.2e м/с%%"_cp.c_str(), "ср2"_cp};
// Here # takes D, $ the blank and % the 2, so the specials' order must follow the markers'.
constexpr processing::cell_format ERROR_CELL = {"#g$ = %9.2e м/с%%"_cp.c_str(), "D 2"};
constexpr processing::report_cell_formats REPORT = {
    "    T=%9.2e с,  g=%9.2e м/с**2"_cp.c_str(),
    "          gср = %9.2e м/с**2            "_cp.c_str(),
    "     deltag = %9.2e м/с**2              "_cp.c_str()};

// The energy conserved over the intervals, typed after the constant law.
constexpr processing::cell_format ENERGY_ROW = {"W = %9.2e Дж%%"_cp.c_str(), ""};
constexpr processing::cell_format ENERGY_MEAN = {"W$$ = %9.2e Дж"_cp.c_str(), "ср"_cp};
// The blank in the specials belongs to the $ marker; dropping it would leave that marker without a
// character.
constexpr processing::cell_format ENERGY_ERROR = {"#W$ = %9.2e Дж"_cp.c_str(), "D "};
constexpr processing::report_cell_formats ENERGY_REPORT = {
    "            W=%9.2e  Дж          "_cp.c_str(), "          Wср = %9.2e Дж    "_cp.c_str(),
    "     deltaW = %9.2e Дж                 "_cp.c_str()};

// The first column takes its statistics from the second field, g, and the energy column from the
// first field. The second column's table must be the one ENERGY_ENTRY writes to, or typed energies
// would not show up in it.
constexpr std::array<result_column, 2> COLUMNS = {{
    {results_table::displacement, result_field::second, true,
     kit::make_row(" Результаты обработки перемещения "_cp), ROW, MEAN, ERROR_CELL, REPORT},
    {results_table::friction, result_field::first, false,
     kit::make_row("Полная энергия        "_cp), ENERGY_ROW, ENERGY_MEAN, ENERGY_ERROR,
     ENERGY_REPORT},
}};

constexpr processing::value_entry_item ENERGY_ENTRY = {
    .hint = "Ввести в буфер памяти значение полной энергии"_cp,
    .offset = 20,
    .kind = processing::entry_kind::total_energy,
    .table = results_table::friction};

// The speed alone decides the value; the unnamed parameter is the time, which the callback's
// signature carries.
float kinetic(const lab::lab_setup& setup, float v, float) {
    return float(kinetic_energy(setup.body_mass, v));
}

// At the mean of the two arcs, as the ramp works take the mean height.
float potential(const lab::lab_setup& setup, const lab::experiment&, float sum) {
    // sum is the two arcs added together, so half of it is their mean: arcs 0.3 and 0.1 give 0.2.
    return float(potential_energy(setup.body_mass, setup.length, sum / 2.0f));
}

float range_total(const lab::lab_setup& setup, const lab::experiment& e, float v, float sum,
                  float t) {
    // Adding the two callbacks keeps the total equal to the sum of the kinetic and potential
    // energies found separately.
    return kinetic(setup, v, t) + potential(setup, e, sum);
}

// Element 0 is the kinetic row; element 1 goes into the record directly, as the last member of
// .energy.
const kit::marked_text& kinetic_legend(const lab::lab_setup&) {
    return ENERGY_LEGEND[0];
}

std::string_view export_body(const lab::lab_setup&) {
    return "ball";
}

// These values are read from each experiment's own set-up, since the length and the amplitude can
// differ between experiments.
constexpr std::array<processing::export_parameter, 2> EXPORT_PER_EXPERIMENT = {{
    {"length_m", [](const lab::lab_setup& s) { return s.length; }},
    {"amplitude_deg", [](const lab::lab_setup& s) { return s.amplitude_deg; }},
}};

} // namespace

const processing::work_description& swing_description() {
    // Built on the first call, when it also collects the apparatus, the laws and the captions from
    // their own functions. Only the first of the three law lists is filled here, with the
    // displacement laws. The initialisers must keep the order of the record's declaration.
    static const processing::work_description work{
        .apparatus = &swing_apparatus(),
        .export_name = "pendulum",
        .export_body = export_body,
        .export_per_experiment = EXPORT_PER_EXPERIMENT,
        .coordinate_is_height = false,
        .processing_variant = processing::work_variant::energy_conservation,
        .processing_labels = {"Аппроксимация перемещения"_cp, "Построение скорости"_cp,
                              "Закон сохранения"_cp, "ВыХод<Esc>"_cp},
        .fit_entry = {.hint = "Ввести в буфер памяти значения периода и ускорения g"_cp,
                      .offset = 50,
                      .kind = processing::entry_kind::period_and_g},
        .laws = {displacement_laws(), {}, {}},
        .energy_over_path = false,
        .energy_captions = &plotter::energy_captions()[0],
        .energy_entry = &ENERGY_ENTRY,
        .energy = {kinetic, potential, range_total, kinetic_legend, &ENERGY_LEGEND[1]},
        .result_columns = COLUMNS,
        .report_title = TITLE.text_view(),
        .report_names_work = false,
    };
    return work;
}

} // namespace swing
