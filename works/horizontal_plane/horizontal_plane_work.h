#pragma once
// The horizontal-plane laboratory work: a block launched along a level table slides to rest, in a
// series of experiments at initial speeds the student enters, with the table of the series and
// its plots against the speed.
#include <cstdint>
#include <string>

#include "experiment/lab_setup.h"
#include "workbench/records/work_records.h"
#include "workbench/workbench.h"
#include "works/course/course.h"
#include "works/course/course_bar.h"
#include "works/horizontal_plane/horizontal_plane_description.h"
#include "works/horizontal_plane/horizontal_plane_series.h"

namespace lab::horizontal_plane {

// What the work keeps for the whole of one run: its lab set-up, its records, its one workbench
// and the series of the surfaces and mass chosen last.
class plane_work {
  public:
    explicit plane_work(const std::string& handoff_path);

    // Returns when the student leaves the choice of the surfaces.
    void run();

    lab_setup setup;
    processing::work_records work;
    processing::workbench bench{plane_description(), setup, work};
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
