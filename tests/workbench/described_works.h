#pragma once
// The works of the lab by the number the test tables give them: 0 the free fall, 1 the rolling
// body, 2 the sliding block.
#include "workbench/records/work_description.h"
#include "works/free_fall/free_fall_description.h"
#include "works/rolling/rolling_description.h"
#include "works/sliding/sliding_description.h"

inline const processing::work_description& described_work(int kind) {
    if (kind == 1) return lab::rolling_description();
    if (kind == 2) return lab::sliding_description();
    return lab::free_fall_description();
}

inline const processing::work_description& described_work(lab::motion motion) {
    return described_work(static_cast<int>(motion));
}

// The work of the last block written, by its number; null for -1, before the first block.
inline const processing::work_description* last_of(int kind) {
    return kind < 0 ? nullptr : &described_work(kind);
}

// The set-up of that work's motion.
inline lab::motion motion_of(int kind) {
    return static_cast<lab::motion>(kind);
}
