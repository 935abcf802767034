/*
 * Describes Hooke's law to the workbench as a set of tables, texts and small functions, gathered
 * at the end into one record. Three processings each yield a stiffness: a fit of the extension
 * over the force, the slope on intervals of the load, and the energy of the spring over its
 * extension. Each has its own results table, law wordings and captions or labels, and the order
 * extension, intervals, energy is kept throughout. The measured time of an experiment holds the
 * force here, which is why the captions and the export name it so.
 */
#include "works/hooke/hooke_description.h"

#include <array>
#include <span>

#include "platform/raster/cp866.h"
#include "workbench/steps/law_texts.h"
#include "works/hooke/hooke_apparatus.h"
#include "works/hooke/hooke_model.h"

namespace lab::hooke {

namespace {

using processing::result_column;
using processing::result_field;
using processing::results_table;

// The stiffness in every column: each processing finds k its own way.
constexpr processing::cell_format ROW = {"k = %9.2e Н/м"_cp.c_str(), ""};
// The second string supplies one character for each $, # or % left in the row after the number is
// printed, in order: here the two $ take the two letters of the mean's index.
constexpr processing::cell_format MEAN = {"k$$ = %9.2e Н/м"_cp.c_str(), "ср"_cp};
// The single # takes the D, so the mask is one character long.
constexpr processing::cell_format ERROR_CELL = {"#k = %9.2e Н/м"_cp.c_str(), "D"};
constexpr processing::report_cell_formats REPORT = {
    "            k=%9.2e Н/м            "_cp.c_str(), "          kср = %9.2e Н/м   "_cp.c_str(),
    "     deltak = %9.2e Н/м                "_cp.c_str()};

// The friction table has no friction to hold in this work and carries the stiffness found from the
// energy. Its column has to name the same table as ENERGY_ENTRY, or the values entered there would
// not appear under this heading.
constexpr std::array<result_column, 3> COLUMNS = {{
    {results_table::displacement, result_field::first, false,
     kit::make_row("Обработки удлинения   "_cp), ROW, MEAN, ERROR_CELL, REPORT},
    {results_table::velocity, result_field::first, false,
     kit::make_row("Обработки интервалов  "_cp), ROW, MEAN, ERROR_CELL, REPORT},
    {results_table::friction, result_field::first, false,
     kit::make_row("Обработки энергии     "_cp), ROW, MEAN, ERROR_CELL, REPORT},
}};

// Shared by the entry after the fit and the one after the energy, as both put a stiffness into the
// memory buffer.
constexpr auto STIFFNESS_HINT = "Ввести в буфер памяти значение жесткости пружины"_cp;

constexpr processing::value_entry_item ENERGY_ENTRY = {.hint = STIFFNESS_HINT,
                                                       .offset = 40,
                                                       .kind = processing::entry_kind::stiffness,
                                                       .table = results_table::friction};

// The axes change with the processing: the intervals plot the stiffness against the force, and the
// energy is plotted against the extension instead.
constexpr plotter::graph_caption_record INTERVAL_CAPTIONS = {
    kit::make_row("F"_cp), kit::make_row(",Н"_cp), kit::make_row("k"_cp), kit::make_row(",Н/м"_cp)};
constexpr plotter::graph_caption_record ENERGY_CAPTIONS = {
    kit::make_row("x"_cp), kit::make_row(",м"_cp), kit::make_row("E"_cp), kit::make_row(",Дж"_cp)};

using kit::make_row;

// The rows run from degree 0 to degree 3, and each formula has its verdict at the same place in
// the second list. In "x = h$ + h$#F" the mask "01*" gives the indices 0 and 1 and then the
// multiplication sign. The third string is as long as the first and repeats the quantity and its
// coefficients in their places, so a change to a formula needs all three strings changed. Only
// degree 1 agrees with x = F/k, its slope being 1/k.
constexpr processing::law_wording EXTENSION_LAWS = {
    {make_row("x = h$", "0", "x   h$"), make_row("x = h$ + h$#F", "01*", "x   h$   h$  "),
     make_row("x = h$ + h$#F + h$#F%", "01*2*2", "x   h$   h$     h$   "),
     make_row("x = h$ + h$#F + h$#F% + h$#F%", "01*2*23*3", "x   h$   h$     h$      h$   ")},
    {make_row("соответствует постоянному удлинению"_cp),
     make_row("соответствует закону Гука: x = F/k"_cp), make_row("не соответствует закону Гука"_cp),
     make_row("не соответствует закону Гука"_cp)}};

// A spring that obeys the law has the same stiffness at every load, so only the degree 0 row
// speaks of a constant one; the higher degrees all report a stiffness that varies.
constexpr processing::law_wording INTERVAL_LAWS = {
    {make_row("k = v$", "0", "k   v$"), make_row("k = v$ + v$#F", "01*", "k   v$   v$  "),
     make_row("k = v$ + v$#F + v$#F%", "01*2*2", "k   v$   v$     v$   "),
     make_row("k = v$ + v$#F + v$#F% + v$#F%", "01*2*23*3", "k   v$   v$     v$      v$   ")},
    {make_row("соответствует постоянной жесткости"_cp),
     make_row("соответствует переменной жесткости"_cp),
     make_row("соответствует переменной жесткости"_cp),
     make_row("соответствует переменной жесткости"_cp)}};

// Here degree 2 is the expected law, since E = k x^2 / 2 makes the coefficient of x squared half
// the stiffness: for k = 20 N/m it is 10.
constexpr processing::law_wording ENERGY_LAWS = {
    {make_row("E = e$", "0", "E   e$"), make_row("E = e$ + e$#x", "01*", "E   e$   e$  "),
     make_row("E = e$ + e$#x + e$#x%", "01*2*2", "E   e$   e$     e$   "),
     make_row("E = e$ + e$#x + e$#x% + e$#x%", "01*2*23*3", "E   e$   e$     e$      e$   ")},
    {make_row("соответствует постоянной энергии"_cp),
     make_row("соответствует переменной энергии"_cp),
     make_row("соответствует энергии пружины E = k#x%/2"_cp, "*2"),
     make_row("соответствует переменной энергии"_cp)}};

// The polynomial laws of the extension, the stiffness over the intervals and the spring's energy
// over the extension, in their own symbols and words.
std::array<std::span<const processing::law_record>, 3> hooke_laws() {
    using processing::family_of;
    using processing::fit_kind;
    using processing::word_polynomial_laws;
    // The function hands out spans only, so the worded laws are static and outlive the call.
    static const std::array<processing::worded_laws, 3> laws = {
        word_polynomial_laws(fit_kind::displacement, family_of(fit_kind::displacement, true),
                             EXTENSION_LAWS),
        word_polynomial_laws(fit_kind::velocity, family_of(fit_kind::velocity, true),
                             INTERVAL_LAWS),
        word_polynomial_laws(fit_kind::energy, family_of(fit_kind::energy, true), ENERGY_LAWS)};
    // The order is that of the processing labels: extension, intervals, energy.
    return {laws[0].table(), laws[1].table(), laws[2].table()};
}

// The formula's mark mask is its own text, as the velocity's.
constexpr processing::interval_wording INTERVAL_TEXTS = {
    {make_row("Жесткость на интервале:"_cp),
     make_row("k = ( F$ - F$ ) / ( x$ - x$ )", "2121", "k = ( F$ - F$ ) / ( x$ - x$ )")},
    {make_row("F$="_cp, "1"), make_row("F$="_cp, "2")},
    {make_row("x$="_cp, "1"), make_row("x$="_cp, "2")},
    make_row("Н"_cp),
    make_row("м"_cp),
    "Определение жесткости"_cp,
    "Определить границы интервала нагрузки для определения жесткости"_cp,
    "Выбрать тип аппроксимации полученных значений жесткости"_cp,
    make_row("для определения  жесткости"_cp),
    make_row("F="),
    make_row("k="),
    make_row("Н/м"_cp),
    make_row("x="),
    "Определить границы интервала нагрузки для определения энергии"_cp};

// The spring's energy is one quantity, F x / 2: the kinetic and potential slots stay empty.
float no_kinetic(const lab_setup&, float, float) {
    return 0;
}

float no_potential(const lab_setup&, const experiment&, float) {
    return 0;
}

// The energy on an interval comes from spring_energy_at through interval_energy, so this total has
// nothing to add.
float no_range(const lab_setup&, const experiment&, float, float, float) {
    return 0;
}

// The area under the straight line of force over extension: 2 N at 0.1 m gives 0.1 J. With F = k x
// this equals k x^2 / 2.
float spring_energy_at(float force, float extension) {
    return force * extension / 2;
}

const kit::marked_text& energy_legend(const lab_setup&) {
    static constexpr kit::marked_text row = kit::make_row("    энергия пружины E=F#x/2"_cp, "*");
    return row;
}

std::string_view export_body(const lab_setup&) {
    return "spring";
}

// Indexed by arrangement_index, so the order must match the arrangement menu: one spring, two in
// series, two in parallel.
constexpr std::array<std::string_view, 3> ARRANGEMENT_NAMES = {"single", "series", "parallel"};

// The spring by its number in the menu, the arrangement, both stiffnesses, then the load.
void export_columns(processing::csv_row& row, const lab_setup& setup, const experiment& e, int i) {
    // Indices count from 0 in the program and from 1 in the file. The stiffness of one spring is
    // written before that of the whole arrangement: the second spring doubled in parallel gives 2,
    // parallel, 20, 40.
    const auto spring = static_cast<std::size_t>(setup.spring_index);
    row.number(std::int64_t{setup.spring_index + 1})
        .text(ARRANGEMENT_NAMES[static_cast<std::size_t>(setup.arrangement_index)])
        .number(SPRING_K[spring])
        .number(setup.stiffness)
        .number(setup.body_mass)
        .number(std::int64_t{i + 1})
        .number(e.measured_time[static_cast<std::size_t>(i)])
        .number(e.measured_position[static_cast<std::size_t>(i)]);
}

// The eight names of the header follow the order of the eight values export_columns writes, so a
// column added to one must be added to the other at the same place.
constexpr processing::export_table EXPORT_PER_POINT = {
    "hooke_points.csv", "spring,arrangement,k_N_m,k_eff_N_m,mass_kg,point,force_N,coordinate_m",
    export_columns};

} // namespace

const processing::work_description& hooke_description() {
    // Built once, on the first call. The record points at tables and functions that last as long
    // as the program, so it can be handed out by reference.
    static const processing::work_description work{
        .apparatus = &hooke_apparatus(),
        .export_name = "hooke",
        .export_body = export_body,
        .coordinate_is_height = false,
        .processing_variant = processing::work_variant::energy_conservation,
        .processing_labels = {"Аппроксимация удлинения"_cp, "Жесткость на интервалах"_cp,
                              "Энергия пружины"_cp, "ВыХод<Esc>"_cp},
        .fit_entry = {.hint = STIFFNESS_HINT,
                      .offset = 40,
                      .kind = processing::entry_kind::stiffness},
        .laws = hooke_laws(),
        .energy_over_path = true,
        .energy_captions = &ENERGY_CAPTIONS,
        .energy_entry = &ENERGY_ENTRY,
        .energy = {no_kinetic, no_potential, no_range, energy_legend},
        .interval_over_coordinate = true,
        .interval_captions = &INTERVAL_CAPTIONS,
        .interval_energy = spring_energy_at,
        .interval_texts = &INTERVAL_TEXTS,
        .export_per_point = &EXPORT_PER_POINT,
        .result_columns = COLUMNS,
        .report_title = " ЗАКОН ГУКА "_cp,
        .report_names_work = false,
    };
    return work;
}

} // namespace lab::hooke
