/*
 * Runs the loop that offers the laboratory works and starts the chosen one. Each pass registers
 * the fonts, clears the screen, takes a choice, has hand_off put the work's code into test.dat and
 * then runs the lab program. launcher_state carries the font's place, the working directory and
 * the last choice from one pass to the next.
 */
#include "launcher/laboratory_menu.h"

#include <array>
#include <string>

#include "kit/input_script.h"
#include "kit/lab_palette.h"
#include "kit/list_menu.h"
#include "kit/message_box.h"
#include "launcher/handoff_failure.h"
#include "launcher/kept_reports.h"
#include "launcher/laboratory_works.h"
#include "launcher/program_missing.h"
#include "platform/dos/command.h"
#include "platform/dos/files.h"
#include "platform/raster/cp866.h"
#include "platform/raster/font.h"
#include "platform/raster/screen.h"
#include "platform/session/console.h"

namespace launcher {

namespace {

constexpr kit::list_menu_colours menu_colours = kit::palette::list_menu;

// Nothing here takes the box down again: the failure reports and the next pass of the menu clear
// the whole screen instead.
void show_loading_box(const kit::window_record& title_box) {
    static constexpr kit::marked_text row = kit::make_row("Идет загрузка программы. Ждите..."_cp);
    // Between the title's bottom edge and the screen's.
    kit::window_record box = kit::window_record::centred(0, 640, title_box.y2, 350, 6, 4);
    kit::message_box({&row, 1}, 1, kit::box_mode::draw,
                     {.fill = 15, .text = 9, .mark = 12, .border = 1, .restore = 7}, box);
}

} // namespace

void run_laboratory_menu(launcher_state& state) {
    for (;;) {
        // This belongs inside the loop: a start lets the fonts go, and the menu needs them back
        // before it selects one.
        plat::register_fonts(state.font.path);
        plat::select_font("n1");
        plat::set_colour(7);
        plat::bar(0, 0, 640, 350);
        kit::window_record menu = kit::window_record::centred(0, 640, 50, 350, 6, 4);
        kit::list_menu(work_count, {&laboratory_menu_header(), 1}, 1, laboratory_menu_rows(), menu,
                       menu_colours, state.last_choice, kit::list_style::numbered);
        // The works are rows 0 to 6, so 7 means leaving the menu.
        if (state.last_choice == work_count) return;

        const std::int16_t code = handoff_code(state.last_choice);
        show_loading_box(state.title_box);
        // The result is true on failure, the reverse of a file_result. This step comes before the
        // fonts are let go because report_handoff_failure draws its box without registering them
        // itself.
        if (auto failure = hand_off(state.working_directory, code)) {
            report_handoff_failure(state.title_box, failure.access, failure.path, failure.why);
            continue;
        }
        plat::unregister_fonts();
        const std::string line = command_line(state.font.directory, code, state.working_directory);
        if (!plat::run_command(line)) {
            plat::print_error(std::string("launcher: cannot run ") + line + "\n");
            // Nothing will take the hand-off: it must not wait for the next program started.
            plat::delete_file(handoff_path(state.working_directory));
            // The box waits for a key, so test.dat is dealt with before it. The fonts are
            // unregistered at this point, and the report brings them back only for its own box.
            report_program_missing(state.font.path, state.title_box, line);
        }
    }
}

} // namespace launcher
