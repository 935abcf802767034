/*
 * Plays the motion of a body as an animation on two display pages and takes measured points from
 * it, plotting them on a graph as they come. The motion model gives the coordinate for a time, the
 * scene turns it into pixels, and the frame loop draws on the hidden page while the other is
 * shown. Layout and plot ranges pass through the program-wide records, so the steps of
 * run_experiment depend on their order: animation edges, path length, scene, graph, then frames.
 * The times and positions go to the caller's arrays.
 */
#include "lab/experiment_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

#include "kit/kit.h"
#include "lab/motion_model.h"
#include "lab/records.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "platform/session/random.h"
#include "processing/graph_frame.h"

namespace lab {

namespace {

constexpr int BODY_COLOUR = 12;
constexpr int MARKER_COLOUR = 6;
// The same colour that page 1 is cleared with, so a lamp that is off merges into that ground.
constexpr int LAMP_OFF = 7;
constexpr int LAMP_ON = 14;

// An image of the screen, or the end of the program when there is no memory for it.
plat::saved_image save_or_stop(int x1, int y1, int x2, int y2) {
    try {
        return plat::save_image(x1, y1, x2, y2);
    } catch (const std::bad_alloc&) {
        // This call must not return: the function has no image to give back on this path.
        kit::stop_program("ramp: not enough memory for the images of the experiment");
    }
}

struct rect {
    int left, top, right, bottom;
};

// The picture of one run: its world window, the inner drawing rectangle and the body's size.
struct scene {
    int motion_kind = 0;
    float path_length = 0;
    // In radians, while the records hold degrees.
    double alpha = 0;
    float x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    int rx = 0, ry = 0;                 // ball or cylinder
    // (nx, ny) is the block's thickness square to the plane and (ax, ay) its length up along the
    // plane, in pixels and without sign; place_body applies the directions.
    int nx = 0, ny = 0, ax = 0, ay = 0; // block corner offsets

