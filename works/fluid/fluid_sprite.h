#pragma once
// The falling ball on the two display pages: each page keeps the background under the ball it
// shows and puts it back two frames later, then draws again the rings lit so far, which that
// background may hold unlit.
#include <array>

#include "platform/raster/screen.h"
#include "works/fluid/fluid_picture.h"

namespace lab {

class fluid_sprite {
  public:
    // Both pages must show the cylinder; the ball is drawn on both at its first box.
    fluid_sprite(const fluid_scene& scene, const fluid_box& first);
    // Moves the ball on the drawing page to `box`, with the first `lit` rings lit.
    void move(const fluid_box& box, int lit);
    // Page 0 shows the ball at its last box and the rings lit.
    void settle(int lit);

  private:
    void draw_on_this_page(const fluid_box& box, int lit);

    fluid_scene scene_;
    fluid_box last_;
    std::array<plat::saved_image, 2> under_;
    std::array<plat::point, 2> under_at_{};
};

} // namespace lab
