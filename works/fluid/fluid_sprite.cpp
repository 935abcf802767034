/*
 * Moves the ball by putting back the saved background and drawing it at a new box, with one saved
 * image and its position for each page, picked by the current drawing page.
 */
#include "works/fluid/fluid_sprite.h"

namespace lab {

// The background is saved before the ball is drawn, or the first move would put the ball back; the
// caller's drawing page is set again at the end.
fluid_sprite::fluid_sprite(const fluid_scene& scene, const fluid_box& first)
    : scene_(scene), last_(first) {
    const int page = plat::drawing_page();
    for (int p : {0, 1}) {
        plat::set_drawing_page(p);
        under_[p] = plat::save_image(first.x1, first.y1, first.x2, first.y2);
        under_at_[p] = {first.x1, first.y1};
        draw_fluid_ball(scene_, first);
    }
    plat::set_drawing_page(page);
}

void fluid_sprite::draw_on_this_page(const fluid_box& box, int lit) {
    const int p = plat::drawing_page();
    // The old ball has to go before the new background is saved, or overlapping boxes would leave
    // a trace of it. The rings are lit before the save too, so the new image already holds them
    // lit.
    plat::put_image(under_at_[p].x, under_at_[p].y, under_[p]);
    for (int ring = 1; ring <= lit; ++ring)
        draw_fluid_ring(scene_, ring, true);
    under_[p] = plat::save_image(box.x1, box.y1, box.x2, box.y2);
    under_at_[p] = {box.x1, box.y1};
    draw_fluid_ball(scene_, box);
}

void fluid_sprite::move(const fluid_box& box, int lit) {
    draw_on_this_page(box, lit);
    last_ = box;
}

void fluid_sprite::settle(int lit) {
    // The last move may have drawn on page 1, so page 0 is brought to last_ here; it stays the
    // drawing page afterwards.
    plat::set_drawing_page(0);
    draw_on_this_page(last_, lit);
}

} // namespace lab