    // World x_min falls on x0 and y_min on y1, the lower edge, since screen y grows downwards.
    void map(float x, float y, std::int16_t& px, std::int16_t& py) const {
        kit::world_to_screen(x, y, x_max, x_min, y_max, y_min, static_cast<std::int16_t>(x0),
                             static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y0),
                             static_cast<std::int16_t>(y1), px, py);
    }
};

// The body after travelling c (the height for the free fall): its sprite box and, for the
// block, its polygon.
struct body {
    rect box{};
    std::array<plat::point, 4> corners{};
};

// The plane rises to the right from its foot at world (0, 0), so a body that has travelled c
// stands path_length - c up the slope.
body place_body(const scene& s, float c) {
    body b;
    std::int16_t px = 0, py = 0;
    const float sa = static_cast<float>(std::sin(s.alpha));
    const float ca = static_cast<float>(std::cos(s.alpha));
    if (s.motion_kind == 0) {
        s.map(0, c, px, py);
    } else if (s.motion_kind == 1) {
        const float along = s.path_length - c;
        // The centre lies one radius off the plane along its normal (-sin, cos). At 30 degrees and
        // 1 m up the slope the plane point is (0.866, 0.5), and the centre is 0.5 radius to the
        // left of it and 0.866 radius above.
        s.map(along * ca - BALL_RADIUS * sa, along * sa + BALL_RADIUS * ca, px, py);
    } else {
        const float along = s.path_length - c;
        s.map(along * ca, along * sa, px, py);
        // The corners go round the outline from the downhill corner on the plane. With that corner
        // at (100, 100), n = (3, 5) and a = (10, 6) they are (100, 100), (97, 95), (107, 89),
        // (110, 94), and the box spans 97..110 by 89..100.
        b.corners = {plat::point{px, py}, plat::point{px - s.nx, py - s.ny},
                     plat::point{px + s.ax - s.nx, py - s.ay - s.ny},
                     plat::point{px + s.ax, py - s.ay}};
        b.box = {px - s.nx, py - s.ay - s.ny, px + s.ax, py};
        return b;
    }
    b.box = {px - s.rx, py - s.ry, px + s.rx, py + s.ry};
    return b;
}

// What is drawn has to stay inside b.box, because the frame loop saves and restores just that
// rectangle.
void draw_body(const scene& s, const body& b) {
    plat::set_colour(BODY_COLOUR);
    if (s.motion_kind == 2)
        plat::fill_polygon(b.corners);
    else
        plat::fill_ellipse(b.box.left, b.box.top, b.box.right, b.box.bottom);
}

// Reads the animation edges from the records, so they must be set before the call.
scene make_scene(const lab_records& r, const motion_model& m) {
    scene s;
    s.motion_kind = r.motion_kind;
    s.path_length = m.path_length;
    s.alpha = r.plane_angle_deg * DEGREE;
    s.x0 = r.anim_left + 20;
    s.x1 = r.anim_right - 20;
    s.y0 = r.anim_top + 14;
    s.y1 = r.anim_bottom - 14;
    if (r.motion_kind == 0) {
        // The fall runs down the middle, as place_body puts the body at x = 0; the range is
        // symmetric for that.
        s.x_min = -0.3f;
        s.x_max = 0.3f;
        s.y_min = 0;
        s.y_max = m.path_length;
        // Over a width of 240 pixels this gives 240 * 0.02 * 1.667 = 8, and ry is then 5.6 cut to
        // 5.
        s.rx = static_cast<int>((s.x1 - s.x0) * 0.02f * 1.6666666f + 0.5f);
        s.ry = static_cast<int>(s.rx * 0.7f);
        return s;
    }
    // Room for the base and for the height at the steepest angle allowed, whichever is larger,
    // both with a tenth to spare; 0.011 also turns cm into m. The base gives 0.77 m; a path of 1 m
    // gives 0.766 * 1.1 = 0.84 m and wins, one of 0.9 m gives 0.76 m and does not.
    const float extent = std::max(plane_base_cm * 0.011f,
                                  static_cast<float>(std::sin(plane_angle_limit_deg * DEGREE)) *
                                      m.path_length * 1.1f);
    s.x_min = s.y_min = 0;
    s.x_max = s.y_max = extent;
    // Both axes span the same extent, but the drawing rectangle is not square, so sizes are scaled
    // apart in x and y and a ball becomes an ellipse.
    const float kx = (s.x1 - s.x0) / extent;
    const float ky = (s.y1 - s.y0) / extent;
    const float sa = static_cast<float>(std::sin(s.alpha));
    const float ca = static_cast<float>(std::cos(s.alpha));
    if (r.motion_kind == 1) {
        s.rx = static_cast<int>(kx * BALL_RADIUS + 0.5f);
        s.ry = static_cast<int>(ky * BALL_RADIUS + 0.5f);
    } else {
        s.nx = static_cast<int>(sa * kx * BLOCK_HALF_SIZE + 0.5f);
        s.ny = static_cast<int>(ca * ky * BLOCK_HALF_SIZE + 0.5f);
        s.ax = static_cast<int>(ca * kx * BLOCK_HALF_SIZE * 2 + 0.5f);
        s.ay = static_cast<int>(sa * ky * BLOCK_HALF_SIZE * 2 + 0.5f);
    }
    return s;
}

void draw_static_picture(const scene& s) {
    plat::set_colour(0);
    if (s.motion_kind == 0) {
        plat::line(s.x0, s.y0, s.x1, s.y0);
        // The floor lies ry + 1 below the lowest centre, so the body ends up resting on it instead
        // of overlapping it.
        plat::line(s.x1, s.y1 + s.ry + 1, s.x0, s.y1 + s.ry + 1);
        return;
    }
    const float base = plane_base_cm * 0.011f;
    // The slope drawn agrees with the body's path when path_length * cos(alpha) equals the base of
    // 0.7 m; the extra tenth on both sides carries the line past the starting point.
    const float height = s.path_length * 1.1f * static_cast<float>(std::sin(s.alpha));
    std::int16_t px = 0, foot_y = 0, top_y = 0;
    s.map(base, 0, px, foot_y);
    s.map(base, height, px, top_y);
    plat::line(s.x0, s.y1, px, s.y1);
    plat::line(px, s.y1, px, top_y);
    plat::line(px, top_y, s.x0, s.y1);
}

void draw_lamp(int cx, int cy, int colour) {
    plat::set_colour(colour);
    plat::fill_ellipse(cx - 10, cy - 8, cx + 10, cy + 8);
}

} // namespace

