#pragma once
// The dialog that shows the working directory, lets the user type another and asks whether to
// change it again. Every key comes from the input script.
#include <cstdint>
#include <string>

#include "kit/input_field.h"
#include "kit/marked_text.h"
#include "kit/message_box.h"
#include "kit/window_record.h"

namespace launcher {

// The directory field's place, set when the field is first drawn and kept for later edits.
struct directory_field {
    std::int16_t x = 0;     // where typed text starts
    std::int16_t width = 0; // of the 59-character field
};

// What the dialog keeps from its first call to the later ones: its window, placed under the
// prompt box, and the field in it.
struct directory_dialog {
    kit::window_record window;
    directory_field field;
};

// Longest name that can be typed.
inline constexpr std::int16_t directory_typed_max = 50;

// The path field: draw lays out and draws the box "Ввод:" with the directory in the mark colour,
// then edits; again edits in the box drawn before. Returns 0 on Enter (typed text, if any,
// replaces the directory) and 1 on Esc (the directory is unchanged).
std::int16_t edit_directory_field(const kit::marked_text& row, kit::window_record& window,
                                  const kit::box_colours& colours, std::string& directory,
                                  directory_field& field, kit::field_mode mode);

// The dialog: repeated 0 shows the prompt box and places the field under it; 1 edits again in
// the field placed before.
void ask_working_directory(directory_dialog& dialog, std::string& directory, std::int16_t repeated);

} // namespace launcher
