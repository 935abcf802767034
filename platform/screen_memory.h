#pragma once
// What the screen itself holds, in one contiguous block without pointers inside, so that the
// programs of a session can share it. Each program keeps its own drawing state (colour, position,
// line style, drawing page) outside this block.
#include <cstdint>

#include "platform/screen.h"

namespace plat::detail {

struct screen_memory {
    std::uint8_t pages[page_count][screen_height][screen_width];
    std::int32_t displayed_page;
    std::int32_t mode_set;  // 1 while the graphics mode is set
    // Bumped by every change of a page's pixels or of the displayed page, so a presenter shows only
    // what changed.
    std::uint32_t generation;
    // Screenshots written so far in this session, so their numbers run on across the programs.
    std::uint32_t screenshot_count;
};

// The block in use: this program's own, or the one shared with the program that started it.
screen_memory& screen_block();

// Makes the screen when the video mode is set: a program started by another program of the session
// attaches to that program's screen and returns true (its pages are kept as they are); otherwise it
// makes its own and returns false.
bool open_screen();
// Gives the screen up when the mode is restored: a window closes; a program that inherited the
// screen leaves it to its parent as it is.
void close_screen();

// Called at every wait, key read, keyboard poll and change of the displayed page: a window backend
// presents the displayed page if it changed and handles window events; headless it does nothing.
void pump_display();

} // namespace plat::detail