// Lays out two stacked panels under the results title and draws the empty measured graph in the
// upper one, on both pages. It takes the vertical range from r.path_length, which has to be stored
// beforehand, and leaves the drawing page at 1.
void prepare_measured_graph(float total_time) {
    lab_records& r = records();
    r.display_options = {1, 1, 1, 1};
    const kit::window_record& title = r.results_title;
    // Half of the height left under the title for each panel: a title top of 100 gives (350 - 100
    // - 50) / 2 - 10 = 90.
    const int h = (350 - title.y1 - 50) / 2 - 10;
    r.experiment_panel.left = title.x1;
    r.experiment_panel.right = title.x2;
    r.experiment_panel.top = static_cast<std::int16_t>(title.y2 + 4);
    r.experiment_panel.bottom = static_cast<std::int16_t>(r.experiment_panel.top + h);
    r.second_panel.left = title.x1;
    r.second_panel.right = title.x2;
    r.second_panel.top = static_cast<std::int16_t>(r.experiment_panel.bottom + 6);
    r.second_panel.bottom = static_cast<std::int16_t>(r.second_panel.top + h);

    r.plot.world_x_min = 0;
    // A tenth of headroom keeps the last point off the edge of the graph.
    r.plot.world_x_max = 1.1f * total_time;
    r.plot.world_y_min = 0;
    r.plot.world_y_max = 1.1f * r.path_length;

    const panel_frame& p = r.experiment_panel;
    for (int page : {0, 1}) {
        plat::set_drawing_page(page);
        plat::set_colour(15);
        plat::bar(p.left, p.top, p.right, p.bottom);
        plat::set_colour(9);
        // Two nested outlines just outside the panel make a thick border without taking any of its
        // inside.
        plat::rectangle(p.left - 1, p.top - 1, p.right + 1, p.bottom + 1);
        plat::rectangle(p.left - 2, p.top - 2, p.right + 2, p.bottom + 2);
    }

    r.plot.plot_x0 = r.plot.axis_x = 70;
    const graph_caption_record& captions = measured_captions()[r.measured_caption_index];
    // The layout pass goes first, so that the plot area is settled before either page is drawn.
    processing::draw_graph_frame(p.left, p.top, p.right, p.bottom, captions, r.display_options[0],
                                 r.display_options[1], 0, 9, 15, processing::FRAME_LAYOUT, 1);
    for (int page : {0, 1}) {
        plat::set_drawing_page(page);
        processing::draw_graph_frame(p.left, p.top, p.right, p.bottom, captions,
                                     r.display_options[0], r.display_options[1], 0, 9, 15,
                                     processing::FRAME_DRAW, 1);
    }
    // Copied after the layout, so the copy has the finished data area and axes as well as the
    // ranges.
    r.measured_plot = r.plot;
}

