// The browser edition writes no pictures: where the native build writes a screenshot, the page
// may take the canvas itself (its test does), numbered as the screenshots are.
#include <emscripten.h>

#include <string>

#include "platform/raster/capture.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/program.h"
#include "platform/session/web/page_session.h"

EM_JS(int, lab_page_wants_screens, (), { return Module.labCapture ? 1 : 0; });

EM_JS(void, lab_page_capture, (unsigned number, const char* program),
      { Module.labCapture(number, UTF8ToString(program)); });

namespace plat {

namespace {

void offer_screen() {
    if (!lab_page_wants_screens()) return;
    unsigned number = ++detail::screen_block().screenshot_count;
    detail::show_now();
    std::string program(program_name());
    lab_page_capture(number, program.c_str());
}

} // namespace

bool write_png(std::string_view) {
    return false;
}

bool read_png(std::string_view, std::vector<std::uint8_t>&, int&, int&) {
    return false;
}

void screenshot_before_key() {
    offer_screen();
}

void screenshot_at_end() {
    offer_screen();
}

} // namespace plat
