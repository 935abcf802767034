/*
 * Assembles the record through which the workbench processes, words, reports and exports the
 * viscous-liquid work. The fits yield a velocity and a viscosity, shown in the first two result
 * columns. The energy functions split the weight's work into kinetic energy and the drag's work,
 * and the drag force entered from that goes to the third. Physical values come from the fluid
 * model, recomputed from the set-up, so the record itself holds only constants, texts and
 * functions.
 */
#include "works/fluid/fluid_description.h"

#include <array>
#include <span>

#include "platform/raster/cp866.h"
#include "workbench/steps/law_texts.h"
#include "works/fluid/fluid_apparatus.h"
#include "works/fluid/fluid_model.h"

namespace lab {

namespace {

using processing::result_column;
using processing::result_field;
using processing::results_table;

// The screen's rows hold both fields in a narrow cell and the statistics go without blanks, so
// that three columns fit the screen's width; the means and errors are those of the viscosity,
// the quantity sought.
constexpr processing::cell_format ROW = {"v$$$=%8.2e #=%8.2e"_cp.c_str(), "устn"_cp};
// The marks # and $ pair in order with the characters of the second string: in #$$ the # takes n
// and the two $ take the subscript. Changing one string means changing the other.
constexpr processing::cell_format MEAN = {"#$$=%9.2e"_cp.c_str(), "nср"_cp};
constexpr processing::cell_format ERROR_CELL = {"##=%9.2e", "Dn"};
constexpr processing::report_cell_formats REPORT = {
    "  v=%9.2e м/с,eta=%9.2e Па*с   "_cp.c_str(), "          etaср = %9.2e Па*с       "_cp.c_str(),
    "       deltaeta = %9.2e Па*с      "_cp.c_str()};

// The first two columns average the second field, the viscosity printed after the velocity in ROW.
// The drag force is the only value in its rows, so its column uses the first field and a format
// with one number.
constexpr std::array<result_column, 3> COLUMNS = {{
    {results_table::displacement, result_field::second, true,
     kit::make_row("Обработки перемещения"_cp), ROW, MEAN, ERROR_CELL, REPORT},
    {results_table::velocity, result_field::second, true, kit::make_row("Обработки скорости"_cp),
     ROW, MEAN, ERROR_CELL, REPORT},
    {results_table::friction,
     result_field::first,
     false,
     kit::make_row("Сила сопротивления"_cp),
     {"F = %9.2e Н"_cp.c_str(), ""},
     {"F$$=%9.2e Н"_cp.c_str(), "ср"_cp},
     {"#F=%9.2e Н"_cp.c_str(), "D"},
     {"            F=%9.2e   Н          "_cp.c_str(), "          Fср = %9.2e Н     "_cp.c_str(),
      "     deltaF = %9.2e Н                  "_cp.c_str()}},
}};

// The force is stored in the friction table, the same one the third result column reads.
constexpr processing::value_entry_item DRAG_FORCE_ENTRY = {
    .hint = "Ввести в буфер памяти значение силы сопротивления"_cp,
    .offset = 40,
    .kind = processing::entry_kind::drag_force,
    .table = results_table::friction};

// Uses the ball's own mass, not the mass less the displaced liquid: buoyancy is already counted in
// the net weight.
float kinetic(const lab_setup& setup, float v, float) {
    return static_cast<float>(fluid_motion_of(setup).mass * v * v / 2);
}

// The work of the weight less the buoyancy down to the interval's mean depth.
float weight_work(const lab_setup& setup, const experiment&, float sum) {
    // sum is the interval's two end depths added together, so ends at 0.1 and 0.2 m give 0.3 / 2 =
    // 0.15 m of path under the net weight.
    return static_cast<float>(fluid_motion_of(setup).net_weight * sum / 2);
}

// The drag's work never exceeds the weight's, which sizes the graph.
float range_total(const lab_setup& setup, const experiment& e, float, float sum, float) {
    return weight_work(setup, e, sum);
}

// What the weight's work has not turned into motion was spent on the drag: 5 J of work with 1 J of
// kinetic energy leaves 4 J. The parameter hides the function of the same name.
float drag_work_of(float weight_work, float kinetic) {
    return weight_work - kinetic;
}

const kit::marked_text& kinetic_legend(const lab_setup&) {
    // Static because the caller receives a reference that must outlive the call. The % is no
    // printf format here but the place of the raised 2.
    static constexpr kit::marked_text row =
        kit::make_row("    кинетическая энергия K=mV%/2"_cp, "2");
    return row;
}

constexpr kit::marked_text WEIGHT_WORK_LEGEND =
    kit::make_row("    работа силы тяжести A=(m-m$)gL"_cp, "ж"_cp);
constexpr kit::marked_text DRAG_WORK_LEGEND = kit::make_row("    работа сопротивления E=A-K"_cp);

// The constant velocity is the terminal one, and the work of the drag growing linearly with the
// depth is a constant drag force; the other laws are worded as the motion's.
std::array<std::span<const processing::law_record>, 3> fluid_laws() {
    using processing::family_of;
    using processing::fit_kind;
    using processing::word_polynomial_laws;
    static constexpr processing::law_wording velocity_words = {
        .formulas = {}, .sentences = {{kit::make_row("соответствует постоянной скорости"_cp)}}};
    // The sentence stands second, after an empty one, because it belongs to the linear law; the
    // constant law comes first, as in the velocity wording.
    static constexpr processing::law_wording energy_words = {
        .formulas = {},
        .sentences = {{{}, kit::make_row("соответствует постоянной силе сопротивления"_cp)}}};
    // The returned spans point into these tables, so the array must be static; a local one would
    // leave them dangling.
    static const std::array<processing::worded_laws, 2> laws = {
        word_polynomial_laws(fit_kind::velocity, family_of(fit_kind::velocity, true),
                             velocity_words),
        word_polynomial_laws(fit_kind::energy, family_of(fit_kind::energy, true), energy_words)};
    // The first family gets no laws of its own; velocity and energy take the second and third
    // places.
    return {std::span<const processing::law_record>{}, laws[0].table(), laws[1].table()};
}

std::string_view export_body(const lab_setup& setup) {
    static constexpr std::array<std::string_view, 3> names = {"steel", "lead", "glass"};
    // The order must follow FLUID_BALLS, since ball_index selects from both. An index past the end
    // wraps round: 3 gives steel again.
    return names[std::size_t(setup.ball_index) % names.size()];
}

std::string_view export_liquid(const lab_setup& setup) {
    static constexpr std::array<std::string_view, 3> names = {"glycerine", "castor_oil",
                                                              "motor_oil"};
    // Wraps like the ball's name, and the names must keep the order of FLUID_LIQUIDS.
    return names[std::size_t(setup.liquid_index) % names.size()];
}

// The Reynolds number of the terminal velocity, as the header and the table show it.
float export_reynolds(const lab_setup& setup) {
    // Built directly instead of through fluid_motion_of, so that the indices are wrapped here as
    // they are for the exported names.
    const fluid_motion motion = make_fluid_motion(
        FLUID_LIQUIDS[std::size_t(setup.liquid_index) % FLUID_LIQUIDS.size()],
        FLUID_BALLS[std::size_t(setup.ball_index) % FLUID_BALLS.size()], setup.ball_radius);
    return static_cast<float>(motion.reynolds);
}

// An entry sets either text or value: the two names go out as text, the radius and the Reynolds
// number as numbers.
constexpr std::array<processing::export_parameter, 4> EXPORT_PER_EXPERIMENT = {{
    {.column = "liquid", .text = export_liquid},
    {.column = "ball", .text = export_body},
    {.column = "radius_m", .value = [](const lab_setup& s) { return s.ball_radius; }},
    {.column = "reynolds", .value = export_reynolds},
}};

} // namespace

const processing::work_description& fluid_description() {
    // Built on the first call and shared afterwards. It keeps pointers to the apparatus, the drag
    // entry and the legends, so those must have static lifetime too.
    static const processing::work_description work{
        .apparatus = &fluid_apparatus(),
        .export_name = "fluid",
        .export_body = export_body,
        .export_per_experiment = EXPORT_PER_EXPERIMENT,
        .coordinate_is_height = false,
        .processing_variant = processing::work_variant::friction,
        .processing_labels = {"Аппроксимация перемещения"_cp, "Построение скорости"_cp, "Работа"_cp,
                              "ВыХод<Esc>"_cp},
        .fit_entry = {.hint = "Ввести в буфер памяти значения скорости и вязкости"_cp,
                      .offset = 100,
                      .kind = processing::entry_kind::terminal_velocity_and_viscosity},
        .laws = fluid_laws(),
        .energy_over_path = true,
        .energy_captions = &plotter::energy_captions()[1],
        .energy_entry = &DRAG_FORCE_ENTRY,
        .energy = {kinetic, weight_work, range_total, kinetic_legend, &WEIGHT_WORK_LEGEND,
                   &DRAG_WORK_LEGEND, drag_work_of},
        .result_columns = COLUMNS,
        .report_title = " ДВИЖЕНИЕ ТЕЛА В ВЯЗКОЙ ЖИДКОСТИ"_cp,
        .report_names_work = true,
    };
    return work;
}

} // namespace lab
