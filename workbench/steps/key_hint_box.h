#pragma once
// The boxes that tell a step's keys while it runs, the keys themselves standing out: the interval
// selection's prompt (which point to choose next) and the point rejection's hint.
#include "workbench/steps/steps_level.h"

#include <array>
#include <cstdint>
#include <span>

#include "kit/marked_text.h"
#include "kit/message_box.h"
#include "workbench/records/graph_kind.h"
#include "workbench/steps/interval_readouts.h"

namespace processing {

class key_hint_box {
  public:
    // The interval selection's prompt, above the hint line at the bottom of the screen; purpose,
    // when given, is a work's own second row for the interval graph.
    static key_hint_box interval_prompt(graph_kind kind, std::int16_t edge,
                                        const kit::marked_text* purpose = nullptr);
    // The point rejection's hint, its bottom 10 px above the last row of the screen.
    static key_hint_box rejection_hint(std::int16_t edge);

    // Shows the box, keeping the screen under it.
    void draw();
    // The interval prompt asks for the first or the second point: the word changes in place.
    void ask_for(interval_point which);
    // Puts the screen under the box back.
    void remove();

    const kit::window_record& window() const { return window_; }

  private:
    // Centred right of the experiment panel's right edge `edge`, its bottom at `bottom`.
    key_hint_box(std::span<const kit::marked_text> rows, std::int16_t edge, std::int16_t bottom);

    std::array<kit::marked_text, 5> rows_{};
    std::int16_t count_;
    kit::window_record window_;
    kit::box_background background_;
};

} // namespace processing
