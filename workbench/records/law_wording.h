#pragma once
// A work's own wording of the laws of one of its graphs, where the motion's ("H = h0 + h1·t",
// "соответствует равномерному движению") would not describe what it measures, or says too little
// of it. An empty text keeps the workbench's for that degree.
#include <array>

#include "kit/marked_text.h"

namespace processing {

struct law_wording {
    std::array<kit::marked_text, 4> formulas;  // by degree, as the law menu and the window show
    std::array<kit::marked_text, 4> sentences; // by degree, what the law says of the quantity
};

} // namespace processing
