/*
 * Plays one experiment as a two-page animation and measures points along the way. The model gives
 * the path and the time, lay_out fits them to the scene, and both pages start with the same still
 * picture and body. After a key press each frame displays the page finished before and draws the
 * next position on the other, first restoring that page's own saved background. At regular frames
 * the coordinate is measured with noise, stored and marked on the graph. A stepped apparatus is
 * handed to run_stepped_experiment instead.
 */
#include "experiment/experiment_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <string>
#include <string_view>

#include "experiment/motion_model.h"
#include "experiment/physical_constants.h"
#include "experiment/prompt_colours.h"
#include "experiment/stepped_run.h"
#include "kit/kit.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "platform/session/program.h"
#include "platform/session/random.h"

namespace lab {

namespace {

constexpr int LAMP_OFF = 7;
constexpr int LAMP_ON = 14;
constexpr int SPEEDUP_NOTE_COLOUR = 4;

// An image of the screen, or the end of the program when there is no memory for it.
plat::saved_image save_or_stop(int x1, int y1, int x2, int y2) {
    try {
        return plat::save_image(x1, y1, x2, y2);
    } catch (const std::bad_alloc&) {
        kit::stop_program(std::string(plat::program_name()) +
                          ": not enough memory for the images of the experiment");
    }
}

// "раз" or "раза" after the number n, as Russian counts times.
std::string_view times_word(int n) {
    // 2, 3, 4 and 22 take the first form, 1, 5 and 21 the second. The teen test excepts 12 to 14;
    // 11 needs no exception, as it ends in 1.
    const int last = n % 10;
    const bool teen = n % 100 >= 12 && n % 100 <= 14;
    return last >= 2 && last <= 4 && !teen ? "раза"_cp.view() : "раз"_cp.view();
}

// A motion too slow to watch plays faster; the student is told by how much, in the top left
// corner of the animation area, where the plane's picture never reaches.
void draw_speedup_note(const animation_area& a, int speedup) {
    const std::string note = std::string("Ускорено в "_cp.view()) + std::to_string(speedup) + " " +
                             std::string(times_word(speedup));
    plat::set_colour(SPEEDUP_NOTE_COLOUR);
    plat::move_to(a.anim_left + 4, a.anim_top + 2);
    kit::draw_plain_text(note);
}

void draw_lamp(int cx, int cy, int colour) {
    plat::set_colour(colour);
    plat::fill_ellipse(cx - 10, cy - 8, cx + 10, cy + 8);
}

} // namespace

run_result run_experiment(const apparatus& app, const lab_setup& setup,
                          const kit::window_record& workbench_bar,
                          const kit::window_record& results_title,
                          kit::window_record& prompt_window, plotter::graph_frame_state& frame,
                          std::int16_t count) {
    if (app.stepped)
        return run_stepped_experiment(app, setup, workbench_bar, results_title, prompt_window,
                                      frame);
    run_result result;
    experiment& r = result.measured;
    std::array<float, POINT_CAPACITY>& times = r.measured_time;
    std::array<float, POINT_CAPACITY>& positions = r.measured_position;
    animation_area& a = result.animation;
    // One point would leave a single frame and no interval between measurements; more than
    // POINT_CAPACITY would overrun the arrays.
    count = std::clamp<std::int16_t>(count, 2, POINT_CAPACITY);
    r.point_count = count;

    a.anim_left = 320;
    a.anim_right = 600;
    a.anim_top = static_cast<std::int16_t>(workbench_bar.y2 + 30);
    a.anim_bottom = static_cast<std::int16_t>(a.anim_top + 195);

    // Page 1 gets the band of page 0 with the header, the menu bar and the results title.
    plat::set_drawing_page(0);
    {
        plat::saved_image band = save_or_stop(0, 0, 639, results_title.y2);
        plat::set_drawing_page(1);
        plat::set_colour(7);
        plat::bar(0, 0, 640, 350);
        plat::put_image(0, 0, band);
    }
    for (int page : {0, 1}) {
        plat::set_drawing_page(page);
        plat::set_colour(15);
        plat::bar(a.anim_left, a.anim_top, a.anim_right, a.anim_bottom);
    }

    const motion_model m = app.model(setup);
    r.path_length = m.path_length;
    const float total = m.total_time;
    scene s;
    s.path_length = m.path_length;
    s.alpha = setup.plane_angle_deg * DEGREE;
    s.x0 = a.anim_left + 20;
    s.x1 = a.anim_right - 20;
    s.y0 = a.anim_top + 14;
    s.y1 = a.anim_bottom - 14;
    app.lay_out(s, setup, m);
    // Both ends are measured: 3 points make 2 * FRAMES_PER_POINT + 1 frames, with measurements at
    // k = 0, FRAMES_PER_POINT and 2 * FRAMES_PER_POINT.
    const int frames = (count - 1) * FRAMES_PER_POINT + 1;
    const animation_pace pace = pace_of(total, frames);
    for (int page : {0, 1}) {
        plat::set_drawing_page(page);
        app.draw_apparatus(s);
        if (pace.speedup > 1) draw_speedup_note(a, pace.speedup);
    }

    // Each page keeps the background under the body it shows, to erase it two frames later.
    plat::set_drawing_page(0);
    body_image current = app.place_body(s, app.coordinate(setup, m, 0));
    std::array<plat::saved_image, 2> under;
    std::array<plat::point, 2> under_at{};
    for (int page : {0, 1}) {
        // Both images are taken from page 0, whose apparatus matches page 1, and before the body
        // is drawn on either; otherwise the body would be part of its own background.
        under[page] =
            save_or_stop(current.box.left, current.box.top, current.box.right, current.box.bottom);
        under_at[page] = {current.box.left, current.box.top};
    }
    for (int page : {0, 1}) {
        plat::set_drawing_page(page);
        app.draw_body(s, current);
    }

    result.graph = prepare_measured_graph(frame, results_title, setup.measured_caption_index, total,
                                          r.path_length, m.coordinate_min);
    plat::set_drawing_page(0);

    kit::window_record& prompt = prompt_window;
    prompt.y1 = static_cast<std::int16_t>(a.anim_bottom + 10);
    prompt.centre_x = 1;
    prompt.area_left = static_cast<std::int16_t>(s.x0);
    prompt.area_right = static_cast<std::int16_t>(s.x1);
    const kit::marked_text press = kit::make_row("Нажмите любую клавишу..."_cp);
    kit::message_box({&press, 1}, 1, kit::box_mode::wait, PROMPT_COLOURS, prompt);

    const int lamp_x = s.x0 + (s.x1 - s.x0) / 2;
    const int lamp_y = a.anim_top - 15;
    const plotter::plot_variables& plot = result.graph.plot;
    // Page 1 already holds the body at its start, so it is displayed first while frame 0 is drawn
    // on page 0.
    int anim_page = 1; // the page drawn on
    // Lets the lamp be lit and put out on both pages: after a measurement at frame k the other
    // page draws it lit at k + 1, when the age is 0, and this page draws it off at k + 2, when the
    // age is 1.
    int lamp_age = 5;  // frames since the last measurement
    int point = -1;
    for (int k = 0; k < frames; ++k) {
        plat::set_displayed_page(anim_page);
        anim_page = 1 - anim_page;
        const int page = anim_page;
        plat::set_drawing_page(page);
        draw_lamp(lamp_x, lamp_y, lamp_age >= 1 ? LAMP_OFF : LAMP_ON);
        ++lamp_age;
        const float t = frame_time(k, frames, total);
        const float c = app.coordinate(setup, m, t);

        // The order matters: erase the old body, save the new background, then draw. Saving
        // earlier would store the old body where the two boxes overlap and leave a trail.
        plat::put_image(under_at[page].x, under_at[page].y, under[page]);
        current = app.place_body(s, c);
        under[page] =
            save_or_stop(current.box.left, current.box.top, current.box.right, current.box.bottom);
        under_at[page] = {current.box.left, current.box.top};
        app.draw_body(s, current);
        kit::wait_ms(pace.frame_pause_ms);

        if (k % FRAMES_PER_POINT != 0) continue;
        ++point;
        // The time is stored as it is; the noise goes into the position alone.
        times[point] = t;
        positions[point] = measured_coordinate(c, plat::next_random());
        kit::world_to_screen(times[point], positions[point], plot.world_x_max, plot.world_x_min,
                             plot.world_y_max, plot.world_y_min, plot.plot_x0, plot.plot_x1,
                             plot.plot_y0, plot.plot_y1, r.point_screen_x[point],
                             r.point_screen_y[point]);
        const std::int16_t px = r.point_screen_x[point];
        const std::int16_t py = r.point_screen_y[point];
        kit::draw_marker(px, py, MEASURED_MARKER_SIZE, MEASURED_MARKER_SHAPE,
                         MEASURED_MARKER_COLOUR);
        draw_lamp(lamp_x, lamp_y, LAMP_ON);
        lamp_age = 0;
        // The mark is needed on both pages, or it would flicker as they alternate.
        plat::set_drawing_page(1 - page);
        kit::draw_marker(px, py, MEASURED_MARKER_SIZE, MEASURED_MARKER_SHAPE,
                         MEASURED_MARKER_COLOUR);
        plat::set_drawing_page(page);
    }

    plat::set_displayed_page(anim_page);
    kit::wait_ms(FINAL_PAUSE_MS);
    // The drawing page is still the one now displayed, because the loop switched back to it after
    // the last mark, so the lamp goes out where it is seen.
    draw_lamp(lamp_x, lamp_y, LAMP_OFF);
    plat::set_drawing_page(0);
    // Page 0 can be one frame behind: when the last frame number is odd, the final body was drawn
    // on page 1. Page 0 is brought to the same position before it is displayed.
    plat::put_image(under_at[0].x, under_at[0].y, under[0]);
    app.draw_body(s, current);
    draw_lamp(lamp_x, lamp_y, LAMP_OFF);
    plat::set_displayed_page(0);
    return result;
}

} // namespace lab
