/*
 * Holds the rows of the title box and draws them on page 0 while page 1 is displayed, switching to
 * page 0 as the last step.
 */
#include "launcher/title_screen.h"

#include "platform/raster/cp866.h"
#include "platform/raster/font.h"
#include "platform/raster/screen.h"

namespace launcher {

const std::array<kit::marked_text, 5>& title_rows() {
    // Static, so the returned reference stays valid after the call.
    static constexpr std::array<kit::marked_text, 5> rows = {
        kit::make_row("ДИНАМИКОН (ЛАБОРАТОРНЫЕ ЭКСПЕРИМЕНТЫ)"_cp),
        kit::make_row(""),
        kit::make_row(""),
        kit::make_row("Курс общей физики: механика"_cp),
        kit::make_row("Виртуальная лаборатория, версия 1.0"_cp),
    };
    return rows;
}

void show_title_screen(kit::window_record& title_box) {
    plat::set_video_mode();
    plat::select_font("n1");
    plat::set_drawing_page(1);
    plat::set_displayed_page(1);
    plat::set_drawing_page(0);
    plat::set_colour(7);
    // Fills the 640 by 350 page with 7, the colour also given below as the box's restore colour.
    plat::bar(0, 0, 640, 350);
    kit::message_box(title_rows(), 5, kit::box_mode::draw,
                     {.fill = 15, .text = 9, .mark = 12, .border = 1, .restore = 7}, title_box);
    plat::set_displayed_page(0);
}

} // namespace launcher
