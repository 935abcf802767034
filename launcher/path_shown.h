#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "kit/message_box.h"

namespace launcher {

// The longest text a row of the launcher's boxes holds on the screen.
inline constexpr std::size_t longest_shown = 76;

// A path as a row of a box shows it: a longer one shows its end, after "...".
inline std::string path_end_shown(std::string_view path) {
    if (path.size() <= longest_shown) return std::string(path);
    return "..." + std::string(path.substr(path.size() - longest_shown + 3));
}

// The directory check's boxes, and the hand-off's failures: white with a light blue border, blue
// text and the name in light red.
inline constexpr kit::box_colours directory_box_colours{
    .fill = 15, .text = 1, .mark = 12, .border = 9, .restore = 7};

} // namespace launcher
