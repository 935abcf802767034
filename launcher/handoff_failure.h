#pragma once
// What the launcher says when it cannot write the hand-off file, or keep the report it held: a box
// in its error colours with the path and the reason, which waits for a key, and one line on
// standard error.
#include <string_view>

#include "kit/message_box.h"
#include "platform/dos/files.h"

namespace launcher {

// The reason as the box shows it, in code page 866.
std::string_view handoff_failure_reason(plat::file_error why);

enum class file_access { read, write };

// The box centred between the title box's bottom edge and the screen's, where the loading box
// stood, on a screen cleared to its background; it waits for a scripted key and puts back what it
// covered. Standard error gives the system's own reason, the box the mapped one.
void report_handoff_failure(const kit::window_record& title_box, file_access access,
                            std::string_view path, const plat::file_result& why);

} // namespace launcher
