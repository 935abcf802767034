/*
 * Plays a run whose frames the apparatus has worked out in advance, and records the points that
 * some of them take. The fixed picture, the graph and the markers go on both pages, because the
 * frames alternate between them; only the moving part differs. Each point gets its noise, its
 * pixel and its marker in one step after its frame has been shown. The function blocks during the
 * prompt and the pauses, and leaves page 0 both drawn on and displayed.
 */
#include "experiment/stepped_run.h"

#include <algorithm>
#include <vector>

#include "experiment/motion_model.h"
#include "experiment/prompt_colours.h"
#include "kit/kit.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "platform/session/random.h"

namespace lab {

run_result run_stepped_experiment(const apparatus& app, const lab_setup& setup,
                                  const kit::window_record& workbench_bar,
                                  const kit::window_record& results_title,
                                  kit::window_record& prompt_window,
                                  plotter::graph_frame_state& frame) {
    run_result result;
    experiment& r = result.measured;
    animation_area& a = result.animation;
    a.anim_left = 320;
    a.anim_right = 600;
    a.anim_top = static_cast<std::int16_t>(workbench_bar.y2 + 30);
    a.anim_bottom = static_cast<std::int16_t>(a.anim_top + 195);

    // Page 1 gets the band of page 0 with the header, the menu bar and the results title.
    plat::set_drawing_page(0);
    {
        const plat::saved_image band = plat::save_image(0, 0, 639, results_title.y2);
        plat::set_drawing_page(1);
        plat::set_colour(7);
        // Wiping the whole page first removes whatever an earlier screen left below the band.
        plat::bar(0, 0, 640, 350);
        plat::put_image(0, 0, band);
    }
    const motion_model m = app.model(setup);
    r.path_length = m.path_length;
    scene s;
    s.path_length = m.path_length;
    s.x0 = a.anim_left + 20;
    s.x1 = a.anim_right - 20;
    s.y0 = a.anim_top + 14;
    s.y1 = a.anim_bottom - 14;
    // Path length and pixel area must be in the scene by now, as lay-out functions derive scales
    // from them.
    app.lay_out(s, setup, m);
    const std::vector<stepped_frame> frames = app.stepped->frames(setup);
    for (int page : {0, 1}) {
        plat::set_drawing_page(page);
        plat::set_colour(15);
        plat::bar(a.anim_left, a.anim_top, a.anim_right, a.anim_bottom);
        app.draw_apparatus(s);
        // The starting state, with nothing shown yet, is what stands behind the prompt.
        if (!frames.empty()) app.stepped->draw_frame(s, setup, {.shown = 0});
    }
    result.graph = prepare_measured_graph(frame, results_title, *app.stepped->captions,
                                          m.total_time, m.path_length, m.coordinate_min);
    // Preparing the graph ends with page 1 selected, while the prompt belongs on page 0.
    plat::set_drawing_page(0);

    prompt_window.y1 = static_cast<std::int16_t>(a.anim_bottom + 10);
    prompt_window.centre_x = 1;
    prompt_window.area_left = static_cast<std::int16_t>(s.x0);
    prompt_window.area_right = static_cast<std::int16_t>(s.x1);
    const kit::marked_text press = kit::make_row("Нажмите любую клавишу..."_cp);
    kit::message_box({&press, 1}, 1, kit::box_mode::wait, PROMPT_COLOURS, prompt_window);

    const plotter::plot_variables& plot = result.graph.plot;
    int page = 1; // the page drawn on, shown once the frame is whole
    for (const stepped_frame& f : frames) {
        plat::set_drawing_page(page);
        app.stepped->draw_frame(s, setup, f);
        plat::set_displayed_page(page);
        kit::wait_ms(f.pause_ms);
        // Once the arrays are full, further frames still play but leave no point.
        if (f.point_taken && r.point_count < POINT_CAPACITY) {
            const int i = r.point_count++;
            r.measured_time[i] = f.abscissa;
            // Only the coordinate is noisy; the abscissa stays exact. A coordinate of 0.5 with a
            // random value of 200 is recorded as 0.51. One random number is drawn per recorded
            // point.
            r.measured_position[i] = measured_coordinate(f.coordinate, plat::next_random());
            kit::world_to_screen(r.measured_time[i], r.measured_position[i], plot.world_x_max,
                                 plot.world_x_min, plot.world_y_max, plot.world_y_min, plot.plot_x0,
                                 plot.plot_x1, plot.plot_y0, plot.plot_y1, r.point_screen_x[i],
                                 r.point_screen_y[i]);
            // A marker on one page only would blink as the pages alternate.
            for (int p : {0, 1}) {
                plat::set_drawing_page(p);
                kit::draw_marker(r.point_screen_x[i], r.point_screen_y[i], MEASURED_MARKER_SIZE,
                                 MEASURED_MARKER_SHAPE, MEASURED_MARKER_COLOUR);
            }
        }
        page = 1 - page;
    }
    kit::wait_ms(FINAL_PAUSE_MS);
    // Page 0, the one the workbench goes on drawing on, shows the last frame.
    if (!frames.empty()) {
        // Frames start on page 1, so an odd number of them ends there: after three frames, page 0
        // still holds the second.
        plat::set_drawing_page(0);
        app.stepped->draw_frame(s, setup, frames.back());
    }
    plat::set_drawing_page(0);
    plat::set_displayed_page(0);
    return result;
}

} // namespace lab
