#pragma once
// The viscous-liquid laboratory work: a liquid and a ball chosen, then a series of experiments
// over the ball's radius, with the table of the series and its plots.
#include <cstdint>
#include <string>

#include "works/course/course.h"
#include "works/course/course_bar.h"
#include "works/course/work_run.h"
#include "works/fluid/fluid_description.h"
#include "works/fluid/fluid_series.h"

namespace lab {

// Beside what every work keeps for its run, the series of the liquid and ball chosen last.
class fluid_work : public work_run {
  public:
    // handoff_path is the report's file; the export, when given, receives the session's data.
    explicit fluid_work(const std::string& handoff_path,
                        processing::data_export* exporter = nullptr);

    // Returns when the student leaves the choice of the liquid.
    void run();

    fluid_series series;
    // The rows last chosen in the menus, where they open again.
    std::int16_t liquid_choice = 0;
    std::int16_t ball_choice = 0;
    float radius_mm = 1.0f; // the radius typed last, kept when the entry is left with Esc
    course_bar bar;

  private:
    bool choose_liquid_and_ball();
    int draw_setup_screen();
    void enter_radius(int entry_top);
    void run_experiment();
    course_step bottom_menu();
};

// The radius typed is taken when it lies in 0.5 .. 3.0 mm.
bool radius_accepted(float radius_mm);

// handoff_path is the report's file; the export, when given, receives the session's data.
void run_fluid(const std::string& handoff_path, processing::data_export* exporter = nullptr);

} // namespace lab
