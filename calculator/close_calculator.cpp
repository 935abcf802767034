/*
 * Takes the calculator window off the screen, either at once or after a box that waits for F10.
 * Both ways end in remove_calculator, which restores the screen saved by open_calculator, drops
 * the image and clears the shown flag, so that the next opening saves the screen afresh.
 */
#include "calculator/calculator.h"
#include "kit/input_script.h"
#include "kit/keys.h"
#include "kit/message_box.h"
#include "kit/pointer_targets.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"

namespace calc {

void close_calculator(calculator& c) {
    static constexpr kit::marked_text prompt =
        kit::make_row("Нажмите F10 для выхода из калькулятора"_cp);
    // A light red box with white text and border.
    constexpr kit::box_colours colours{
        .fill = 12, .text = 15, .mark = 15, .border = 15, .restore = 0};
    kit::window_record w = kit::window_record::centred(0, 640, 0, 350, 6, 4);
    // The layout pass fills in the box's corners, which the save needs before the redraw pass puts
    // the box on the screen.
    kit::message_box(std::span(&prompt, 1), 1, kit::box_mode::layout, colours, w);
    plat::saved_image under_prompt = plat::save_image(w.x1, w.y1, w.x2, w.y2);
    kit::message_box(std::span(&prompt, 1), 1, kit::box_mode::redraw, colours, w);

    // The box waits for F10 alone: a press anywhere is that key, a right press or the wheel
    // nothing.
    const kit::pointer_area box{w.x1, w.y1, w.x2, w.y2};
    const plat::pointer_scope pointer(
        [](const kit::pointer_action& action) {
            if (action.kind != kit::pointer_kind::press) return std::vector<std::uint16_t>{};
            return std::vector<std::uint16_t>{kit::key_word(kit::keys::f10, 0)};
        },
        {&box, 1});
    std::int16_t scan = 0;
    std::int16_t character = 0;
    do
        kit::wait_keyboard(scan, character);
    while (scan != kit::keys::f10);

    // The prompt goes first: its saved image may include part of the window, which would come back
    // if it were restored last.
    plat::put_image(w.x1, w.y1, under_prompt);
    remove_calculator(c);
}

void remove_calculator(calculator& c) {
    plat::put_image(c.calc_position_.x, c.calc_position_.y, c.calc_saved_background_);
    c.calc_saved_background_ = {};
    c.calculator_shown_ = false;
}

} // namespace calc
