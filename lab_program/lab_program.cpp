#include "lab_program/lab_program.h"

#include <string>

#include "calculator/calculator.h"
#include "kit/kit.h"
#include "lab_program/handoff.h"
#include "platform/platform.h"
#include "workbench/steps/data_export.h"

namespace lab_program {

namespace {

[[noreturn]] void refuse(std::string_view program, const std::string& message) {
    plat::print_error(std::string(program) + ": " + message + "\n");
    plat::end_program(2);
}

// A DOS path typed in UTF-8 names what the launcher's code page 866 names; a host path keeps the
// host's own bytes.
std::string directory_argument(std::string_view argument) {
    if (argument.starts_with('/')) return std::string(argument);
    return plat::outside_text_to_cp866(argument);
}

} // namespace

const lab::registered_work* work_of_code(std::span<const lab::registered_work> works,
                                         std::int16_t code) {
    for (const lab::registered_work& w : works)
        if (w.code == code) return &w;
    return nullptr;
}

int run(const program& p, int argc, char** argv) {
    const std::string said = std::string(p.name) + ": ";
    const std::string usage = std::string(p.name) + " WORKING-DIRECTORY FONT-DIRECTORY";
    plat::start_program(p.name, argc, argv, usage);
    if (argc < 3) refuse(p.name, "usage: " + usage);
    const std::string working_dir = directory_argument(argv[1]);
    const std::string font_dir = directory_argument(argv[2]);
    const auto handoff_path = joined_path(working_dir, "test.dat");
    if (!handoff_path)
        refuse(p.name, "the working directory " + working_dir +
                           " is too long: test.dat in it must fit in 79 characters");
    const auto font_path = joined_path(font_dir, "russ.fon");
    if (!font_path)
        refuse(p.name, "the font directory " + font_dir +
                           " is too long: russ.fon in it must fit in 79 characters");

    // The launcher's session hands its lock down; started by hand, the program takes it itself.
    const plat::directory_lock session = plat::lock_directory(working_dir);
    if (session.state() == plat::lock_state::in_use) {
        plat::print_error(said + "the working directory " + working_dir +
                          " is in use by another session\n");
        plat::end_program(1);
    }
    // A missing directory is said no more than a missing test.dat is.
    if (session.state() == plat::lock_state::failed &&
        session.why().error != plat::file_error::missing)
        plat::print_error(said + "cannot lock the working directory " + working_dir + ": " +
                          plat::file_result_text(session.why()) + "\n");

    // Without the hand-off file there is nothing to do; the launcher does not look at the status.
    const auto code = take_handoff_code(p.name, *handoff_path);
    if (!code) plat::end_program(1);

    // F10 in an input field opens the calculator under the header line.
    calc::calculator calculator({0, 25});
    kit::set_calculator_hook(calc::field_hook(calculator));
    const lab::registered_work* work = work_of_code(p.works, *code);
    if (work) plat::set_video_mode();
    if (plat::register_fonts(*font_path) < 1 || !plat::select_font("n1"))
        kit::stop_program(said + "cannot load the font " + *font_path);
    processing::data_export exporter = processing::data_export::from_settings();
    if (work) {
        kit::open_input_script(work->input_script);
        plat::name_the_work(work->title);
        work->run(*handoff_path, &exporter);
    }
    plat::unregister_fonts();
    plat::end_program(0);
}

} // namespace lab_program
