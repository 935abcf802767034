#include "works/free_fall/free_fall_description.h"

#include <array>
#include <cmath>

#include "experiment/physical_constants.h"
#include "platform/raster/cp866.h"

namespace lab {

namespace {

using processing::result_column;
using processing::result_field;
using processing::results_table;

// The row has one blank fewer before each number than the other works' cells: %9.2e pads a
// positive number with a blank anyway (and g is always positive), and one character more per cell
// would push the velocity column of the 8-pixel font off the right edge of the screen.
constexpr processing::cell_format ROW = {"V$ =%9.2e м/с, g =%9.2e м/с%%"_cp.c_str(), "02"};
constexpr processing::cell_format MEAN = {"g$$ = %9.2e м/с%%"_cp.c_str(), "ср2"_cp};
constexpr processing::cell_format ERROR_CELL = {"#g$ = %9.2e м/с%%"_cp.c_str(), "D 2"};
constexpr processing::report_cell_formats REPORT = {
    "    V0=%9.2e м/с,g=%9.2e м/с**2"_cp.c_str(), "          gср = %9.2e м/с**2"_cp.c_str(),
    "     deltag = %9.2e м/с**2              "_cp.c_str()};

// Both fits give V0 and g; the statistics are those of g.
constexpr std::array<result_column, 2> COLUMNS = {{
    {results_table::displacement, result_field::second, true,
     kit::make_row(" Результаты обработки перемещения "_cp), ROW, MEAN, ERROR_CELL, REPORT},
    {results_table::velocity, result_field::second, true,
     kit::make_row("Результаты обработки скорости"_cp), ROW, MEAN, ERROR_CELL, REPORT},
}};

float kinetic(const lab_setup& setup, float v, float) {
    return 0.5f * inertia_factor[index_of(setup.body_kind)] * setup.body_mass * v * v;
}

// The mean height times m g, g / 2 = 4.9 folded in.
float potential(const lab_setup& setup, const experiment&, float sum) {
    return std::fabs(sum) * setup.body_mass * 4.9f;
}

float range_total(const lab_setup& setup, const experiment&, float v, float sum, float) {
    return (0.5f * v * v * inertia_factor[index_of(setup.body_kind)] + 4.9f * sum) *
           setup.body_mass;
}

const kit::marked_text& kinetic_legend(const lab_setup&) {
    static constexpr kit::marked_text row =
        kit::make_row("    кинетическая энергия K=mV$$%/2"_cp, "ср2"_cp);
    return row;
}

std::string_view export_body(const lab_setup&) {
    return "ball";
}

} // namespace

const processing::work_description& free_fall_description() {
    static const processing::work_description work{
        .apparatus = &free_fall_apparatus(),
        .export_name = "free_fall",
        .export_body = export_body,
        .coordinate_is_height = true,
        .processing_variant = processing::work_variant::energy_conservation,
        .processing_labels = {"Аппроксимация перемещения"_cp, "Построение скорости"_cp,
                              "Закон сохранения"_cp, "ВыХод<Esc>"_cp},
        .fit_entry = {.hint = "Ввести в буфер памяти значения начальной скорости и ускорения"_cp,
                      .offset = 50,
                      .kind = processing::entry_kind::start_speed_and_g},
        .energy_over_path = false,
        .energy_captions = &plotter::energy_captions()[0],
        .energy_entry = nullptr,
        .energy = {kinetic, potential, range_total, kinetic_legend},
        .result_columns = COLUMNS,
        .report_title = " СВОБОДНОЕ ПАДЕНИЕ ТЕЛА "_cp,
        .report_names_work = false,
    };
    return work;
}

} // namespace lab
