/*
 * Runs a walk of keys and draws its cursor. run() passes keys to take() until the leave key, then
 * calls end(). show() must come before move(), as it saves the screen that remove() puts back.
 */
#include "workbench/steps/point_walk.h"

#include "platform/session/bell.h"

namespace processing {

namespace {

constexpr std::int16_t CURSOR_LINE_COLOUR = 9;

} // namespace

void walk_cursor::draw(std::int16_t x, std::int16_t y, kit::cursor_mode mode) {
    kit::draw_point_cursor(cursor_, x, y, line_bottom_, CURSOR_LINE_COLOUR, mark_colour_, mode,
                           screen_.marker_size, screen_.marker_shape);
}

void walk_cursor::show(std::int16_t x, std::int16_t y) {
    // The phase in the shared layout is first_draw only while the first picture is made; from then
    // on it says move.
    screen_.cursor_state = cursor_phase::first_draw;
    draw(x, y, kit::cursor_mode::save_and_draw);
    screen_.cursor_state = cursor_phase::move;
    shown_ = true;
}

void walk_cursor::move(std::int16_t x, std::int16_t y) {
    draw(x, y, kit::cursor_mode::move);
}

void walk_cursor::remove() {
    // Makes a repeated remove() do nothing, so an old background is not put back twice.
    if (!shown_) return;
    screen_.cursor_state = cursor_phase::remove;
    draw(0, 0, kit::cursor_mode::put_back);
    screen_.cursor_state = cursor_phase::first_draw;
    shown_ = false;
}

void point_walk::run() {
    begin();
    while (true) {
        const walk_key key = read_walk_key();
        if (key == walk_key::leave) break;
        if (!take(key)) plat::beep();
    }
    end();
}

} // namespace processing
