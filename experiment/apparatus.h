#pragma once
// What a work's experiment is made of: the model of its motion and the picture of its apparatus
// with the body that moves in it. The experiment run lays the picture out in the animation area,
// draws the apparatus on both pages and moves the body along the model's coordinate.
#include <array>
#include <cstdint>
#include <vector>

#include "experiment/lab_setup.h"
#include "experiment/motion_model.h"
#include "kit/world_to_screen.h"
#include "platform/raster/screen.h"
#include "plotter/graph_captions.h"

namespace lab {

// The picture of one run: the inner drawing rectangle of the animation area (set by the run), the
// world window mapped onto it and the body's sizes in pixels (set by the picture's lay_out).
struct scene {
    float path_length = 0; // m, the model's
    double alpha = 0;      // radian, the plane's angle
    float x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    int rx = 0, ry = 0;                   // an ellipse's half axes
    int nx = 0, ny = 0, ax = 0, ay = 0;   // a tilted box's corner offsets
    int fill_colour = 0, body_colour = 0; // a picture's own colours, where it has them

    void map(float x, float y, std::int16_t& px, std::int16_t& py) const {
        kit::world_to_screen(x, y, x_max, x_min, y_max, y_min, static_cast<std::int16_t>(x0),
                             static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y0),
                             static_cast<std::int16_t>(y1), px, py);
    }
};

struct pixel_box {
    int left, top, right, bottom;
};

// The body where the model puts it: the box whose screen the run keeps to erase it (edges
// included) and, for a polygon body, its corners.
struct body_image {
    pixel_box box{};
    std::array<plat::point, 4> corners{};
};

// One frame of a stepped run: what it shows, how long it stays, and whether a point is measured
// after it.
struct stepped_frame {
    int stage = 0;   // the step of the run it belongs to (a load put on the body)
    float shown = 0; // the coordinate drawn
    int pause_ms = 0;
    bool point_taken = false;
    float abscissa = 0;   // the point's abscissa (the load), when taken
    float coordinate = 0; // the point's true coordinate, measured with the noise
};

// A run that is not a motion on the model's clock: frames with pauses of their own, each drawn
// whole over the band the apparatus moves in, the points taken at an abscissa of the work's own.
// The model's total_time is then the largest abscissa and its path_length the largest coordinate.
struct stepped_run {
    std::vector<stepped_frame> (*frames)(const lab_setup& setup);
    void (*draw_frame)(const scene& s, const lab_setup& setup, const stepped_frame& frame);
    const plotter::graph_caption_record* captions;
};

struct apparatus {
    motion_model (*model)(const lab_setup& setup);
    // The coordinate at time t of the run: what is measured.
    float (*coordinate)(const lab_setup& setup, const motion_model& m, float t);
    // Sets the world window and the body's sizes; the rectangle and the path are set already.
    void (*lay_out)(scene& s, const lab_setup& setup, const motion_model& m);
    // The still parts of the picture, on the page being drawn.
    void (*draw_apparatus)(const scene& s);
    body_image (*place_body)(const scene& s, float coordinate);
    void (*draw_body)(const scene& s, const body_image& body);
    // Set for a stepped run, which then takes the place of the timed motion and of the body.
    const stepped_run* stepped = nullptr;
};

// The free fall's ball before a floor, and the inclined plane with a rolling body or a sliding
// block.
const apparatus& free_fall_apparatus();
const apparatus& rolling_apparatus();
const apparatus& sliding_apparatus();

} // namespace lab
