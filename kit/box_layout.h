#pragma once
// Placing a box in its window record, shared by the boxes and menus.
#include <cstdint>

#include "kit/window_record.h"

namespace kit {

// Centres or anchors a box of the given outer size in the window (16-bit, quotients truncated)
// and writes its edges; false when it leaves the screen.
bool place_box(window_record& window, std::int16_t width, std::int16_t height);

// True when x1..x2 x y1..y2 lies on the screen as the boxes and menus require.
bool on_screen(const window_record& window);

} // namespace kit
