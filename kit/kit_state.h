#pragma once
// The kit's program-wide state, one instance per program, made on first use. Every saved screen
// rectangle in it is an owned image: emptying a slot releases it.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/dos/files.h"
#include "platform/raster/screen.h"

namespace kit {

struct menu_bar_layout {
    std::int16_t count = 0;
    std::int16_t total_width = 0;
    std::int16_t text_top = 0;    // top of the label line
    std::int16_t bar_bottom = 0;  // bottom of the bar line
    std::int16_t hint_top = 0;    // top of the hint line
    std::int16_t hint_bottom = 0; // bottom of the hint box
    std::array<std::int16_t, 16> item_x{};
    std::array<std::int16_t, 15> key_x{};
    std::array<std::int16_t, 15> hint_width{};
};

struct kit_state {
    plat::file script;
    std::string script_name;
    std::int32_t key_pause_ms = 0;
    std::int32_t keys_read = 0;
    std::vector<std::function<void()>> stop_actions;

    plat::saved_image box_background; // the one slot of the message boxes

    menu_bar_layout bar;
    plat::saved_image bar_background;
    plat::saved_image bar_hint_background;

    plat::saved_image choice_background; // the yes/no choice
    std::array<std::int16_t, 3> choice_x{};

    plat::saved_image cursor_strip;
    std::int16_t cursor_x = 0;
    std::int16_t cursor_y = 0;
    std::int16_t marker_size = 2;
    std::int16_t marker_shape = 1;
};

kit_state& state();

} // namespace kit
