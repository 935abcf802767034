#include "workbench/records/shortest_float.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace processing {

std::string shortest_float_text_by_printf(float value) {
    std::array<char, 64> text{};
    // The fewest significant digits that read back exactly; nine always do.
    int precision = 1;
    for (; precision < 9; ++precision) {
        std::snprintf(text.data(), text.size(), "%.*e", precision - 1, double(value));
        if (std::strtof(text.data(), nullptr) == value) break;
    }
    std::snprintf(text.data(), text.size(), "%.*e", precision - 1, double(value));
    std::string scientific = text.data();
    const bool negative = scientific[0] == '-';
    const std::size_t mark = scientific.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < mark; ++i)
        if (scientific[i] != '.') digits += scientific[i];
    const int exponent = std::atoi(scientific.c_str() + mark + 1);
    // to_chars drops the trailing zeros printf keeps, and writes the exponent with at least two
    // digits as printf does.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int count = int(digits.size());
    std::string sign = negative ? "-" : "";
    std::string exp_text = std::to_string(exponent < 0 ? -exponent : exponent);
    if (exp_text.size() < 2) exp_text.insert(0, "0");
    std::string shortest_scientific = sign + digits.substr(0, 1) +
                                      (count > 1 ? "." + digits.substr(1) : "") + "e" +
                                      (exponent < 0 ? "-" : "+") + exp_text;
    std::string fixed = sign;
    if (exponent >= count - 1) {
        // A whole number is written with all its digits, exact, as printf's %.0f writes it.
        std::snprintf(text.data(), text.size(), "%.0f", double(value));
        fixed = text.data();
    } else if (exponent >= 0) {
        fixed += digits.substr(0, std::size_t(exponent + 1)) + "." +
                 digits.substr(std::size_t(exponent + 1));
    } else {
        fixed += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    }
    return fixed.size() <= shortest_scientific.size() ? fixed : shortest_scientific;
}

std::string shortest_float_text(float value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), end.ptr);
#else
    return shortest_float_text_by_printf(value);
#endif
}

} // namespace processing
