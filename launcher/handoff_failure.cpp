/*
 * Turns a failed file operation into a line on standard error and a box on the screen.
 * report_handoff_failure words both by the kind of access, takes the box's last row from
 * handoff_failure_reason, clears the screen and shows the box until a key comes. Standard error
 * gets the whole path, the box only as much of its end as fits a row.
 */
#include "launcher/handoff_failure.h"

#include <array>
#include <string>

#include "launcher/path_shown.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "platform/session/console.h"

namespace launcher {

std::string_view handoff_failure_reason(plat::file_error why) {
    switch (why) {
    // hand_off takes a missing file as nothing to read, so this value reaches the box only from
    // its write and delete steps.
    case plat::file_error::missing:
        return "нет такой директории"_cp;
    case plat::file_error::outside_drive:
        return "путь ведет за пределы диска"_cp;
    case plat::file_error::not_regular:
        return "это не файл"_cp;
    case plat::file_error::too_large:
        return "файл слишком велик"_cp;
    case plat::file_error::denied:
        return "нет доступа"_cp;
    case plat::file_error::no_space:
        return "нет места на диске"_cp;
    default:
        return "ошибка записи"_cp;
    }
}

void report_handoff_failure(const kit::window_record& title_box, file_access access,
                            std::string_view path, const plat::file_result& why) {
    const bool reading = access == file_access::read;
    plat::print_error(std::string(reading ? "launcher: cannot read " : "launcher: cannot write ") +
                      std::string(path) + ": " + plat::file_result_text(why) + "\n");
    // A path of 80 characters is shown as "..." and its last 73, which fills the row's 76.
    const std::string shown = path_end_shown(path);
    const std::array<kit::marked_text, 3> rows = {
        kit::make_row(reading ? "Нет возможности прочитать файл"_cp.view()
                              : "Нет возможности записать файл"_cp.view()),
        kit::make_plain_row(shown),
        kit::make_row(handoff_failure_reason(why.error)),
    };
    // The loading box said a program was coming: it goes first.
    plat::set_colour(7);
    plat::bar(0, 0, 640, 350);
    kit::window_record box = kit::window_record::centred(0, 640, title_box.y2, 350, 6, 4);
    kit::message_box(rows, 3, kit::box_mode::wait, directory_box_colours, box);
}

} // namespace launcher
