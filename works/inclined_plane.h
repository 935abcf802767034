#pragma once
// The inclined-plane laboratory work: sliding of a block, or rolling of a ball or a cylinder, in a
// series of experiments at angles the student enters, with the table of the series and its plots
// against the angle.
#include <cstdint>
#include <string>

#include "works/course/course.h"
#include "works/course/course_bar.h"
#include "works/course/work_run.h"
#include "works/experiment_series.h"
#include "works/sliding/sliding_description.h"

namespace lab {

// Beside what every work keeps for its run, the series of the work chosen last.
class inclined_plane_work : public work_run {
  public:
    // handoff_path is the report's file; the export, when given, receives the session's data.
    explicit inclined_plane_work(const std::string& handoff_path,
                                 processing::data_export* exporter = nullptr);

    // Returns when the student leaves the choice of the work.
    void run();

    experiment_series series;
    // The rows last chosen in the menus, where they open again.
    std::int16_t work_choice = 0; // 0 sliding, 1 rolling
    std::int16_t body_choice = 0; // a row of the body menu
    course_bar bar;

  private:
    struct chosen_work;

    bool choose_work(chosen_work& chosen);
    void enter_angle(const chosen_work& chosen);
    void run_experiment(const chosen_work& chosen);
    course_step bottom_menu();
};

// handoff_path is the report's file; the export, when given, receives the session's data.
void run_inclined_plane(const std::string& handoff_path,
                        processing::data_export* exporter = nullptr);

} // namespace lab
