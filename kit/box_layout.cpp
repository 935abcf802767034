/*
 * Works out a box's edges from its record and size, then tests them against the screen.
 */
#include "kit/box_layout.h"

#include "kit/metrics.h"

namespace kit {

bool place_box(window_record& w, std::int16_t width, std::int16_t height) {
    // A centre_x of -2 keeps both x edges as given.
    if (w.centre_x != -2) {
        if (w.centre_x != 0)
            w.x1 =
                static_cast<std::int16_t>((w.area_right - w.area_left - width) / 2 + w.area_left);
        // A negative x1 anchors the box by its right edge, x2; y1 works likewise with y2.
        if (w.x1 < 0)
            w.x1 = static_cast<std::int16_t>(w.x2 - width);
        else
            w.x2 = static_cast<std::int16_t>(w.x1 + width);
    }
    if (w.centre_y != 0)
        w.y1 = static_cast<std::int16_t>((w.area_bottom - w.area_top - height) / 2 + w.area_top);
    if (w.y1 < 0)
        w.y1 = static_cast<std::int16_t>(w.y2 - height);
    else
        w.y2 = static_cast<std::int16_t>(w.y1 + height);
    return on_screen(w);
}

bool on_screen(const window_record& w) {
    return w.x2 <= screen_max_x && w.y2 <= screen_max_y && w.x1 >= 0 && w.y1 >= 0;
}

} // namespace kit
