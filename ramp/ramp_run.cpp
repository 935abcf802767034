#include "ramp/ramp_run.h"

#include <string>
#include <string_view>

#include "calculator/calculator.h"
#include "kit/kit.h"
#include "platform/platform.h"
#include "ramp/handoff.h"
#include "workbench/steps/data_export.h"
#include "works/lab_works.h"

namespace ramp {

namespace {

constexpr std::string_view USAGE = "ramp WORKING-DIRECTORY FONT-DIRECTORY";

[[noreturn]] void refuse(const std::string& message) {
    plat::print_error("ramp: " + message + "\n");
    plat::end_program(2);
}

// A DOS path typed in UTF-8 names what the launcher's code page 866 names; a host path keeps the
// host's own bytes.
std::string directory_argument(std::string_view argument) {
    if (argument.starts_with('/')) return std::string(argument);
    return plat::outside_text_to_cp866(argument);
}

} // namespace

int run(int argc, char** argv) {
    plat::start_program("ramp", argc, argv, USAGE);
    if (argc < 3) refuse("usage: " + std::string(USAGE));
    const std::string working_dir = directory_argument(argv[1]);
    const std::string font_dir = directory_argument(argv[2]);
    const auto handoff_path = joined_path(working_dir, "test.dat");
    if (!handoff_path)
        refuse("the working directory " + working_dir +
               " is too long: test.dat in it must fit in 79 characters");
    const auto font_path = joined_path(font_dir, "russ.fon");
    if (!font_path)
        refuse("the font directory " + font_dir +
               " is too long: russ.fon in it must fit in 79 characters");

    // The launcher's session hands its lock down; started by hand, ramp takes it itself.
    const plat::directory_lock session = plat::lock_directory(working_dir);
    if (session.state() == plat::lock_state::in_use) {
        plat::print_error("ramp: the working directory " + working_dir +
                          " is in use by another session\n");
        plat::end_program(1);
    }
    // A missing directory is said no more than a missing test.dat is.
    if (session.state() == plat::lock_state::failed &&
        session.why().error != plat::file_error::missing)
        plat::print_error("ramp: cannot lock the working directory " + working_dir + ": " +
                          plat::file_result_text(session.why()) + "\n");

    // Without the hand-off file there is nothing to do; the launcher does not look at the status.
    const auto code = take_handoff_code(*handoff_path);
    if (!code) plat::end_program(1);

    // F10 in an input field opens the calculator under the header line.
    calc::calculator calculator({0, 25});
    kit::set_calculator_hook(calc::field_hook(calculator));
    const lab::registered_work* work = lab::work_of_code(*code);
    if (work) plat::set_video_mode();
    if (plat::register_fonts(*font_path) < 1 || !plat::select_font("n1"))
        kit::stop_program("ramp: cannot load the font " + *font_path);
    processing::data_export exporter = processing::data_export::from_settings();
    if (work) {
        kit::open_input_script(work->input_script);
        plat::name_the_work(work->title);
        work->run(*handoff_path, &exporter);
    }
    plat::unregister_fonts();
    plat::end_program(0);
}

} // namespace ramp
