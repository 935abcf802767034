#pragma once
// Pictures of the screen.
#include <string_view>

namespace plat {

// Writes the displayed page as a 640x350 palette PNG of the 16 colours. False if it cannot be
// written.
bool write_png(std::string_view host_path);

// A scripted key is about to be read: with LAB_SCREENSHOTS=DIR, writes the screen that the key
// will act on as DIR/NNNNN-program.png, numbered in one sequence across the programs of a session.
void screenshot_before_key();

// The program ends: with LAB_SCREENSHOTS, one more screenshot of the displayed page.
void screenshot_at_end();

} // namespace plat
