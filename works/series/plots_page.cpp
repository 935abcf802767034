/*
 * Keeps a page of plots apart from the work's own screen by drawing on page 1 while page 0 stays
 * intact. The constructor copies the bottom strip of page 0 and leaves page 1 as the drawing page,
 * so the plots have to be drawn between construction and show(). show() then puts the strip in,
 * loops on keys, and ends with page 0 both displayed and drawn on.
 */
#include "works/series/plots_page.h"

#include "experiment/prompt_colours.h"
#include "kit/any_key_press.h"
#include "kit/input_script.h"
#include "kit/message_box.h"
#include "platform/raster/cp866.h"

namespace lab {

namespace {

constexpr std::int16_t THEORY_KEY = 63; // F5
constexpr int BACKGROUND = 7;

// Selects page 0 itself, so the copy doesn't depend on the page the caller was drawing on; the
// constructor's body has to switch to page 1 afterwards.
plat::saved_image save_strip(std::int16_t top) {
    plat::set_drawing_page(0);
    return plat::save_image(0, top, plat::screen_width - 1, plat::screen_height - 1);
}

} // namespace

plots_page::plots_page(const kit::window_record& bottom_bar)
    : bar_top_(bottom_bar.y1), strip_(save_strip(bottom_bar.y1)) {
    plat::set_drawing_page(1);
    plat::set_colour(BACKGROUND);
    plat::bar(0, 0, plat::screen_width - 1, plat::screen_height - 1);
}

void plots_page::show(kit::window_record& prompt_window,
                      const std::function<void()>& draw_theory) const {
    // The strip is put back on each pass, since the theory just drawn may have run over it, but
    // the prompt box is drawn on the first pass only.
    for (bool first = true;; first = false) {
        plat::put_image(0, bar_top_, strip_);
        plat::set_displayed_page(1);
        if (first) {
            prompt_window.y1 = -1;
            prompt_window.area_left = 0;
            // The prompt's bottom edge stays five pixels above the strip: a bar top of 330 gives
            // 325.
            prompt_window.y2 = static_cast<std::int16_t>(bar_top_ - 5);
            const kit::marked_text press = kit::make_row("Нажмите любую клавишу"_cp);
            kit::message_box({&press, 1}, 1, kit::box_mode::draw, PROMPT_COLOURS, prompt_window);
        }
        // A press anywhere is the key the prompt asks for; F5 is on the page's key bar.
        const kit::any_key_press pointer(
            {prompt_window.x1, prompt_window.y1, prompt_window.x2, prompt_window.y2});
        std::int16_t scan = 0, character = 0;
        kit::read_script_key(scan, character);
        // Only the scan code decides; the character read with it is ignored.
        if (scan != THEORY_KEY) break;
        draw_theory();
    }
    plat::set_displayed_page(0);
    plat::set_drawing_page(0);
}

} // namespace lab
