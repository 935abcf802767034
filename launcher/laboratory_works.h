#pragma once
// The seven laboratory works of the menu: the row shown, the code written into test.dat for the
// lab program, and the program that serves the work.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kit/marked_text.h"

namespace launcher {

inline constexpr std::int16_t work_count = 7;

// The menu rows in menu order, and the header above them.
const std::array<kit::marked_text, work_count>& laboratory_menu_rows();
const kit::marked_text& laboratory_menu_header();

// Menu index to hand-off code: 0 -> 0, 1 -> 3, 2 -> 1, 3 -> 2, any other index is its own code.
std::int16_t handoff_code(std::int16_t menu_index);
// The first word of the command line for a hand-off code, with its trailing blank ("ramp ").
std::string_view program_word(std::int16_t code);
// The font directory joined with the program word, then the working directory, a blank and the
// font directory: "C:\LAB\ramp C:\WORK C:\LAB".
std::string command_line(std::string_view font_directory, std::int16_t code,
                         std::string_view working_directory);

} // namespace launcher
