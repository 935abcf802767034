#pragma once
// Hooke's law's series of experiments over springs and arrangements: what each left, the rows of
// its table and the points of its plot.
#include <array>
#include <vector>

#include "works/hooke/hooke_model.h"
#include "works/series/kept_series.h"
#include "works/series/table_cell.h"

namespace lab::hooke {

struct spring_entry {
    int spring = 0; // index into SPRING_K
    arrangement kind = arrangement::single;
    float k_eff = 0; // N/m
    float mass = 0;  // kg, one weight
    series_result k_extension, k_intervals, k_energy;
};

using spring_series = kept_series<spring_entry>;

// The spring with its arrangement and k_eff, then k from the extension, the intervals and the
// energy.
std::array<table_cell, 4> table_row(const spring_entry& e);

// The typed k against k_eff with its error; the theory is the line k = k_eff.
enum class k_source { extension, intervals, energy };
std::vector<plot_point> k_points(const spring_series& s, k_source source);

} // namespace lab::hooke
