#pragma once
// The title screen, drawn on the hidden page and then shown so that it appears whole.
#include <array>

#include "kit/marked_text.h"
#include "kit/message_box.h"

namespace launcher {

// The rows of the title box: the title, two empty rows and the credits.
const std::array<kit::marked_text, 5>& title_rows();

// Sets the video mode, selects the font and shows the title box laid out in title_box.
void show_title_screen(kit::window_record& title_box);

} // namespace launcher
