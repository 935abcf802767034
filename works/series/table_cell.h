#pragma once
// A cell of a work's table of experiments: its text with the characters its markers place, or an
// empty cell where nothing was typed.
#include <string>
#include <string_view>

namespace lab {

struct table_cell {
    std::string text;
    std::string_view specials;
    bool filled = true;
};

// A printf format of one number into a cell (code page 866 text).
table_cell formatted_cell(const char* format, double value, std::string_view specials);

// A point of a dependency plot with its error bar (none for a single measurement).
struct plot_point {
    float x = 0;
    float y = 0;
    float error = 0;
    bool has_error = false;
};

} // namespace lab
