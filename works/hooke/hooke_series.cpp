/*
 * Turns the kept experiments into table cells and plot points. Both start from the typed flag of a
 * series_result: a result without it becomes an empty cell in its row and gives no point.
 */
#include "works/hooke/hooke_series.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/raster/cp866.h"

namespace lab::hooke {

namespace {

constexpr std::array<std::string_view, 3> ARRANGEMENT_SHORT = {"одна"_cp, "посл."_cp, "пар."_cp};

table_cell result_cell(const series_result& r, std::string_view specials) {
    if (!r.typed) return {"", specials, false};
    return formatted_cell("k$=%9.2e Н/м%%"_cp.c_str(), r.mean, specials);
}

const series_result& result_of(const spring_entry& e, k_source source) {
    switch (source) {
    case k_source::intervals:
        return e.k_intervals;
    case k_source::energy:
        return e.k_energy;
    case k_source::extension:
        break;
    }
    return e.k_extension;
}

} // namespace

std::array<table_cell, 4> table_row(const spring_entry& e) {
    // %s needs a terminating null, which a string_view does not promise, hence the copy. The
    // spring is numbered from one: index 1 prints as 2.
    const std::string joined(ARRANGEMENT_SHORT[static_cast<std::size_t>(e.kind)]);
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(), " %d %s, k$$$=%5.1f Н/м,"_cp.c_str(), e.spring + 1,
                  joined.c_str(), static_cast<double>(e.k_eff));
    return {table_cell{text.data(), "эфф"_cp, true}, result_cell(e.k_extension, "1"),
            result_cell(e.k_intervals, "2"), result_cell(e.k_energy, "3")};
}

std::vector<plot_point> k_points(const spring_series& s, k_source source) {
    std::vector<plot_point> points;
    for (const spring_entry& e : s.entries()) {
        const series_result& r = result_of(e, source);
        // The measured mean goes up the plot and its rms becomes the error; points keep the order
        // of the entries.
        if (r.typed) points.push_back({e.k_eff, r.mean, r.rms, true});
    }
    return points;
}

} // namespace lab::hooke
