#pragma once
// A float as the shortest text that reads back as the same single-precision value.
#include <string>

namespace processing {

// As std::to_chars writes it without a format: the shortest digits, fixed or scientific notation,
// whichever is shorter (fixed on a tie), '.' as the decimal point. Only for finite values.
std::string shortest_float_text(float value);

// The same text made with printf and strtof, for a C++ library without the floating-point
// to_chars (the browser edition's).
std::string shortest_float_text_by_printf(float value);

} // namespace processing
