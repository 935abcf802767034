#include "launcher/launcher_run.h"

#include <cstdint>
#include <string>

#include "calculator/calculator.h"
#include "kit/calculator_hook.h"
#include "kit/input_script.h"
#include "launcher/directory_check.h"
#include "launcher/directory_dialog.h"
#include "launcher/directory_in_use.h"
#include "launcher/font_search.h"
#include "launcher/laboratory_menu.h"
#include "launcher/launcher_state.h"
#include "launcher/title_screen.h"
#include "platform/dos/directory_lock.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "platform/raster/cp866.h"
#include "platform/raster/font.h"
#include "platform/session/console.h"
#include "platform/session/program.h"

namespace launcher {

namespace {

// The start directory is asked for in at most 60 characters, as the lab programs are handed it: a
// longer one is said on the text screen, as the font prompt is, and on standard error.
[[noreturn]] void refuse_long_start_directory() {
    std::string name;
    plat::current_directory(plat::current_drive(), name, std::string::npos);
    plat::print_out(std::string("Имя стартовой директории длиннее 60 символов: "_cp) + name + "\n");
    plat::print_error("launcher: the start directory " + name + " is longer than 60 characters\n");
    plat::end_program(1);
}

} // namespace

int run(int argc, char** argv) {
    plat::start_program("launcher", argc, argv,
                        "launcher   (no arguments: keys come from keys.dat in the current "
                        "directory)");
    if (argc > 1) {
        plat::print_error("launcher: takes no arguments (see --help)\n");
        plat::end_program(2);
    }
    kit::open_input_script("keys.dat");
    // F10 in the directory field opens the calculator in the top-left corner.
    calc::calculator calculator({0, 0});
    kit::set_calculator_hook(calc::field_hook(calculator));

    launcher::launcher_state state;
    if (!plat::current_directory(plat::current_drive(), state.start_directory, 60))
        refuse_long_start_directory();
    auto font = launcher::find_font(state.start_directory, [] {
        std::int16_t scan = 0, character = 0;
        kit::read_script_key(scan, character);
        return character;
    });
    if (!font) plat::end_program(1);
    state.font = *font;

    launcher::show_title_screen(state.title_box);
    state.working_directory = state.start_directory;
    launcher::ask_working_directory(state.dialog, state.working_directory, 0);
    for (;;) {
        while (launcher::check_working_directory(state.working_directory) == 1)
            launcher::ask_working_directory(state.dialog, state.working_directory, 1);
        state.session = plat::lock_directory(state.working_directory);
        if (state.session.state() != plat::lock_state::in_use) break;
        launcher::report_directory_in_use(state.dialog.window, state.working_directory);
        launcher::ask_working_directory(state.dialog, state.working_directory, 1);
    }
    // A file system without locks still serves a session alone.
    if (state.session.state() == plat::lock_state::failed)
        plat::print_error("launcher: cannot lock the working directory " + state.working_directory +
                          ": " + plat::file_result_text(state.session.why()) + "\n");
    plat::unregister_fonts();

    launcher::run_laboratory_menu(state);

    // A file named ndir is left alone: this launcher never makes one.
    plat::unregister_fonts();
    plat::end_program(0);
}

} // namespace launcher
