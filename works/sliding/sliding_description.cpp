/*
 * Describes the sliding block to the workbench as one constant record of texts, formats, tables
 * and callbacks. The callbacks supply the kinetic energy and the total from the set-up and the
 * measured speed, while the potential energy and the friction column come from code shared with
 * other works. The record points at the constants and functions here, so they need static
 * lifetime.
 */
#include "works/sliding/sliding_description.h"

#include <array>

#include "experiment/physical_constants.h"
#include "platform/raster/cp866.h"
#include "works/friction_columns.h"
#include "works/plane_energy.h"

namespace lab {

namespace {

using processing::result_column;
using processing::result_field;
using processing::results_table;

// The blank specials under $ and % give the row the height of the others.
constexpr processing::cell_format ROW = {"$##%% = %9.2e "_cp.c_str(), " mu "};
// The friction coefficient stands behind "m=" in the report's row too.
constexpr processing::report_cell_formats REPORT = {
    "            m=%9.2e                       "_cp.c_str(), MU_REPORT_MEAN, MU_REPORT_ERROR};

// The displacement and velocity columns differ only in their table and heading: both read the
// first result field and share the friction coefficient's formats.
constexpr std::array<result_column, 3> COLUMNS = {{
    {results_table::displacement, result_field::first, false,
     kit::make_row("Обработки перемещения"_cp), ROW, MU_MEAN, MU_ERROR, REPORT},
    {results_table::velocity, result_field::first, false,
     kit::make_row("Обработки скорости    "_cp), ROW, MU_MEAN, MU_ERROR, REPORT},
    FRICTION_FORCE_COLUMN,
}};

// The factor scales mv²/2 by the kind of body: with factor 1, mass 0.5 and speed 2 the result is
// 1. The unnamed last parameter is there to fit the callback's signature.
float kinetic(const lab_setup& setup, float v, float) {
    return 0.5f * inertia_factor[index_of(setup.body_kind)] * setup.body_mass * v * v;
}

// Both terms are per unit of mass until the final multiplication, so gh must not include the mass
// already. With factor 1, speed 2, gh = 3 and mass 0.5 the total is (2 + 3) * 0.5 = 2.5.
float range_total(const lab_setup& setup, const experiment& e, float v, float sum, float) {
    const float gh = plane_height_energy(setup, e, sum);
    return (0.5f * v * v * inertia_factor[index_of(setup.body_kind)] + gh) * setup.body_mass;
}

const kit::marked_text& kinetic_legend(const lab_setup&) {
    // Static because the function returns a reference to it. The markers take the specials in
    // order: $$ becomes the subscript "ср" and % the exponent 2. This text doesn't pass through
    // printf, so a single % is enough.
    static constexpr kit::marked_text row =
        kit::make_row("    кинетическая энергия K=mV$$%/2"_cp, "ср2"_cp);
    return row;
}

std::string_view export_body(const lab_setup&) {
    return "block";
}

} // namespace

const processing::work_description& sliding_description() {
    // Built on the first call and shared by later ones, so callers may keep the reference. The
    // designated initialisers have to stay in the order in which the record declares its fields.
    static const processing::work_description work{
        .apparatus = &sliding_apparatus(),
        .export_name = "sliding",
        .export_body = export_body,
        .coordinate_is_height = false,
        .processing_variant = processing::work_variant::friction,
        .processing_labels = {"Аппроксимация перемещения"_cp, "Построение скорости"_cp, "Работа"_cp,
                              "ВыХод<Esc>"_cp},
        .fit_entry = {.hint = "Ввести в буфер памяти значение коэффициента трения"_cp,
                      .offset = 40,
                      .kind = processing::entry_kind::friction_coefficient},
        .energy_over_path = true,
        .energy_captions = &plotter::energy_captions()[1],
        .energy_entry = &FRICTION_FORCE_ENTRY,
        .energy = {kinetic, plane_potential, range_total, kinetic_legend},
        .result_columns = COLUMNS,
        .report_title = " ДВИЖЕНИЕ ТЕЛА ПО НАКЛОННОЙ ПЛОСКОСТИ "_cp,
        .report_names_work = true,
    };
    return work;
}

} // namespace lab
