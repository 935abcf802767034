#pragma once
// A memory buffer of its own for the tests of the results rows, statistics and report.
#include <array>
#include <cstdint>

#include "lab/records.h"
#include "processing/results_buffer.h"

struct results_fixture {
    std::array<lab::result_row, lab::RESULT_CAPACITY> displacement{};
    std::array<lab::result_row, lab::RESULT_CAPACITY> velocity{};
    std::array<lab::result_row, lab::RESULT_CAPACITY> friction{};
    std::int16_t rows = 0;
    std::int16_t recorded = 0;

    processing::results_tables tables() { return {displacement, velocity, friction}; }
    processing::const_results_tables tables() const { return {displacement, velocity, friction}; }

    // Row i of the three tables as they are written: used 1 with the two fields, or empty.
    void set(int i, lab::result_row d, lab::result_row v = {}, lab::result_row f = {}) {
        displacement[i] = d;
        velocity[i] = v;
        friction[i] = f;
    }
};
