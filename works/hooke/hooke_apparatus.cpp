/*
 * Fits the loading of springs into a scheme made for motions by letting the force stand where time
 * would and the extension where the coordinate would. The model sets both spans, the frame list
 * carries the animation together with the points measured on the way, and the frame painter turns
 * each frame into a picture. The hooks for a moving body do nothing, since the stepped run does
 * the drawing.
 */
#include "works/hooke/hooke_apparatus.h"

#include <vector>

#include "platform/raster/cp866.h"
#include "works/hooke/hooke_model.h"
#include "works/hooke/hooke_picture.h"

namespace lab::hooke {

namespace {

// arrangement_index must hold an enumerator's value, since the cast takes it as it is.
arrangement kind_of(const lab_setup& setup) {
    return static_cast<arrangement>(setup.arrangement_index);
}

// The measured graph spans the force and the extension under eight weights.
motion_model model(const lab_setup& setup) {
    motion_model m;
    m.path_length = extension(POINT_COUNT, setup.body_mass, setup.stiffness);
    m.total_time = load_force(POINT_COUNT, setup.body_mass);
    return m;
}

float no_coordinate(const lab_setup&, const motion_model&, float) {
    return 0;
}

void lay_out(scene&, const lab_setup&, const motion_model&) {}

stand_picture picture_of(const scene& s, const lab_setup& setup) {
    return lay_out_stand(s.x0 - 20, s.y0 - 14, s.x1 + 20, s.y1 + 14, kind_of(setup), s.path_length);
}

void draw_apparatus(const scene&) {}

body_image no_body(const scene&, float) {
    return {};
}

void draw_no_body(const scene&, const body_image&) {}

std::vector<stepped_frame> frames(const lab_setup& setup) {
    std::vector<stepped_frame> out;
    for (const run_frame& f : run_frames(setup.body_mass, setup.stiffness)) {
        stepped_frame s{.stage = f.weights, .shown = f.extension, .pause_ms = f.pause_ms};
        if (f.point_taken) {
            s.point_taken = true;
            // The point takes the extension at rest, not f.extension: on the last settling frame
            // the swing has shrunk to its SETTLE_LEFT share, but not to nothing.
            s.abscissa = load_force(f.weights, setup.body_mass);
            s.coordinate = extension(f.weights, setup.body_mass, setup.stiffness);
        }
        out.push_back(s);
    }
    return out;
}

// The stand is drawn with the first frame: its picture needs the set-up, which the still parts'
// hook does not get.
void draw_frame(const scene& s, const lab_setup& setup, const stepped_frame& f) {
    const stand_picture p = picture_of(s, setup);
    if (f.stage == 0) draw_stand(p);
    draw_load(p, f.shown, f.stage);
}

const plotter::graph_caption_record& captions() {
    static constexpr plotter::graph_caption_record record = {
        kit::make_row("F"_cp), kit::make_row(",Н"_cp), kit::make_row("x"_cp),
        kit::make_row(",м"_cp)};
    return record;
}

} // namespace

const apparatus& hooke_apparatus() {
    // The apparatus keeps the address of run, so run has to be static as well and defined first.
    static const stepped_run run{frames, draw_frame, &captions()};
    static const apparatus a{model,   no_coordinate, lay_out, draw_apparatus,
                             no_body, draw_no_body,  &run};
    return a;
}

} // namespace lab::hooke
