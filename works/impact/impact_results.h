#pragma once
// The results of one stay in the collision's workbench: rows of typed velocities, what each row
// says of momentum, energy and restitution, the columns' means and errors, and the report block.
// Code page 866 text.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lab {

inline constexpr int IMPACT_RESULT_CAPACITY = 10;

// The velocities typed after one experiment, each kept once typed.
struct impact_row {
    std::optional<float> v1, u1, u2;
};

enum class impact_column {
    v1,
    u1,
    u2,
    momentum_before,
    momentum_after,
    energy_ratio,
    restitution,
    u1_ratio, // u1 / v1, for the plots
    u2_ratio,
};
inline constexpr int REPORTED_COLUMNS = 7; // v1 .. restitution

struct impact_masses {
    float m1 = 0, m2 = 0; // kg
};

// Nothing when the row lacks what the column needs (the derived columns need all three
// velocities and a v1 other than 0).
std::optional<float> column_value(const impact_row& row, impact_column c, impact_masses m);

struct impact_statistics {
    int count = 0;
    float mean = 0; // 0 when count is 0
    float rms = 0;  // the spread divided by count - 1 (by 1 for one row); 0 when count is 0
};
impact_statistics column_statistics(std::span<const impact_row> rows, impact_column c,
                                    impact_masses m);

// The block appended to the report file; every line ends in a blank and '\n'. The title comes
// first only in the first block of a run.
std::string impact_report_text(std::span<const impact_row> rows, impact_masses m,
                               std::string_view object_header, bool first_block);

} // namespace lab
