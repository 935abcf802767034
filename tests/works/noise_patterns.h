#pragma once
// Generator values for the eight points of an experiment: the extremes of the noise, its
// alternations and a reproducible spread of ordinary ones, to hold what the processing finds
// from noisy points to the noise the lab adds.
#include <array>
#include <vector>

namespace works_test {

using noise = std::array<int, 8>;

inline std::vector<noise> noise_patterns() {
    std::vector<noise> all = {
        {100, 100, 100, 100, 100, 100, 100, 100}, {0, 0, 0, 0, 0, 0, 0, 0},
        {200, 200, 200, 200, 200, 200, 200, 200}, {0, 200, 0, 200, 0, 200, 0, 200},
        {200, 0, 200, 0, 200, 0, 200, 0},         {0, 0, 0, 0, 200, 200, 200, 200},
        {200, 200, 200, 200, 0, 0, 0, 0},         {0, 0, 200, 200, 0, 0, 200, 200},
    };
    unsigned state = 4711;
    for (int k = 0; k < 500; ++k) {
        noise n{};
        for (int& r : n) {
            state = state * 1103515245u + 12345u;
            r = static_cast<int>((state >> 16) % 201);
        }
        all.push_back(n);
    }
    return all;
}

} // namespace works_test
