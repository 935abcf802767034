/*
 * Ties the menu's order to the programs that serve the works: a row's index becomes a code, the
 * code picks a program word, and command_line builds the call from it. The row order and the
 * switch in handoff_code must change together.
 */
#include "launcher/laboratory_works.h"

#include "kit/input_script.h"
#include "platform/raster/cp866.h"

namespace launcher {

const std::array<kit::marked_text, work_count>& laboratory_menu_rows() {
    static constexpr std::array<kit::marked_text, work_count> rows = {
        kit::make_row(" СВОБОДНОЕ ПАДЕНИЕ ТЕЛА "_cp),
        kit::make_row(" ЗАКОН ГУКА "_cp),
        kit::make_row(" ДВИЖЕНИЕ ТЕЛА ПО НАКЛОННОЙ ПЛОСКОСТИ "_cp),
        kit::make_row(" ДВИЖЕНИЕ ТЕЛА ПО ГОРИЗОНТАЛЬНОЙ ПЛОСКОСТИ "_cp),
        kit::make_row(" СТОЛКНОВЕНИЕ ШАРОВ"_cp),
        kit::make_row(" ДВИЖЕНИЕ ТЕЛА В ВЯЗКОЙ ЖИДКОСТИ"_cp),
        kit::make_row(" КОЛЕБАНИЯ МАТЕМАТИЧЕСКОГО МАЯТНИКА"_cp),
    };
    return rows;
}

const kit::marked_text& laboratory_menu_header() {
    static constexpr kit::marked_text header = kit::make_row("Выберите тип лабораторной работы"_cp);
    return header;
}

// Index 1 gives code 3 and so "level ", while index 2 gives code 1 and so "ramp ".
std::int16_t handoff_code(std::int16_t menu_index) {
    switch (menu_index) {
    case 0:
        return 0;
    case 1:
        return 3;
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        return menu_index;
    }
}

// Codes that share a program are told apart by the word in test.dat. Any code outside 0 to 5 gets
// "swing ".
std::string_view program_word(std::int16_t code) {
    switch (code) {
    case 0:
    case 1:
        return "ramp ";
    case 2:
    case 3:
        return "level ";
    case 4:
        return "impact ";
    case 5:
        return "fluid ";
    default:
        return "swing ";
    }
}

std::string command_line(std::string_view font_directory, std::int16_t code,
                         std::string_view working_directory) {
    std::string line(font_directory);
    // The program word's own trailing blank separates it from the working directory, so none is
    // added here.
    kit::path_join(line, program_word(code));
    line += working_directory;
    line += ' ';
    line += font_directory;
    return line;
}

} // namespace launcher
