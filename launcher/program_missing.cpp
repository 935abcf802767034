#include "launcher/program_missing.h"

#include <array>
#include <string>

#include "kit/lab_palette.h"
#include "kit/message_box.h"
#include "launcher/path_shown.h"
#include "platform/raster/cp866.h"
#include "platform/raster/font.h"
#include "platform/raster/screen.h"

namespace launcher {

void report_program_missing(std::string_view font_path, const kit::window_record& title_box,
                            std::string_view command_line) {
    std::string shown(command_line);
    // A command line too long for a row keeps its start, where the program is named.
    if (shown.size() > longest_shown) shown = shown.substr(0, longest_shown - 3) + "...";
    const std::array<kit::marked_text, 4> rows = {
        kit::make_row("Программа работы не найдена"_cp),
        kit::make_plain_row(shown),
        kit::make_row(""),
        kit::make_row("Нажмите любую клавишу..."_cp),
    };
    plat::register_fonts(font_path);
    plat::select_font("n1");
    // The loading box said a program was coming: it goes first.
    plat::set_colour(7);
    plat::bar(0, 0, 640, 350);
    kit::window_record box = kit::window_record::centred(0, 640, title_box.y2, 350, 6, 4);
    kit::message_box(rows, 4, kit::box_mode::wait, kit::palette::message, box);
    plat::unregister_fonts();
}

} // namespace launcher
