#include "kit/leading_number.h"

#include <cstdlib>
#include <string>

namespace kit {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skip_digits(std::string_view text, std::size_t at) {
    while (at < text.size() && is_digit(text[at]))
        ++at;
    return at;
}

} // namespace

float leading_number(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t digits_from = at;
    at = skip_digits(text, at);
    std::size_t digits = at - digits_from;
    if (at < text.size() && text[at] == '.') {
        std::size_t after_point = at + 1;
        at = skip_digits(text, after_point);
        digits += at - after_point;
    }
    if (digits == 0) return 0.0f;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        std::size_t exponent_end = skip_digits(text, exponent);
        if (exponent_end > exponent) at = exponent_end;
    }
    // The prefix is plain decimal, so strtod reads all of it (and nothing hexadecimal or named);
    // it saturates to an infinity on overflow, which the conversion to float keeps.
    std::string prefix(text.substr(0, at));
    return static_cast<float>(std::strtod(prefix.c_str(), nullptr));
}

} // namespace kit
