#pragma once
// A value typed into a work's entry row, asked for again while it is refused.
#include <cstdint>
#include <functional>

#include "kit/marked_text.h"
#include "kit/window_record.h"

namespace lab {

// Where a box refusing the value stands: centred across the screen, its bottom edge 5 pixels above
// the entry row at entry_top.
kit::window_record refusal_box(int entry_top);

// `enter` asks in the entry row at entry_top; while `accepted` is false, the one-row error box
// stands in its refusal box, over what was there, and it is asked again. The box is gone once
// the value is accepted.
void enter_until_accepted(std::int16_t entry_top, const kit::marked_text& error,
                          const std::function<void()>& enter,
                          const std::function<bool()>& accepted);

} // namespace lab
