#pragma once
// printf-style formatting of one number into a row of text, safe for any text around it.
#include <string>
#include <string_view>

namespace kit {

// Formats like printf(format, value) with one number: "%%" gives "%", the first conversion
// (flags, width, precision, then one of e E f g G d i) takes the value; any other % sequence is
// kept as it stands, so a stray % in a label cannot reach for a missing argument.
std::string format_number(std::string_view format, double value);

} // namespace kit
