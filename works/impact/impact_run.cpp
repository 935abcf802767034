/*
 * Plays the collision as a two-page animation and returns the noisy measurements taken on the way.
 * The measurements are computed before anything is drawn; then both pages get the same background,
 * and the run starts after a key. In the loop the finished page is shown while the other is drawn:
 * the old balls are erased with that page's saved image, the new background is saved and the balls
 * are drawn. Images and boxes are therefore kept per page, and anything meant to last, such as a
 * marker, must be drawn on both.
 */
#include "works/impact/impact_run.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "experiment/prompt_colours.h"
#include "kit/kit.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "platform/session/random.h"
#include "works/impact/impact_picture.h"

namespace lab {

namespace {

constexpr int AREA_FILL = 15;
constexpr int LAMP_ON = 14;
constexpr int LAMP_OFF = 7;
constexpr int FINAL_PAUSE = 300; // ms

void draw_lamp(int cx, int cy, int colour) {
    plat::set_colour(colour);
    plat::fill_ellipse(cx - 10, cy - 8, cx + 10, cy + 8);
}

// The rectangle both balls of a frame lie in: what a page keeps to erase them two frames later.
ball_box both(const ball_boxes& b) {
    return {std::min(b.ball1.left, b.ball2.left), std::min(b.ball1.top, b.ball2.top),
            std::max(b.ball1.right, b.ball2.right), std::max(b.ball1.bottom, b.ball2.bottom)};
}

plat::saved_image save_or_stop(const ball_box& r) {
    try {
        return plat::save_image(r.left, r.top, r.right, r.bottom);
    } catch (const std::bad_alloc&) {
        // There is no image to return on this path, so stop_program must not come back.
        kit::stop_program("impact: not enough memory for the images of the experiment");
    }
}

void draw_markers(const plotter::plot_variables& graph, std::span<const measured_body, 2> bodies,
                  const impact_point& p) {
    mark_body(graph, bodies[0], p.t, p.x.x1);
    mark_body(graph, bodies[1], p.t, p.x.x2);
}

} // namespace

impact_points run_impact(const impact_model& m, const impact_area& area,
                         const plotter::plot_variables& graph, kit::window_record& prompt,
                         std::span<const measured_body, 2> bodies) {
    const groove_scene scene = make_groove_scene(area.left, area.top, area.right, area.bottom);
    ball_boxes balls = place_balls(scene, m, 0);
    // The eight instants are drawn (ball 1's noise first, as each is taken) before the run, so
    // that the legend can keep clear of where their markers will stand.
    impact_points points{};
    std::array<std::array<float, 2>, 2 * IMPACT_POINTS> measured_places{};
    for (int i = 0; i < IMPACT_POINTS; ++i) {
        // Two separate statements fix the order of the draws; as arguments of one call they could
        // be evaluated in either order and swap the balls' noise.
        const int r1 = plat::next_random();
        const int r2 = plat::next_random();
        const impact_point p = measured_point(m, i, r1, r2);
        points[std::size_t(i)] = p;
        // The balls alternate: instant i fills places 2i and 2i + 1, so instant 3 takes 6 and 7.
        measured_places[std::size_t(2 * i)] = {p.t, p.x.x1};
        measured_places[std::size_t(2 * i + 1)] = {p.t, p.x.x2};
    }
    std::array<plat::saved_image, 2> under;
    std::array<ball_box, 2> under_box{};
    for (int page : {0, 1}) {
        plat::set_drawing_page(page);
        plat::set_colour(AREA_FILL);
        plat::bar(area.left, area.top, area.right, area.bottom);
        draw_groove(scene);
        draw_body_legend(graph, bodies, measured_places);
        under_box[page] = both(balls);
        // Saved after the groove and legend but before the balls, so that putting it back leaves a
        // clean background.
        under[page] = save_or_stop(under_box[page]);
        draw_balls(scene, m, 0);
    }
    plat::set_drawing_page(0);
    prompt.y1 = static_cast<std::int16_t>(area.bottom + 10);
    prompt.centre_x = 1;
    prompt.area_left = static_cast<std::int16_t>(scene.x0);
    prompt.area_right = static_cast<std::int16_t>(scene.x1);
    const kit::marked_text press = kit::make_row("Нажмите любую клавишу..."_cp);
    kit::message_box({&press, 1}, 1, kit::box_mode::wait, PROMPT_COLOURS, prompt);

    const int lamp_x = scene.x0 + (scene.x1 - scene.x0) / 2;
    const int lamp_y = area.top - 15;
    // In milliseconds: a run of 1.2 s gives 240 ms a frame.
    const int frame_pause = static_cast<int>(200 * m.total_time);
    int anim_page = 1;
    // Counts frames since the last measurement; any start value of 1 or more leaves the lamp off
    // until the first one.
    int lamp_age = 5;
    int point = -1;
    for (int k = 0; k < IMPACT_FRAMES; ++k) {
        // Shows the page finished in the previous pass; in the first pass that is page 1, prepared
        // above with the balls at rest.
        plat::set_displayed_page(anim_page);
        anim_page = 1 - anim_page;
        const int page = anim_page;
        plat::set_drawing_page(page);
        // After a measurement the age is 0, so the next page is drawn lit as well and the lamp
        // stays on for two shown frames.
        draw_lamp(lamp_x, lamp_y, lamp_age >= 1 ? LAMP_OFF : LAMP_ON);
        ++lamp_age;
        // Dividing by the number of frames less one makes the last frame fall exactly on
        // total_time.
        const float t = float(k) / float(IMPACT_FRAMES - 1) * m.total_time;
        // The old balls must go before the new area is saved, or they would be stored as
        // background where the two boxes overlap.
        plat::put_image(under_box[page].left, under_box[page].top, under[page]);
        balls = place_balls(scene, m, t);
        under_box[page] = both(balls);
        under[page] = save_or_stop(under_box[page]);
        draw_balls(scene, m, t);
        kit::wait_ms(frame_pause);

        // With eight instants there are 36 frames, and k = 0, 5, ... 35 gives points 0 to 7, just
        // filling the array.
        if (k % IMPACT_FRAMES_PER_POINT != 0) continue;
        ++point;
        draw_markers(graph, bodies, points[std::size_t(point)]);
        draw_lamp(lamp_x, lamp_y, LAMP_ON);
        lamp_age = 0;
        // The other page is the one on display, so the marker appears at once and does not flicker
        // when the pages swap.
        plat::set_drawing_page(1 - page);
        draw_markers(graph, bodies, points[std::size_t(point)]);
        plat::set_drawing_page(page);
    }

    // The loop shows a page only in the pass after it was drawn, so the last frame is still hidden
    // here.
    plat::set_displayed_page(anim_page);
    kit::wait_ms(FINAL_PAUSE);
    draw_lamp(lamp_x, lamp_y, LAMP_OFF);
    plat::set_drawing_page(0);
    // Page 0 still holds the balls of the last frame but one; they are replaced by the final
    // position before the page is shown.
    plat::put_image(under_box[0].left, under_box[0].top, under[0]);
    draw_balls(scene, m, m.total_time);
    draw_lamp(lamp_x, lamp_y, LAMP_OFF);
    plat::set_displayed_page(0);
    return points;
}

} // namespace lab
