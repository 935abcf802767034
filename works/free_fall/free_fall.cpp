/*
 * Leads the student from a title page to the workbench. The fixed set-up and the session's records
 * are filled first, then the introductory boxes are stacked down a cleared screen and held there
 * by a wait. After a second clearing the object header is drawn, and the workbench takes over with
 * the work's description, the set-up and the records.
 */
#include "works/free_fall/free_fall.h"

#include <array>
#include <cstdio>

#include "experiment/lab_setup.h"
#include "kit/kit.h"
#include "kit/lab_palette.h"
#include "platform/raster/cp866.h"
#include "workbench/records/work_records.h"
#include "workbench/workbench.h"
#include "works/course/work_screen.h"
#include "works/free_fall/free_fall_description.h"
#include "works/introduction/introduction.h"

namespace lab {

namespace {

constexpr float BALL_MASS = 0.01f; // kg
// A one-row box centred over the screen width with its top at y; returns its bottom edge.
int centred_box(const kit::marked_text& row, int y, std::int16_t gap,
                const kit::box_colours& colours) {
    kit::window_record w =
        kit::window_record::centred_across(0, 640, static_cast<std::int16_t>(y), 10, gap);
    kit::message_box({&row, 1}, 1, kit::box_mode::draw, colours, w);
    return w.y2;
}

} // namespace

void run_free_fall(const std::string& handoff_path, processing::data_export* exporter) {
    lab_setup setup;
    setup.body_mass = BALL_MASS;
    setup.measured_caption_index = 0;
    setup.body_kind = body::plain;
    setup.motion_kind = motion::free_fall;
    processing::work_records work;
    work.handoff_path = handoff_path;
    work.exporter = exporter;

    clear_work_screen();
    constexpr kit::box_colours title_colours = kit::palette::title;
    constexpr kit::box_colours text_colours = kit::palette::info;
    // Each box hands its bottom edge to the next, which starts 20 pixels lower, so a taller box
    // pushes the later ones down.
    int y = centred_box(kit::make_row(" СВОБОДНОЕ ПАДЕНИЕ ТЕЛА "_cp), 30, 7, title_colours);
    y = centred_box(kit::make_row("Объект для эксперимента - шар"_cp), y + 20, 7, text_colours);
    char text[100];
    // The mass of 0.01 kg prints as 0.0100, here and in the object header below.
    std::snprintf(text, sizeof text, "масса тела m = %6.4f кг"_cp.c_str(), setup.body_mass);
    centred_box(kit::make_row(text), y + 20, 7, text_colours);

    wait_at_bottom(work.prompt_window);

    clear_work_screen();
    std::snprintf(text, sizeof text, " Объект - шар  ( m=%6.4f кг)"_cp.c_str(), setup.body_mass);
    show_object_header(work, kit::make_row(text, "", "          шар    m           "_cp), 10, 3);

    // bench must be declared before the stop action, which holds it by reference: locals are
    // destroyed in reverse order, so the action goes first.
    processing::workbench bench(free_fall_description(), setup, work);
    // A script that ends inside the workbench still leaves its results in the report.
    const kit::scoped_stop_action report_on_stop([&bench] { bench.report_pending_results(); });
    bench.run_workbench();
}

} // namespace lab
