/*
 * Computes the collision's table columns from typed velocities and lays them out as a text block
 * of fixed-width columns. column_value yields one cell, column_statistics gathers a column from
 * those cells, and impact_report_text prints both. An empty optional stands for a value that
 * cannot be had: it is left out of the statistics and printed as blanks, never as 0.
 */
#include "works/impact/impact_results.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/raster/cp866.h"
#include "works/impact/impact_model.h"

namespace lab {

namespace {

constexpr std::string_view REPORT_TITLE = " СТОЛКНОВЕНИЕ ШАРОВ"_cp;
constexpr std::string_view LINE_END = " \n";
constexpr const char* COUNT_LINE =
    "                  Число проведенных экспериментов %d "_cp.c_str();
constexpr std::string_view NUMBER_HEADER = " N    ";
constexpr std::string_view MEAN_LABEL = " ср.  "_cp;
constexpr std::string_view ERROR_LABEL = " ош.  "_cp;
// As wide as a formatted number, so a missing value does not shift the columns to its right.
constexpr std::string_view BLANK_CELL = "           ";
static_assert(BLANK_CELL.size() == 11);

// Ties a column to its heading and number format; both must stay 11 characters wide or the table
// loses its alignment.
struct reported_column {
    impact_column column;
    std::string_view header; // 11 characters
    const char* format;      // 11 characters wide
};

constexpr std::array<reported_column, REPORTED_COLUMNS> reported = {{
    {impact_column::v1, "  v1, м/с  "_cp, "%11.4f"},
    {impact_column::u1, "  u1, м/с  "_cp, "%11.4f"},
    {impact_column::u2, "  u2, м/с  "_cp, "%11.4f"},
    {impact_column::momentum_before, " p, кг*м/с "_cp, "%11.5f"},
    {impact_column::momentum_after, "p', кг*м/с "_cp, "%11.5f"},
    {impact_column::energy_ratio, "   K'/K    ", "%11.4f"},
    {impact_column::restitution, "     e     ", "%11.4f"},
}};

template <typename... Args> std::string format(const char* fmt, Args... args) {
    std::array<char, 96> buffer{};
    const int n = std::snprintf(buffer.data(), buffer.size(), fmt, args...);
    // snprintf returns the length the full text would need, or a negative number on failure. The
    // clamp turns 120 into the 95 characters really stored and a failure into an empty string.
    return std::string(buffer.data(), std::size_t(std::clamp(n, 0, int(buffer.size()) - 1)));
}

std::string cell(const char* fmt, std::optional<float> value) {
    return value ? format(fmt, double(*value)) : std::string(BLANK_CELL);
}

} // namespace

std::optional<float> column_value(const impact_row& row, impact_column c, impact_masses m) {
    // A typed velocity needs nothing else from its row, so a row with only v1 still counts in the
    // mean of v1.
    switch (c) {
    case impact_column::v1:
        return row.v1;
    case impact_column::u1:
        return row.u1;
    case impact_column::u2:
        return row.u2;
    default:
        break;
    }
    if (!row.v1 || !row.u1 || !row.u2) return std::nullopt;
    const auto d = derive_impact(m.m1, m.m2, *row.v1, *row.u1, *row.u2);
    // This also guards the two ratios below, which divide by v1: a v1 of 0 ends here.
    if (!d) return std::nullopt;
    switch (c) {
    case impact_column::momentum_before:
        return d->momentum_before;
    case impact_column::momentum_after:
        return d->momentum_after;
    case impact_column::energy_ratio:
        return d->energy_ratio;
    case impact_column::restitution:
        return d->restitution;
    case impact_column::u1_ratio:
        return *row.u1 / *row.v1;
    default:
        return *row.u2 / *row.v1;
    }
}

impact_statistics column_statistics(std::span<const impact_row> rows, impact_column c,
                                    impact_masses m) {
    impact_statistics s;
    float sum = 0;
    for (const impact_row& row : rows)
        if (const auto v = column_value(row, c, m)) {
            sum += *v;
            ++s.count;
        }
    if (s.count == 0) return s;
    s.mean = sum / float(s.count);
    float spread = 0;
    // The second pass calls column_value with the same arguments, so exactly the values counted in
    // the mean enter the spread.
    for (const impact_row& row : rows)
        if (const auto v = column_value(row, c, m)) spread += (s.mean - *v) * (s.mean - *v);
    // Values 1.0 and 1.2 have mean 1.1 and spread 0.02, giving an rms of about 0.141. A single
    // value divides its zero spread by 1, where count - 1 would give 0/0.
    s.rms = std::sqrt(spread / float(s.count > 1 ? s.count - 1 : 1));
    return s;
}

std::string impact_report_text(std::span<const impact_row> rows, impact_masses m,
                               std::string_view object_header, bool first_block) {
    std::string text;
    if (first_block) (text += REPORT_TITLE) += LINE_END;
    (text += object_header) += LINE_END;
    (text += format(COUNT_LINE, int(rows.size()))) += LINE_END;
    text += NUMBER_HEADER;
    for (const reported_column& r : reported)
        text += r.header;
    text += LINE_END;
    int number = 0;
    for (const impact_row& row : rows) {
        // Six characters up to number 9999, like NUMBER_HEADER and the two labels below.
        // Incomplete rows are numbered too, so a mean may rest on fewer values than the last
        // number suggests.
        text += format(" %-4d ", ++number);
        for (const reported_column& r : reported)
            text += cell(r.format, column_value(row, r.column, m));
        text += LINE_END;
    }
    for (const bool means : {true, false}) {
        text += means ? MEAN_LABEL : ERROR_LABEL;
        for (const reported_column& r : reported) {
            const impact_statistics s = column_statistics(rows, r.column, m);
            // With no values the mean and rms are 0, which would read as a measurement; the cell
            // is left blank instead.
            text += cell(r.format, s.count == 0 ? std::nullopt
                                                : std::optional<float>(means ? s.mean : s.rms));
        }
        text += LINE_END;
    }
    return text;
}

} // namespace lab
