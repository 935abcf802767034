#pragma once
// What F10 does in the input fields. The kit knows no calculator: each program's entry hands it
// the calculator's two actions, the way it registers its stop actions.
#include <functional>

namespace kit {

struct calculator_hook {
    // F10 in a field: the calculator runs until its own Esc and stays on the screen; the field
    // then goes on with its next key.
    std::function<void()> open;
    // The field is left with Esc: the calculator is taken away if it is on the screen.
    std::function<void()> leave;
};

// Sets the hook of every input field of the program and returns the one set before. Until a hook
// is set, F10 does nothing.
calculator_hook set_calculator_hook(calculator_hook hook);

// What an input field calls.
void open_calculator_from_field();
void leave_field_with_calculator();

} // namespace kit
