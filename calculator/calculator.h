#pragma once
// The calculator: a pop-up window opened with F10 from an input field, where an expression typed
// on the real keyboard is evaluated. It is the one part of the programs that reads the real
// keyboard (kit::wait_keyboard), never the input script.
//
// Each program's entry owns its calculator and hands it to the kit's input fields:
//   calc::calculator calculator({0, 25});
//   kit::set_calculator_hook(calc::field_hook(calculator));
#include <cstdint>

#include "calculator/evaluator.h"
#include "kit/calculator_hook.h"
#include "platform/raster/screen.h"

namespace calc {

struct calc_point {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

// One program's calculator window: where it opens, whether it is on the screen, the screen under
// it and the message area of the window drawn last.
class calculator {
  public:
    explicit calculator(calc_point position) : calc_position_(position) {}
    // The hooks of the input fields refer to it.
    calculator(const calculator&) = delete;
    calculator& operator=(const calculator&) = delete;

    calc_point calc_position() const { return calc_position_; }
    bool calculator_shown() const { return calculator_shown_; }
    // Where the evaluator's messages go, and what the line editor clears.
    const calc_area& calc_message_area() const { return calc_message_area_; }
    bool holds_saved_background() const { return !calc_saved_background_.empty(); }

  private:
    friend void open_calculator(calculator& c);
    friend void remove_calculator(calculator& c);

    calc_point calc_position_;
    bool calculator_shown_ = false;
    // The screen under the window, saved when it opened while not shown; empty otherwise.
    plat::saved_image calc_saved_background_;
    calc_area calc_message_area_;
};

// Draws the window at its position (saving the screen under it unless it is already shown), marks
// it shown and runs the line editor in it until Esc. The window stays on the screen.
void open_calculator(calculator& c);

// Asks for F10 in a box of its own, drops every other key, then takes the window away. Called
// when an input field is left with Esc while the window is shown.
void close_calculator(calculator& c);

// Puts back the screen under the window and lets it go: the window is closed. Called when an
// input field is left with Enter while the window is shown, so that no field leaves the window
// (and the screen saved under it) to a screen that goes on changing.
void remove_calculator(calculator& c);

// Edits expressions on the line whose top-left is (x, y) until Esc; Enter shows the value after the
// expression, or the evaluator's message in the message area. Returns 0.
std::int16_t calc_line_editor(std::int16_t x, std::int16_t y, const calc_area& message_area);

// F10 in an input field opens this calculator; leaving the field takes it away if shown (with
// Esc, after asking for F10).
kit::calculator_hook field_hook(calculator& c);

} // namespace calc
