// The pendulum's work as a program of its own, entered as ramp is (working directory and font
// directory, test.dat holding code 6, the input script keys7.dat), so that its whole run is tested
// end to end until the lab's programs share one entry.
#include <string>

#include "calculator/calculator.h"
#include "kit/kit.h"
#include "platform/platform.h"
#include "ramp/handoff.h"
#include "workbench/steps/data_export.h"
#include "works/swing/swing_work.h"

int main(int argc, char** argv) {
    plat::start_program("swing", argc, argv, "swing WORKING-DIRECTORY FONT-DIRECTORY");
    if (argc < 3) plat::end_program(2);
    const auto handoff_path = ramp::joined_path(argv[1], "test.dat");
    const auto font_path = ramp::joined_path(argv[2], "russ.fon");
    if (!handoff_path || !font_path) plat::end_program(2);
    const auto code = ramp::take_handoff_code(*handoff_path);
    if (code != 6) plat::end_program(1);
    calc::calculator calculator({0, 25});
    kit::set_calculator_hook(calc::field_hook(calculator));
    plat::set_video_mode();
    if (plat::register_fonts(*font_path) < 1 || !plat::select_font("n1"))
        kit::stop_program("swing: cannot load the font " + *font_path);
    processing::data_export exporter = processing::data_export::from_settings();
    kit::open_input_script("keys7.dat");
    plat::name_the_work("Колебания математического маятника");
    swing::run_swing(*handoff_path, &exporter);
    plat::unregister_fonts();
    plat::end_program(0);
}
