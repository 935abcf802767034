#pragma once
// What a laboratory work keeps for its whole run and lends to the workbench: the report's path and
// texts, the header under which the workbench lays itself out, the prompt that waits for a key,
// the values typed before an experiment and the statistics of the last report.
#include <cstdint>
#include <string>

#include "kit/marked_text.h"
#include "kit/message_box.h"

namespace processing {

class data_export;
struct work_description;

struct work_records {
    std::string handoff_path; // test.dat in the working directory; also the report's path
    kit::marked_text object_header;
    std::int16_t workbench_top = 0; // top of the workbench's menu bar, under object_header
    kit::window_record prompt_window = {0, 0, 0, 0, 1, 0, 640, 0, 0, 350, 6, 4};
    kit::marked_text work_kind_name;
    float angle_entered = 0; // degree; a work of another series parameter keeps it here
    float accel_theory = 0;  // m/s^2
    // A work's series parameter typed before an experiment, in its own unit.
    float series_value = 0;
    float disp_mean = 0;
    float disp_rms = 0;
    float vel_mean = 0;
    float vel_rms = 0;
    float fric_mean = 0;
    float fric_rms = 0;
    // The work of the last block written to the report by this run; null before the first.
    const work_description* last_written = nullptr;
    // Experiments run over the work, the current one's number; the export numbers them so.
    std::int32_t experiments_run = 0;
    // The program's data export, lent by it; null when there is none.
    data_export* exporter = nullptr;
};

} // namespace processing
