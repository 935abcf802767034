// The viscous-liquid work as a program of its own for the tests, started as ramp is: the working
// directory (holding test.dat, code 5) and the font directory; it plays keys6.dat.
#include <string>

#include "calculator/calculator.h"
#include "kit/kit.h"
#include "platform/platform.h"
#include "ramp/handoff.h"
#include "workbench/steps/data_export.h"
#include "works/fluid/fluid_run.h"

namespace {

constexpr std::int16_t FLUID_CODE = 5;

[[noreturn]] void refuse(const std::string& message) {
    plat::print_error("fluid: " + message + "\n");
    plat::end_program(2);
}

} // namespace

int main(int argc, char** argv) {
    plat::start_program("fluid", argc, argv, "fluid WORKING-DIRECTORY FONT-DIRECTORY");
    if (argc < 3) refuse("usage: fluid WORKING-DIRECTORY FONT-DIRECTORY");
    const auto handoff_path = ramp::joined_path(argv[1], "test.dat");
    const auto font_path = ramp::joined_path(argv[2], "russ.fon");
    if (!handoff_path || !font_path) refuse("a directory is too long");
    const auto code = ramp::take_handoff_code(*handoff_path);
    if (!code || *code != FLUID_CODE) plat::end_program(1);

    calc::calculator calculator({0, 25});
    kit::set_calculator_hook(calc::field_hook(calculator));
    plat::set_video_mode();
    if (plat::register_fonts(*font_path) < 1 || !plat::select_font("n1"))
        kit::stop_program("fluid: cannot load the font " + *font_path);
    processing::data_export exporter = processing::data_export::from_settings();
    kit::open_input_script("keys6.dat");
    plat::name_the_work("Движение тела в вязкой жидкости");
    lab::run_fluid(*handoff_path, &exporter);
    plat::unregister_fonts();
    plat::end_program(0);
}
