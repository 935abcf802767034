#pragma once
// The horizontal-plane laboratory work: a block launched along a level table slides to rest, in a
// series of experiments at initial speeds the student enters, with the table of the series and
// its plots against the speed.
#include <cstdint>
#include <string>

#include "works/course/course.h"
#include "works/course/course_bar.h"
#include "works/course/work_run.h"
#include "works/horizontal_plane/horizontal_plane_description.h"
#include "works/horizontal_plane/horizontal_plane_series.h"

namespace lab::horizontal_plane {

// Beside what every work keeps for its run, the series of the surfaces and mass chosen last.
class plane_work : public work_run {
  public:
    // handoff_path is the report's file; the export, when given, receives the session's data.
    explicit plane_work(const std::string& handoff_path,
                        processing::data_export* exporter = nullptr);

    // Returns when the student leaves the choice of the surfaces.
    void run();

    plane_series series;
    // The rows last chosen in the menus, where they open again.
    std::int16_t surfaces_choice = 0;
    std::int16_t mass_choice = 0;
    course_bar bar;

  private:
    bool choose();
    void enter_speed();
    void run_experiment();
    course_step bottom_menu();

    int entry_top_ = 0;
};

// handoff_path is the report's file; the export, when given, receives the session's data.
void run_horizontal_plane(const std::string& handoff_path,
                          processing::data_export* exporter = nullptr);

} // namespace lab::horizontal_plane
