/*
 * Describes to the shared workbench a block that slides to rest: which result columns the two fits
 * fill, how the table and the report print them, which captions and prompts are shown, and how
 * measured points are exported. plane_description hands out a single constant record that points
 * at the tables and functions above it. The export functions work from the setup and experiment
 * passed to them and keep no state between calls.
 */
#include "works/horizontal_plane/horizontal_plane_description.h"

#include <array>

#include "platform/raster/cp866.h"
#include "works/friction_columns.h"
#include "works/horizontal_plane/horizontal_plane_apparatus.h"
#include "works/horizontal_plane/horizontal_plane_model.h"
#include "works/level_energy.h"

namespace lab::horizontal_plane {

namespace {

using processing::result_column;
using processing::result_field;
using processing::results_table;

// Three columns share the screen's width: the row keeps each number to eight characters.
constexpr processing::cell_format ROW = {"V$=%8.2e, ##=%8.2e", "0mu"};
constexpr processing::report_cell_formats REPORT = {"  V0=%9.2e м/с,mu=%9.2e        "_cp.c_str(),
                                                    MU_REPORT_MEAN, MU_REPORT_ERROR};

// Both fits give V0 and mu; the statistics are those of mu. The energy's gives the force.
constexpr std::array<result_column, 3> COLUMNS = {{
    {results_table::displacement, result_field::second, true,
     kit::make_row("Обработки перемещения"_cp), ROW, MU_MEAN, MU_ERROR, REPORT},
    {results_table::velocity, result_field::second, true,
     kit::make_row("Обработки скорости    "_cp), ROW, MU_MEAN, MU_ERROR, REPORT},
    FRICTION_FORCE_COLUMN,
}};

constexpr kit::marked_text DECELERATED =
    kit::make_row("соответствует равнозамедленному движению"_cp);

// The setup is ignored: this work has a single kind of body, so the name is fixed.
std::string_view export_body(const lab_setup&) {
    return "block";
}

// By the friction coefficient, the surfaces menu's order.
std::string_view surfaces_name(float mu) {
    // Parallel to SURFACE_MU: a pair of surfaces added or moved there needs the same change here,
    // or rows are exported under the wrong name.
    constexpr std::array<std::string_view, 3> names = {"wood_on_wood", "steel_on_wood",
                                                       "plastic_on_wood"};
    // Exact float comparison works because friction_mu is assigned straight from SURFACE_MU, not
    // calculated: 0.20f matches index 1 and gives steel_on_wood. A value not in the array gives an
    // empty name.
    for (std::size_t i = 0; i < SURFACE_MU.size(); ++i)
        if (SURFACE_MU[i] == mu) return names[i];
    return "";
}

// The block's points with the work's parameters as columns: the surfaces, their mu and V0.
void point_columns(processing::csv_row& row, const lab_setup& setup, const experiment& e, int i) {
    const auto p = static_cast<std::size_t>(i);
    // The nine fields must be written in the order of EXPORT_PER_POINT's header; nothing ties the
    // two together but their position.
    row.text("horizontal_plane").text("block").number(setup.body_mass);
    row.text(surfaces_name(setup.friction_mu)).number(setup.friction_mu).number(setup.start_speed);
    // The index counts from 0 and the exported point number from 1, so i = 7 is written as point
    // 8.
    row.number(std::int64_t{i + 1}).number(e.measured_time[p]).number(e.measured_position[p]);
}

constexpr processing::export_table EXPORT_PER_POINT = {
    .file = "points_horizontal_plane.csv",
    .header = "work,body,mass_kg,surfaces,mu,v0_m_s,point,t_s,coordinate_m",
    .columns = point_columns};

} // namespace

const processing::work_description& plane_description() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const processing::work_description work{
        .apparatus = &plane_apparatus(),
        .export_name = "horizontal_plane",
        .export_body = export_body,
        .coordinate_is_height = false,
        .processing_variant = processing::work_variant::friction,
        .processing_labels = {"Аппроксимация перемещения"_cp, "Построение скорости"_cp, "Работа"_cp,
                              "ВыХод<Esc>"_cp},
        .fit_entry = {.hint = "Ввести в буфер памяти значения начальной скорости и коэффициента "
                              "трения"_cp,
                      .offset = 50,
                      .kind = processing::entry_kind::start_speed_and_mu},
        .energy_over_path = true,
        .energy_captions = &plotter::energy_captions()[1],
        .decelerated_sentence = &DECELERATED,
        .energy_entry = &FRICTION_FORCE_ENTRY,
        .energy = level_energy(),
        .energy_is_kinetic = true,
        .export_per_point = &EXPORT_PER_POINT,
        .result_columns = COLUMNS,
        .report_title = " ДВИЖЕНИЕ ТЕЛА ПО ГОРИЗОНТАЛЬНОЙ ПЛОСКОСТИ "_cp,
        .report_names_work = false,
    };
    return work;
}

} // namespace lab::horizontal_plane
