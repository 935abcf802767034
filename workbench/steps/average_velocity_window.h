#pragma once
// The window of the velocity menu that tells how a mean velocity is found: V over an interval is
// the difference of the heights over the difference of the times. It stands where the formula
// window of a fit goes, right of the experiment panel from its top, and gives way to it.
#include "workbench/steps/steps_level.h"

#include <array>
#include <cstdint>

#include "kit/message_box.h"
#include "plotter/panel_frame.h"

namespace processing {

class average_velocity_window {
  public:
    // Laid out at once, so that the readout boxes can be placed under it before it is drawn.
    // rows, when given, are a work's own title and formula.
    explicit average_velocity_window(const plotter::panel_frame& experiment_panel,
                                     const std::array<kit::marked_text, 2>* rows = nullptr);

    // Draws it, keeping the screen under it, unless it is shown already.
    void show();
    // Puts the screen under it back; nothing when it is not shown.
    void remove();
    bool shown() const { return !background_.empty(); }
    std::int16_t bottom() const { return window_.y2; }

  private:
    const std::array<kit::marked_text, 2>& rows_;
    kit::window_record window_;
    kit::box_background background_;
};

} // namespace processing