// Both arrays need room for the clamped count, which is at least two entries even when less is
// asked for.
void run_experiment(float* positions, float* times, std::int16_t count) {
    lab_records& r = records();
    // The upper limit is the size of the screen coordinate arrays in the records; a count of 1
    // becomes 2 and one of 20 becomes 8.
    count = std::clamp<std::int16_t>(count, 2, POINT_CAPACITY);

    r.marker_size = 2;
    r.anim_left = 320;
    r.anim_right = 600;
    // The 30 pixels leave room for the lamp, which reaches from 23 to 7 pixels above the
    // animation.
    r.anim_top = static_cast<std::int16_t>(r.workbench_bar.y2 + 30);
    r.anim_bottom = static_cast<std::int16_t>(r.anim_top + 195);

    // Page 1 gets the band of page 0 with the header, the menu bar and the results title.
    plat::set_drawing_page(0);
    {
        // The inner block ends the life of this image before the images under the body are taken.
        plat::saved_image band = save_or_stop(0, 0, 639, r.results_title.y2);
        plat::set_drawing_page(1);
        plat::set_colour(7);
        plat::bar(0, 0, 640, 350);
        plat::put_image(0, 0, band);
    }
    for (int page : {0, 1}) {
        plat::set_drawing_page(page);
        plat::set_colour(15);
        plat::bar(r.anim_left, r.anim_top, r.anim_right, r.anim_bottom);
    }

    const motion_model m = make_motion_model(r);
    // Stored now because prepare_measured_graph scales its vertical axis by it.
    r.path_length = m.path_length;
    const float total = m.total_time;
    const scene s = make_scene(r, m);
    for (int page : {0, 1}) {
        plat::set_drawing_page(page);
        draw_static_picture(s);
    }

    // Each page keeps the background under the body it shows, to erase it two frames later.
    plat::set_drawing_page(0);
    body current = place_body(s, coordinate_at(m, r.motion_kind, 0));
    std::array<plat::saved_image, 2> under;
    std::array<plat::point, 2> under_at{};
    for (int page : {0, 1}) {
        // Both backgrounds can come from page 0, since the two pages hold the same picture here.
        // They have to be taken before the body is drawn, or erasing would bring it back.
        under[page] =
            save_or_stop(current.box.left, current.box.top, current.box.right, current.box.bottom);
        under_at[page] = {current.box.left, current.box.top};
    }
    for (int page : {0, 1}) {
        plat::set_drawing_page(page);
        draw_body(s, current);
    }

    prepare_measured_graph(total);
    plat::set_drawing_page(0);

    kit::window_record& prompt = r.prompt_window;
    prompt.y1 = static_cast<std::int16_t>(r.anim_bottom + 10);
    prompt.centre_x = 1;
    prompt.area_left = static_cast<std::int16_t>(s.x0);
    prompt.area_right = static_cast<std::int16_t>(s.x1);
    const kit::marked_text press = kit::make_row("Нажмите любую клавишу..."_cp);
    kit::message_box({&press, 1}, 1, kit::box_mode::wait, PROMPT_COLOURS, prompt);

    const int lamp_x = s.x0 + (s.x1 - s.x0) / 2;
    const int lamp_y = r.anim_top - 15;
    // The extra frame is frame 0, so the last point falls on the last frame: 3 points at, say, 10
    // frames a point need 21 frames, with points at 0, 10 and 20.
    const int frames = (count - 1) * FRAMES_PER_POINT + 1;
    const lab::plot_variables& plot = r.plot;
    // The loop shows this page first and flips it, so frame 0 is drawn on page 0 while page 1 is
    // shown.
    r.anim_page = 1;
    int lamp_age = 5; // frames since the last measurement
    int point = -1;
    for (int k = 0; k < frames; ++k) {
        plat::set_displayed_page(r.anim_page);
        r.anim_page = static_cast<std::int16_t>(1 - r.anim_page);
        const int page = r.anim_page;
        plat::set_drawing_page(page);
        // A measurement lights the lamp on its own page and sets the age to 0; the next frame
        // still finds 0 and lights the other page, and the frame after that finds 1 and turns it
        // off unless a new point falls in between.
        draw_lamp(lamp_x, lamp_y, lamp_age >= 1 ? LAMP_OFF : LAMP_ON);
        ++lamp_age;
        const float t = frame_time(k, frames, total);
        const float c = coordinate_at(m, r.motion_kind, t);

        // Erase, save, draw, in that order: saving before the old body is gone would store it as
        // background. The image and its position belong to this page, whose body is two frames
        // old, except at the start.
        plat::put_image(under_at[page].x, under_at[page].y, under[page]);
        current = place_body(s, c);
        under[page] =
            save_or_stop(current.box.left, current.box.top, current.box.right, current.box.bottom);
        under_at[page] = {current.box.left, current.box.top};
        draw_body(s, current);
        // The pause grows with the length of the motion: a run of 0.5 s waits 100 ms a frame.
        kit::wait_ms(static_cast<std::int32_t>(200 * total));

        if (k % FRAMES_PER_POINT != 0) continue;
        ++point;
        times[point] = t;
        // The time is stored as it is, while the coordinate passes through measured_coordinate
        // with a fresh random number, so the plotted point need not match the drawn body.
        positions[point] = measured_coordinate(c, plat::next_random());
        kit::world_to_screen(times[point], positions[point], plot.world_x_max, plot.world_x_min,
                             plot.world_y_max, plot.world_y_min, plot.plot_x0, plot.plot_x1,
                             plot.plot_y0, plot.plot_y1, r.point_screen_x[point],
                             r.point_screen_y[point]);
        const std::int16_t px = r.point_screen_x[point];
        const std::int16_t py = r.point_screen_y[point];
        kit::draw_marker(px, py, r.marker_size, r.marker_shape, MARKER_COLOUR);
        draw_lamp(lamp_x, lamp_y, LAMP_ON);
        lamp_age = 0;
        // Markers are not redrawn frame by frame, so both pages need this one; on a single page it
        // would blink as the pages alternate. The drawing page is then set back for the rest of
        // the frame.
        plat::set_drawing_page(1 - page);
        kit::draw_marker(px, py, r.marker_size, r.marker_shape, MARKER_COLOUR);
        plat::set_drawing_page(page);
    }

    // The loop shows a page at the start of the following frame, so the last one drawn still has
    // to be shown here.
    plat::set_displayed_page(r.anim_page);
    kit::wait_ms(300);
    draw_lamp(lamp_x, lamp_y, LAMP_OFF);
    plat::set_drawing_page(0);
    // Page 0 may be a frame behind, so its body is erased and drawn at the final place before that
    // page is shown. The run thus ends with page 0 both shown and drawn on.
    plat::put_image(under_at[0].x, under_at[0].y, under[0]);
    draw_body(s, current);
    draw_lamp(lamp_x, lamp_y, LAMP_OFF);
    plat::set_displayed_page(0);
}

} // namespace lab
