#pragma once
// The text-to-number conversion of typed entries: the input field's Enter and the calculator's
// operands both read numbers this way.
#include <string_view>

namespace kit {

// The longest leading part of text that reads as a decimal number ([+-] digits [. digits]
// [e|E [+-] digits], at least one digit before the exponent), rounded to single precision; text
// that does not start with a number gives 0 ("1e+" gives 1, "+-" gives 0). Magnitudes beyond the
// single range become infinities.
float leading_number(std::string_view text);

} // namespace kit
