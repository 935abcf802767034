/*
 * Formats one number into a filled cell through a 100-byte buffer, which cuts longer text at 99
 * characters; the specials stay a view, so their characters must outlive the cell.
 */
#include "works/series/table_cell.h"

#include <array>
#include <cstdio>

namespace lab {

table_cell formatted_cell(const char* format, double value, std::string_view specials) {
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return {text.data(), specials, true};
}

} // namespace lab
