// The collision as a program of its own for the tests, until the lab's entry starts it: the
// entry's command line and hand-off, code 4 and its script keys5.dat, the work, the exit status.
#include <string>

#include "calculator/calculator.h"
#include "kit/kit.h"
#include "platform/platform.h"
#include "ramp/handoff.h"
#include "workbench/steps/data_export.h"
#include "works/impact/impact_work.h"

namespace {

constexpr std::int16_t IMPACT_CODE = 4;

[[noreturn]] void refuse(const std::string& message) {
    plat::print_error("impact: " + message + "\n");
    plat::end_program(2);
}

} // namespace

int main(int argc, char** argv) {
    plat::start_program("impact", argc, argv, "impact WORKING-DIRECTORY FONT-DIRECTORY");
    if (argc < 3) refuse("usage: impact WORKING-DIRECTORY FONT-DIRECTORY");
    const auto handoff_path = ramp::joined_path(argv[1], "test.dat");
    const auto font_path = ramp::joined_path(argv[2], "russ.fon");
    if (!handoff_path || !font_path) refuse("a directory is too long");
    const auto code = ramp::take_handoff_code(*handoff_path);
    if (!code) plat::end_program(1);
    calc::calculator calculator({0, 25});
    kit::set_calculator_hook(calc::field_hook(calculator));
    if (*code == IMPACT_CODE) plat::set_video_mode();
    if (plat::register_fonts(*font_path) < 1 || !plat::select_font("n1"))
        kit::stop_program("impact: cannot load the font " + *font_path);
    processing::data_export exporter = processing::data_export::from_settings();
    if (*code == IMPACT_CODE) {
        kit::open_input_script("keys5.dat");
        plat::name_the_work("Столкновение шаров");
        lab::run_impact_work(*handoff_path, &exporter);
    }
    plat::unregister_fonts();
    plat::end_program(0);
}
