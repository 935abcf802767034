#pragma once
// The texts of the polynomial laws a graph is fitted with: the formulas of each family, the
// sentence that classifies the motion, the law menu's title, the coefficient lines, and the names
// and curve colours of the legend.
#include "workbench/steps/steps_level.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "kit/marked_text.h"
#include "workbench/records/fit_kind.h"
#include "workbench/records/law_record.h"
#include "workbench/records/law_wording.h"

namespace processing {

// The symbols a formula is written in: H over t, V over t, E over t, or E over the path L.
enum class law_family : std::int16_t {
    displacement = 0,
    velocity = 1,
    energy_over_time = 2,
    energy_over_path = 3,
};

// The energy is fitted over the path where the work's energy graph is over the path.
law_family family_of(fit_kind kind, bool energy_over_path);

// How many laws the kind's menu offers, degree 0 upwards: four, but no cubic law of the energy.
int law_count(fit_kind kind);

// "H = h0 + h1·t + h2·t²" and its siblings; degree 0..3.
const kit::marked_text& law_formula(law_family family, int degree);
// What the chosen degree says of the motion; no coefficient is looked at.
const kit::marked_text& law_classification(fit_kind kind, int degree);

const std::array<kit::marked_text, 2>& law_menu_title(fit_kind kind);
const kit::marked_text& formula_title();
const kit::marked_text& coefficients_title();
// The line of coefficient i (0..3) with its value, "h0= 1.23e+00".
kit::marked_text coefficient_line(fit_kind kind, int i, float value);
// A coefficient's line as a law record writes it.
kit::marked_text coefficient_line(const coefficient_text& text, float value);

// The law's name in the legend; the cubic one is the widest, and the slots are sized for it.
std::string_view law_name(int degree);
inline constexpr int WIDEST_LAW_NAME = 3;
// The colour of the law's curve and of its line in the legend.
std::int16_t law_colour(int degree);

// The polynomial law of the degree as the approximation menu offers it for the kind's graph.
law_record polynomial_law(fit_kind kind, law_family family, int degree);

// The polynomial laws of the kind's graph (law_count of them) in a work's own words: by degree,
// the formula and the sentence its wording gives; an empty text keeps the workbench's. A work's
// description gives table() as the graph's laws.
struct worded_laws {
    std::array<law_record, MAX_LAW_DEGREE + 1> laws{};
    int count = 0;
    std::span<const law_record> table() const { return std::span(laws).first(count); }
};
worded_laws word_polynomial_laws(fit_kind kind, law_family family, const law_wording& wording);

} // namespace processing
