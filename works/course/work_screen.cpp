/*
 * Clears the work's screen and sets the header that fixes where the workbench begins.
 */
#include "works/course/work_screen.h"

#include "kit/lab_palette.h"
#include "kit/message_box.h"
#include "kit/window_record.h"
#include "platform/raster/screen.h"
#include "works/course/course_colours.h"

namespace lab {

void clear_work_screen() {
    plat::set_colour(course_colours::background);
    plat::bar(0, 0, 640, 350);
}

void show_object_header(processing::work_records& work, const kit::marked_text& header,
                        std::int16_t margin, std::int16_t gap) {
    work.object_header = header;
    kit::window_record box = kit::window_record::centred_across(0, 640, 0, margin, gap);
    kit::message_box({&work.object_header, 1}, 1, kit::box_mode::draw, kit::palette::info, box);
    // Read only after the box is drawn, when its bottom edge is known: y2 of 20 puts the workbench
    // at 21.
    work.workbench_top = static_cast<std::int16_t>(box.y2 + 1);
}

} // namespace lab
