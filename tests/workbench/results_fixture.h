#pragma once
// A memory buffer of its own for the tests of the results rows, statistics and report.
#include <array>
#include <cstdint>

#include "workbench/records/results_buffer.h"

struct results_fixture {
    std::array<processing::result_row, processing::RESULT_CAPACITY> displacement{};
    std::array<processing::result_row, processing::RESULT_CAPACITY> velocity{};
    std::array<processing::result_row, processing::RESULT_CAPACITY> friction{};
    std::int16_t rows = 0;
    bool recorded = false;

    processing::results_view tables() { return {displacement, velocity, friction}; }
    processing::const_results_view tables() const { return {displacement, velocity, friction}; }

    // Row i of the three tables as they are written: used 1 with the two fields, or empty.
    void set(int i, processing::result_row d, processing::result_row v = {},
             processing::result_row f = {}) {
        displacement[i] = d;
        velocity[i] = v;
        friction[i] = f;
    }
};
