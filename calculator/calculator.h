#pragma once
// The calculator: a pop-up window opened with F10 from an input field, where an expression typed
// on the real keyboard is evaluated. It is the one part of the programs that reads the real
// keyboard (kit::poll_keyboard), never the input script.
#include <cstdint>

#include "calculator/calc_state.h"
#include "calculator/evaluator.h"

namespace calc {

// Draws the window at calc_position (saving the screen under it unless it is already shown), sets
// calculator_shown and runs the line editor in it until Esc. The window stays on the screen.
void open_calculator();

// Edits expressions on the line whose top-left is (x, y) until Esc; Enter shows the value after the
// expression. Returns 0.
std::int16_t calc_line_editor(std::int16_t x, std::int16_t y);

// Asks for F10 in a box of its own, drops every other key, then puts back the screen under the
// window and clears calculator_shown. Called when an input field is left with Esc while the window
// is shown.
void close_calculator();

} // namespace calc
