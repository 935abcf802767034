/*
 * Reports a busy working directory twice: the name as given goes to standard error, then a box
 * shows the form path_end_shown returns and waits for a key.
 */
#include "launcher/directory_in_use.h"

#include <array>
#include <string>

#include "kit/message_box.h"
#include "launcher/path_shown.h"
#include "platform/raster/cp866.h"
#include "platform/session/console.h"

namespace launcher {

void report_directory_in_use(const kit::window_record& dialog, std::string_view directory) {
    plat::print_error("launcher: the working directory " + std::string(directory) +
                      " is in use by another session\n");
    const std::string shown = path_end_shown(directory);
    // The row count passed to message_box is written out as 4, so it must change together with
    // this array.
    const std::array<kit::marked_text, 4> rows = {
        kit::make_row("Директория занята другим сеансом"_cp),
        kit::make_plain_row(shown),
        kit::make_row(""),
        kit::make_row("Нажмите любую клавишу..."_cp),
    };
    kit::window_record box = kit::window_record::centred(0, 640, dialog.y2, 350, 6, 4);
    kit::message_box(rows, 4, kit::box_mode::wait, kit::error_colours, box);
}

} // namespace launcher
