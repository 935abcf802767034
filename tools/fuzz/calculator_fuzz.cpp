// Feeds arbitrary lines of up to 60 characters to the evaluator on a headless screen with the lab
// font, so that error messages are drawn: it must neither crash, nor read outside the line, nor
// hang; a value it reports must be finite, and the drawing path must agree with the pure one.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calculator/calculator.h"
#include "platform/raster/font.h"
#include "platform/raster/screen.h"
#include "platform/session/program.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    (void)argc;
    // libFuzzer's own options are not the program's.
    char* program_only[] = {(*argv)[0], nullptr};
    plat::start_program("calculator_fuzz", 1, program_only, "calculator_fuzz [libFuzzer options]");
    plat::set_video_mode();
    if (plat::register_fonts(LAB_FONT) < 1 || !plat::select_font("n1")) std::abort();
    return 0;
}

namespace {

// Where the window at (0, 25) puts its message area.
constexpr calc::calc_area message_area{.x = 6, .y = 72, .right = 566, .bottom = 91};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 60) return -1;
    // A copy of exactly the line, so that any read past its end is caught.
    std::string line(reinterpret_cast<const char*>(data), size);
    calc::evaluation pure = calc::evaluate(line);
    float result = NAN;
    std::int16_t status = calc::evaluate_expression(line, result, message_area);
    bool sound =
        status == pure.status && (status == 2 ? !calc::calc_error_message(pure.error).empty()
                                              : std::isfinite(result) && result == pure.value);
    if (!sound) std::abort();
    return 0;
}
