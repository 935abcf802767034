/*
 * Drives the work's own steps: each choice starts a series, and new_choice returns to choose.
 */
#include "works/course/course.h"

#include "kit/input_script.h"

namespace lab {

void run_course(processing::workbench& bench, const course_steps& steps) {
    // Held for the whole course; outside a workbench run the pending flag makes it do nothing.
    const kit::scoped_stop_action report_on_stop([&bench] { bench.report_pending_results(); });
    if (steps.introduce) steps.introduce();
    while (steps.choose()) {
        course_step step = course_step::another_experiment;
        while (step == course_step::another_experiment) {
            steps.experiment();
            step = steps.next();
        }
        if (step == course_step::leave) return;
    }
}

} // namespace lab
