#include "calculator/calculator.h"
#include "kit/input_script.h"
#include "kit/message_box.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"

namespace calc {

void close_calculator() {
    static constexpr kit::marked_text prompt =
        kit::make_row("Нажмите F10 для выхода из калькулятора"_cp);
    kit::window_record w;
    w.centre_x = 1;
    w.area_right = 640;
    w.centre_y = 1;
    w.area_bottom = 350;
    w.margin = 6;
    w.gap = 4;
    // A light red box with white text and border, over a buffer of its own: the message boxes'
    // shared slot may hold another box's background.
    kit::message_box(std::span(&prompt, 1), 1, kit::box_layout, 12, 15, 15, 15, 0, w);
    plat::saved_image under_prompt = plat::save_image(w.x1, w.y1, w.x2, w.y2);
    kit::message_box(std::span(&prompt, 1), 1, kit::box_redraw, 12, 15, 15, 15, 0, w);

    constexpr std::int16_t f10 = 68;
    std::int16_t scan = 0;
    std::int16_t character = 0;
    do
        kit::poll_keyboard(scan, character);
    while (scan != f10);

    plat::put_image(w.x1, w.y1, under_prompt);
    plat::put_image(calc_position().x, calc_position().y, calc_saved_background());
    calc_saved_background() = {};
    calculator_shown() = 0;
}

} // namespace calc
