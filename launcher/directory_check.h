#pragma once
// The check of the working directory: it must exist, or be made after the user agrees.
#include <cstdint>
#include <string>
#include <string_view>

#include "kit/marked_text.h"
#include "kit/window_record.h"

namespace launcher {

// Latin capitals A-Z to small letters, in place; nothing else changes.
void lower_case_directory(std::string& directory);

// The question "create it?" and the error "cannot create it", naming the longest start of the
// directory (at most 30 characters) for which the question box lies between x 32 and 610, and
// the window both are shown in (the question's place, moved 30 pixels left).
struct missing_directory_boxes {
    kit::marked_text question;
    kit::marked_text error;
    kit::window_record window;
};
missing_directory_boxes lay_out_missing_directory(std::string_view directory);

// Lower-cases the directory, then returns 0 when it exists or was made at the user's word, 1
// when it must be asked for again. The current drive and directory are the same afterwards.
std::int16_t check_working_directory(std::string& directory);

} // namespace launcher
