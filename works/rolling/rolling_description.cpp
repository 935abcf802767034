#include "works/rolling/rolling_description.h"

#include <array>
#include <cmath>

#include "experiment/motion_model.h"
#include "experiment/physical_constants.h"
#include "platform/raster/cp866.h"
#include "works/plane_energy.h"

namespace lab {

namespace {

using processing::result_column;
using processing::result_field;
using processing::results_table;

constexpr processing::cell_format ROW = {"a = %9.2e м/с%%$"_cp.c_str(), "2"};
constexpr processing::cell_format MEAN = {"a$$ = %9.2e м/с%%"_cp.c_str(), "ср2"_cp};
constexpr processing::cell_format ERROR_CELL = {"#a$ = %9.2e м/с%%"_cp.c_str(), "D 2"};
// The acceleration stands behind "g=" in the report's row: its fixed layout, kept although the
// screen names it a.
constexpr processing::report_cell_formats REPORT = {
    "          g=%9.2e м/с**2                 "_cp.c_str(),
    "          aср = %9.2e м/с**2"_cp.c_str(),
    "     deltaa = %9.2e м/с**2              "_cp.c_str()};

constexpr std::array<result_column, 2> COLUMNS = {{
    {results_table::displacement, result_field::first, false,
     kit::make_row(" Результаты обработки перемещения "_cp), ROW, MEAN, ERROR_CELL, REPORT},
    {results_table::velocity, result_field::first, false,
     kit::make_row("Результаты обработки скорости"_cp), ROW, MEAN, ERROR_CELL, REPORT},
}};

// The rotational energy, J, of a slipping body at time t of its run: the friction torque
// mu*m*g*cos(alpha)*r gives it the angular acceleration mu*m*g*cos(alpha)*r / I from rest, so
// omega = that * t and the energy is I*omega^2/2.
float slipping_rotation_energy(const lab_setup& setup, float t) {
    const float m = setup.body_mass;
    const float r = BALL_RADIUS;
    // The inertia factor is 1 + I / (m r^2).
    const float inertia = (inertia_factor[index_of(setup.body_kind)] - 1) * m * r * r;
    const float cos_angle = static_cast<float>(std::cos(setup.plane_angle_deg * DEGREE));
    const float angular_acceleration = friction_coefficient * m * g * cos_angle * r / inertia;
    const float omega = angular_acceleration * t;
    return 0.5f * inertia * omega * omega;
}

// A body that slips at this angle turns only as fast as the friction at its contact spins it up:
// its rotation is counted apart. A rolling one turns with its speed (the factor is 1 + I/(m r^2)).
float kinetic(const lab_setup& setup, float v, float t) {
    const float m = setup.body_mass;
    if (setup.body_slips) return 0.5f * m * v * v + slipping_rotation_energy(setup, t);
    return 0.5f * inertia_factor[index_of(setup.body_kind)] * m * v * v;
}

float range_total(const lab_setup& setup, const experiment& e, float v, float sum, float t) {
    const float gh = plane_height_energy(setup, e, sum);
    if (setup.body_slips)
        return (0.5f * v * v + gh) * setup.body_mass + slipping_rotation_energy(setup, t);
    return (0.5f * v * v * inertia_factor[index_of(setup.body_kind)] + gh) * setup.body_mass;
}

const kit::marked_text& kinetic_legend(const lab_setup& setup) {
    static constexpr kit::marked_text slipping =
        kit::make_row("    кинетическая энергия K=mV$$%/2+I#%/2"_cp, "ср2w2"_cp);
    if (setup.body_slips) return slipping;
    static constexpr std::array<kit::marked_text, 4> rows = {
        kit::make_row("    кинетическая энергия K=mV$$%/2"_cp, "ср2"_cp),
        kit::make_row("    кинетическая энергия K=7/5|mV$$%/2"_cp, "*ср2"_cp),
        kit::make_row("    кинетическая энергия K=3/2|mV$$%/2"_cp, "*ср2"_cp),
        kit::make_row("    кинетическая энергия K=2|mV$$%/2"_cp, "*ср2"_cp)};
    const std::size_t i = index_of(setup.body_kind);
    return rows[i < rows.size() ? i : 0];
}

std::string_view export_body(const lab_setup& setup) {
    switch (setup.body_kind) {
    case body::solid_cylinder:
        return "solid_cylinder";
    case body::hollow_cylinder:
        return "hollow_cylinder";
    case body::plain:
    case body::ball:
        break;
    }
    return "ball";
}

} // namespace

const processing::work_description& rolling_description() {
    static const processing::work_description work{
        .apparatus = &rolling_apparatus(),
        .export_name = "rolling",
        .export_body = export_body,
        .coordinate_is_height = false,
        .processing_variant = processing::work_variant::energy_conservation,
        .processing_labels = {"Аппроксимация перемещения"_cp, "Построение скорости"_cp,
                              "Закон сохранения"_cp, "ВыХод<Esc>"_cp},
        .fit_entry = {.hint = "Ввести в буфер памяти значение ускорения"_cp,
                      .offset = 0,
                      .kind = processing::entry_kind::acceleration},
        .energy_over_path = false,
        .energy_captions = &plotter::energy_captions()[0],
        .energy_entry = nullptr,
        .energy = {kinetic, plane_potential, range_total, kinetic_legend},
        .result_columns = COLUMNS,
        .report_title = " ДВИЖЕНИЕ ТЕЛА ПО НАКЛОННОЙ ПЛОСКОСТИ "_cp,
        .report_names_work = true,
    };
    return work;
}

} // namespace lab
