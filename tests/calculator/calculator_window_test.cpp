/*
 * Tests the calculator window from opening to closing by comparing pixels of the live page.
 * Opening saves the screen under the window and returns at Esc with the window still up; closing
 * waits for F10, then puts the saved screen back. Each test feeds its keys before the call that
 * reads them, since a feed that runs dry ends the program.
 */
#include <string>

#include "calc_fixture.h"
#include "kit/input_script.h"
#include "platform/raster/cp866.h"
#include "platform/session/console.h"
#include "platform/session/keyboard.h"

namespace {

using namespace calc_test;

class CalculatorWindow : public calculator_screen {};

TEST_F(CalculatorWindow, DrawnAtItsPositionAndLeftShownAfterEsc) {
    picture before = live_page(0);
    feed({esc});
    calc::open_calculator(calculator);
    EXPECT_TRUE(calculator.calculator_shown());
    EXPECT_TRUE(area_looks_like(cx, cy, window_right, window_bottom, [] {
        plat::set_colour(9);
        plat::rectangle(cx, cy, window_right, window_bottom);
        plat::rectangle(cx + 1, cy + 1, window_right - 1, window_bottom - 1);
        plat::set_colour(7);
        plat::move_to(cx + 10, cy + 11); // centred, half a line below the top for its ^
        kit::draw_plain_text(
            "Используйте:0-9, +, -, /, *, ^, (, ),sin,cos,tan,exp,log   ESC -выход"_cp);
        plat::move_to(cx + 6, cy + 29);
        kit::draw_plain_text("Ввод:"_cp);
    }));
    picture after = live_page(0);
    // The window starts at x = 0, so three strips cover the rest of the screen: right of it, below
    // it and above it.
    EXPECT_TRUE(same_area(after, before, window_right + 1, 0, 639, 349)) << "right of the window";
    EXPECT_TRUE(same_area(after, before, 0, window_bottom + 1, 639, 349)) << "below the window";
    EXPECT_TRUE(same_area(after, before, 0, 0, 639, cy - 1)) << "above the window";
    const calc::calc_area& area = calculator.calc_message_area();
    EXPECT_EQ(area.x, cx + 6);
    EXPECT_EQ(area.y, cy + 47);
    EXPECT_EQ(area.right, window_right - 6);
    EXPECT_EQ(area.bottom, window_bottom - 2);
}

TEST_F(CalculatorWindow, ClosingRestoresTheScreenFirstSavedAndDropsEveryKeyButF10) {
    picture before = live_page(0);
    feed({"2+3", enter, esc});
    calc::open_calculator(calculator);
    // Drawn over the window meanwhile; opening again must not save the screen a second time.
    plat::set_colour(14);
    // The bar stays inside the window. If the second opening saved the screen again, these pixels
    // would come back on closing and the comparison with the first picture would fail.
    plat::bar(cx + 100, cy + 10, cx + 300, cy + 50);
    feed({"7", esc});
    calc::open_calculator(calculator);
    EXPECT_TRUE(calculator.calculator_shown());

    // Closing must swallow the keys up to and including F10, even Esc and Enter, which have a
    // meaning while the window is being edited. The 9 after F10 must stay unread.
    feed({esc, enter, "a1", 0x011B, backspace, 0x3B00, f10, "9"});
    calc::close_calculator(calculator);
    EXPECT_FALSE(calculator.calculator_shown());
    EXPECT_FALSE(calculator.holds_saved_background());
    EXPECT_TRUE(same_area(live_page(0), before, 0, 0, 639, 349));
    // A typed character is fed with scan code 0, so the 9 arrives as 0x0039.
    EXPECT_EQ(plat::poll_key(), 0x0039) << "the wait ends with the F10";
}

TEST_F(CalculatorWindow, OpensWhereTheProgramPutsIt) {
    calc::calculator at_corner({0, 0}); // where the launcher puts it
    picture before = live_page(0);
    feed({esc});
    calc::open_calculator(at_corner);
    picture after = live_page(0);
    // The far corner is 0 + 572, 0 + 68. The frame is two pixels thick, at 0 and 1, so (2, 2) is
    // already the black inside.
    EXPECT_EQ(after.at(0, 0), 9);
    EXPECT_EQ(after.at(572, 68), 9);
    EXPECT_EQ(after.at(2, 2), 0);
    EXPECT_TRUE(same_area(after, before, 0, 69, 639, 349)) << "below the window";
    EXPECT_EQ(at_corner.calc_message_area().y, 47);
    feed({f10});
    calc::close_calculator(at_corner);
    EXPECT_TRUE(same_area(live_page(0), before, 0, 0, 639, 349));
}

// Spent keyboard feeds stop the program as an exhausted input script does, never spinning.
TEST_F(CalculatorWindow, SpentKeyboardStopsCleanly) {
    // The statement runs in a child process, so its spent feed and open window do not reach the
    // test itself, which opens the calculator afresh below.
    EXPECT_EXIT(
        {
            feed({"2+"});
            calc::open_calculator(calculator);
        },
        ::testing::ExitedWithCode(2), "no more keys from the keyboard");
    feed({esc});
    calc::open_calculator(calculator);
    EXPECT_EXIT(
        {
            // The prompt box must be up while the calculator waits for F10.
            kit::add_stop_action([] {
                // This runs while the program is stopping, when the screen still holds what was
                // drawn during the wait. It looks for two frame pixels and for text, meaning
                // something other than colour 12 in the inner area.
                picture p = live_page(0);
                bool shown = p.at(162, 164) == 15 && p.at(163, 165) == 12 &&
                             screen_check::area_has_other_than(p, 168, 168, 471, 181, 12);
                plat::print_error(shown ? "prompt box shown\n" : "no prompt box\n");
            });
            feed({esc, enter});
            calc::close_calculator(calculator);
        },
        ::testing::ExitedWithCode(2), "prompt box shown");
}

} // namespace
