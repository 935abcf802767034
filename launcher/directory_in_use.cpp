#include "launcher/directory_in_use.h"

#include <array>
#include <string>

#include "kit/message_box.h"
#include "platform/raster/cp866.h"
#include "platform/session/console.h"

namespace launcher {

namespace {

// The longest path a row of the box holds on the screen: a longer one shows its end.
constexpr std::size_t longest_shown = 76;

} // namespace

void report_directory_in_use(const kit::window_record& dialog, std::string_view directory) {
    plat::print_error("launcher: the working directory " + std::string(directory) +
                      " is in use by another session\n");
    std::string shown(directory);
    if (shown.size() > longest_shown)
        shown = "..." + shown.substr(shown.size() - longest_shown + 3);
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
