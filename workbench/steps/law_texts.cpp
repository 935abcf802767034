/*
 * Supplies the words, colours and fitting functions of the polynomial laws from constant tables
 * indexed by kind or family and by degree. polynomial_law gathers one entry of each table into a
 * law_record, and word_polynomial_laws builds such a record for each degree the kind offers and
 * then lays a work's own wording over it. The enum values are cast straight to indices, so the
 * order of the tables must follow the enums, and callers must pass a degree within 0..3 because no
 * lookup checks it.
 */
#include "workbench/steps/law_texts.h"

#include <cstddef>
#include <string>

#include "kit/number_format.h"
#include "platform/raster/cp866.h"
#include "workbench/steps/law_curve.h"

namespace processing {

namespace {

using kit::make_row;

// Text, index line (the subscript digits, "*" the multiplication dot, the superscript digits) and
// the mark mask, by family and degree.
constexpr std::array<std::array<kit::marked_text, 4>, 4> formulas = {{
    {make_row("H = h$", "0", "H   h$"), make_row("H = h$ + h$#t", "01*", "H   h$   h$  "),
     make_row("H = h$ + h$#t + h$#t%", "01*2*2", "H   h$   h$     h$   "),
     make_row("H = h$ + h$#t + h$#t% + h$#t%", "01*2*23*3", "H   h$   h$     h$      h$   ")},
    {make_row("V = v$", "0", "H   v$"), make_row("V = v$ + v$#t", "01*", "H   v$   v$  "),
     make_row("V = v$ + v$#t + v$#t%", "01*2*2", "H   v$   v$     v$   "),
     make_row("V = v$ + v$#t + v$#t% + v$#t%", "01*2*23*3", "H   v$   v$     v$      v$   ")},
    {make_row("E = e$", "0", "H   e$"), make_row("E = e$ + e$#t", "01*", "H   e$   e$  "),
     make_row("E = e$ + e$#t + e$#t%", "01*2*2", "H   e$   e$     e$   "),
     make_row("E = e$ + e$#t + e$#t% + e$#t%", "01*2*23*3", "H   e$   e$     e$      e$   ")},
    {make_row("E = e$", "0", "H   e$"), make_row("E = e$ + e$#L", "01*", "H   e$   e$  "),
     make_row("E = e$ + e$#L + e$#L%", "01*2*2", "H   e$   e$     e$   "),
     make_row("E = e$ + e$#L + e$#L% + e$#L%", "01*2*23*3", "H   e$   e$     e$      e$   ")},
}};

// The sentences are named once because cells of the table below share them: uniform motion is
// degree 1 of a displacement and degree 0 of a velocity.
constexpr auto rest = "соответствует состоянию покоя"_cp;
constexpr auto uniform = "соответствует равномерному движению"_cp;
constexpr auto accelerated = "соответствует равноускоренному движению"_cp;
constexpr auto variable = "соответствует движению с переменным ускорением"_cp;
constexpr auto constant_energy = "соответствует постоянной энергии"_cp;
constexpr auto variable_energy = "соответствует переменной энергии"_cp;

// By kind and degree: a velocity law is one degree ahead of the displacement law it describes.
constexpr std::array<std::array<kit::marked_text, 4>, 3> classifications = {{
    {make_row(rest), make_row(uniform), make_row(accelerated), make_row(variable)},
    {make_row(uniform), make_row(accelerated), make_row(variable), make_row(variable)},
    {make_row(constant_energy), make_row(variable_energy), make_row(variable_energy),
     make_row(variable_energy)},
}};

constexpr auto choose_law = "Выберите закон аппроксимации"_cp;
constexpr std::array<std::array<kit::marked_text, 2>, 3> menu_titles = {{
    {make_row(choose_law), make_row("графика перемещения"_cp)},
    {make_row(choose_law), make_row("графика скорости"_cp)},
    {make_row(choose_law), make_row("графика энергии"_cp)},
}};

constexpr kit::marked_text chosen_law = make_row("Выбранная зависимость"_cp);
constexpr kit::marked_text coefficient_values = make_row("Значения коэффициентов"_cp);

// Indexed by kind. The $ stays in the formatted text as the place of the subscript, whose digit
// travels in a separate string; the number is padded to ten characters.
constexpr std::array<std::string_view, 3> coefficient_formats = {"h$=%10.2e", "v$=%10.2e",
                                                                 "e$=%10.2e"};

constexpr auto constant_name = "      константа"_cp;
constexpr auto linear_name = "      линейная"_cp;
constexpr auto quadratic_name = "      квадратичная"_cp;
// The six trailing blanks make this the longest name, 22 characters against the quadratic's 18.
// Without them WIDEST_LAW_NAME would point at a shorter text and the legend slots would be
// measured too narrow.
constexpr auto cubic_name = "      кубическая      "_cp;
constexpr std::array<std::string_view, 4> names = {constant_name, linear_name, quadratic_name,
                                                   cubic_name};
// Light magenta, light blue, light red, light green.
constexpr std::array<std::int16_t, 4> colours = {13, 9, 12, 10};

constexpr std::array<std::string_view, 4> index_digits = {"0", "1", "2", "3"};
constexpr std::string_view coefficient_mark = "h$           ";

// Fixing the degree as a template argument gives each instance the plain two-argument signature
// that a function pointer in a law record can hold; a lambda capturing the degree would not
// convert to one.
template <int DEGREE> law_fit fit_of_degree(std::span<const float> y, std::span<const float> x) {
    return mms(y, x, DEGREE);
}
// The position in the table is the degree, so the order must stay 0 to 3.
constexpr std::array<law_fit (*)(std::span<const float>, std::span<const float>), 4> fits = {
    fit_of_degree<0>, fit_of_degree<1>, fit_of_degree<2>, fit_of_degree<3>};

std::size_t index_of(fit_kind kind) {
    return static_cast<std::size_t>(kind);
}

} // namespace

// The cast relies on fit_kind numbering displacement, velocity and energy as the first three
// families do. The path flag is ignored for kinds other than the energy.
law_family family_of(fit_kind kind, bool energy_over_path) {
    if (kind == fit_kind::energy && energy_over_path) return law_family::energy_over_path;
    return static_cast<law_family>(kind);
}

// This count, not the size of the tables, bounds the energy's laws: the tables keep a fourth
// energy entry that word_polynomial_laws does not reach.
int law_count(fit_kind kind) {
    return kind == fit_kind::energy ? 3 : 4;
}

const kit::marked_text& law_formula(law_family family, int degree) {
    return formulas[static_cast<std::size_t>(family)][static_cast<std::size_t>(degree)];
}

const kit::marked_text& law_classification(fit_kind kind, int degree) {
    return classifications[index_of(kind)][static_cast<std::size_t>(degree)];
}

const std::array<kit::marked_text, 2>& law_menu_title(fit_kind kind) {
    return menu_titles[index_of(kind)];
}

const kit::marked_text& formula_title() {
    return chosen_law;
}

const kit::marked_text& coefficients_title() {
    return coefficient_values;
}

// The subscript is a single character, so i must stay below 10. For i = 2 of a displacement and
// the value 0.5 the text is "h$=  5.00e-01" and the index string "2".
kit::marked_text coefficient_line(fit_kind kind, int i, float value) {
    const std::string text = kit::format_number(coefficient_formats[index_of(kind)], value);
    const char index[] = {static_cast<char>('0' + i), '\0'};
    return make_row(text, index, "h$           ");
}

// Takes format, subscript and mask from the record, so a law with symbols of its own needs no
// fit_kind here.
kit::marked_text coefficient_line(const coefficient_text& text, float value) {
    return make_row(kit::format_number(text.format, value), text.specials, text.mark);
}

std::string_view law_name(int degree) {
    return names[static_cast<std::size_t>(degree)];
}

std::int16_t law_colour(int degree) {
    return colours[static_cast<std::size_t>(degree)];
}

// A polynomial of degree n has n + 1 coefficients and needs at least as many points: the quadratic
// law asks for three of each.
law_record polynomial_law(fit_kind kind, law_family family, int degree) {
    const auto d = static_cast<std::size_t>(degree);
    law_record law{.formula = law_formula(family, degree),
                   .sentence = law_classification(kind, degree),
                   .name = law_name(degree),
                   .colour = law_colour(degree),
                   .min_points = static_cast<std::int16_t>(degree + 1),
                   .coefficient_count = static_cast<std::int16_t>(degree + 1),
                   .fit = fits[d],
                   .value = law_value};
    // The bound is inclusive because degree d has coefficients 0..d; the entries above d keep
    // their defaults.
    for (std::size_t i = 0; i <= d; ++i)
        law.coefficients[i] = {coefficient_formats[index_of(kind)], index_digits[i],
                               coefficient_mark};
    return law;
}

// Records beyond count stay default-made, and table() leaves them out of the span it returns.
worded_laws word_polynomial_laws(fit_kind kind, law_family family, const law_wording& wording) {
    worded_laws worded;
    worded.count = law_count(kind);
    for (int d = 0; d < worded.count; ++d) {
        const auto i = static_cast<std::size_t>(d);
        law_record& law = worded.laws[i];
        // The standard record must be assigned first, as it overwrites the whole entry, wording
        // included. Formula and sentence are then replaced independently, so a work may reword
        // just one of them.
        law = polynomial_law(kind, family, d);
        if (!wording.formulas[i].text_view().empty()) law.formula = wording.formulas[i];
        if (!wording.sentences[i].text_view().empty()) law.sentence = wording.sentences[i];
    }
    return worded;
}

} // namespace processing
