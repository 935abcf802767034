#pragma once
// A panel of the workbench screen: the box its graph frame is laid out in.
#include <cstdint>

namespace plotter {

// The white paper of the velocity and energy graphs reaches this far past the box on the right,
// and what stands right of the panels is placed from there.
inline constexpr std::int16_t PANEL_RIGHT_MARGIN = 7;

struct panel_frame {
    std::int16_t left = 0;
    std::int16_t right = 0;
    std::int16_t top = 0;
    std::int16_t bottom = 0;

    // The panel's true right edge.
    std::int16_t true_right() const {
        return static_cast<std::int16_t>(right + PANEL_RIGHT_MARGIN);
    }
};

} // namespace plotter
