#pragma once
// What F10 does in the input fields. The kit knows no calculator: each program's entry hands it
// the calculator's two actions, the way it registers its stop actions.
#include <functional>

namespace kit {

// How an input field was left.
enum class field_left { by_enter, by_escape };

struct calculator_hook {
    // F10 in a field: the calculator runs until its own Esc and stays on the screen; the field
    // then goes on with its next key.
    std::function<void()> open;
    // The field is left: a calculator on the screen is taken away, the screen under it put back
    // (left with Esc, it first asks for F10 on the keyboard). True when it was taken away: the
    // field then draws its line again, since what it drew over the window went with it.
    std::function<bool(field_left how)> leave;
};

// Sets the hook of every input field of the program and returns the one set before. Until a hook
// is set, F10 does nothing.
calculator_hook set_calculator_hook(calculator_hook hook);

// What an input field calls.
void open_calculator_from_field();
bool leave_field_with_calculator(field_left how);

} // namespace kit
