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
// when the file cannot be read or holds a colour that is not one of the 16. The screenshots this
// program has handed to its workers are written first.
bool read_png(std::string_view host_path, std::vector<std::uint8_t>& indices, int& width,
              int& height);

// A scripted key is about to be read: with LAB_SCREENSHOTS=DIR, writes the screen that the key
// will act on as DIR/NNNNN-program.png (five digits from 00001), numbered in one sequence across
// the programs of a session. The displayed page is written whether or not the video mode is set
// (all black before it is), so the numbers follow the keys. The file is made and the page copied
// at once; the picture is encoded and written off the program's thread (read_png and
// screenshot_at_end wait for it), and a write that fails there is told at a later screenshot.
void screenshot_before_key();

// The program ends: with LAB_SCREENSHOTS, one more screenshot of the displayed page; when it
// returns, every screenshot of the program is in its file.
void screenshot_at_end();

} // namespace plat
