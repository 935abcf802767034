#pragma once
// The prompt of the interval selection: which point to choose next, and the keys that choose it.
#include <array>
#include <cstdint>

#include "kit/marked_text.h"
#include "kit/message_box.h"
#include "workbench/records/graph_kind.h"
#include "workbench/steps/interval_readouts.h"

namespace processing {

class interval_prompt {
  public:
    // Centred right of the experiment panel's right edge `edge`, above the hint line at the bottom
    // of the screen.
    // purpose, when given, is a work's own second row for the interval graph.
    interval_prompt(graph_kind kind, std::int16_t edge, const kit::marked_text* purpose = nullptr);

    // Shows the prompt, keeping the screen under it.
    void draw();
    // Asks for the first or the second point of the interval: the word changes in place.
    void ask_for(interval_point which);
    // Puts the screen under the prompt back.
    void remove();

  private:
    std::array<kit::marked_text, 4> rows_;
    kit::window_record window_;
    kit::box_background background_;
};

} // namespace processing
