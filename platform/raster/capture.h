#pragma once
// Pictures of the screen.
#include <cstdint>
#include <string_view>
#include <vector>

namespace plat {

// Writes the displayed page as a 640x350 palette PNG (4 bits per pixel, the 16 colours of the
// palette in order, so a pixel's PNG index is its colour). False if it cannot be written.
bool write_png(std::string_view host_path);

// Reads a PNG of any colour type into one palette index per pixel, row by row (for tests). False
// when the file cannot be read or holds a colour that is not one of the 16.
bool read_png(std::string_view host_path, std::vector<std::uint8_t>& indices, int& width,
              int& height);

// A scripted key is about to be read: with LAB_SCREENSHOTS=DIR, writes the screen that the key
// will act on as DIR/NNNNN-program.png (five digits from 00001), numbered in one sequence across
// the programs of a session. The displayed page is written whether or not the video mode is set
// (all black before it is), so the numbers follow the keys.
void screenshot_before_key();

// The program ends: with LAB_SCREENSHOTS, one more screenshot of the displayed page.
void screenshot_at_end();

} // namespace plat
