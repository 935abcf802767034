#pragma once
// The course every work runs: its introduction, the choice that starts a series, then experiment
// after experiment, each followed by the bottom bar, until the student leaves.
#include <functional>

#include "workbench/workbench.h"

namespace lab {

// Where the bottom bar sends the course after an experiment.
enum class course_step { another_experiment, new_choice, leave };

// What is the work's own in its course.
struct course_steps {
    std::function<void()> introduce;  // may be empty
    std::function<bool()> choose;     // false when the choice is left: the work ends
    std::function<void()> experiment; // one experiment, through its workbench
    std::function<course_step()> next;
};

// A script that ends inside the workbench still leaves its results in the report.
void run_course(processing::workbench& bench, const course_steps& steps);

} // namespace lab
