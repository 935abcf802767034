#pragma once
// The laws the pendulum's approximation menu offers for the displacement: the four polynomial
// ones and the harmonic law, which is this work's own.
#include <span>

#include "workbench/records/law_record.h"

namespace swing {

// Its row in the menu, after the polynomial laws.
inline constexpr int HARMONIC_ROW = 4;

// s = A cos(2 pi t / T): c[0] is A, c[1] is T.
const processing::law_record& harmonic_law_record();
std::span<const processing::law_record> displacement_laws();

} // namespace swing
