#include <functional>
#include <string>

#include "calc_fixture.h"
#include "kit/input_field.h"
#include "kit/input_script.h"
#include "launcher/directory_dialog.h"
#include "platform/raster/cp866.h"
#include "platform/session/detail/display_backend.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/keyboard.h"
#include "support/key_script.h"

namespace {

using namespace calc_test;

// A field that opens the calculator with F10: run in mode 1 (draw and edit) or 0 (edit again), it
// returns 0 on Enter and 1 on Esc, and `typed` tells what Enter took.
struct field_under_test {
    const char* name;
    std::function<std::int16_t(kit::field_mode mode)> run;
    std::function<std::string()> typed;
};

class F10 : public calculator_screen {
  protected:
    static void script(std::string_view text) {
        kit::open_input_script(test_support::write_key_script(text));
    }

    float number = -1.0f;
    std::int16_t number_x = 0;
    kit::window_record number_window = kit::window_record::at(100, 200, 6, 4);
    std::string directory = "C:\\LAB";
    launcher::directory_field directory_place;
    kit::window_record directory_window{
        .y1 = 200, .x2 = 639, .centre_x = 1, .area_right = 639, .margin = 6, .gap = 4};

    // The entries hold this and work on the fixture's members, so a value typed in one run is
    // still there in the next. Their order must match the expected texts of the first test.
    std::vector<field_under_test> fields() {
        static constexpr kit::box_colours number_colours{
            .fill = 15, .text = 1, .mark = 12, .border = 9, .restore = 7};
        static constexpr kit::box_colours directory_colours{
            .fill = 15, .text = 0, .mark = 12, .border = 9, .restore = 7};
        return {
            {"input field",
             [this](kit::field_mode mode) {
                 static constexpr kit::marked_text prompt = kit::make_row("Введите число:"_cp);
                 return kit::input_field(prompt, number_window, "%9.2e", number, number_colours,
                                         mode, number_x);
             },
             [this] { return std::to_string(number); }},
            {"directory field",
             [this](kit::field_mode mode) {
                 static constexpr kit::marked_text label = kit::make_row("Ввод:"_cp);
                 return launcher::edit_directory_field(label, directory_window, directory_colours,
                                                       directory, directory_place, mode);
             },
             [this] { return directory; }},
        };
    }
};

// The window stays after the calculator's Esc while the field goes on; Enter leaving the field
// takes it away, and the screen is the one the field leaves without F10.
TEST_F(F10, OpensTheCalculatorAndTheFieldGoesOnWithItsScript) {
    const std::string expected[] = {std::to_string(5.0f), "5"};
    int i = 0;
    for (const field_under_test& f : fields()) {
        SCOPED_TRACE(f.name);
        draw_background();
        script("pause 0 \"5\" Enter");
        ASSERT_EQ(f.run(kit::field_mode::draw), 0);
        const picture without_f10 = live_page(0);

        draw_background();
        calc::calculator fresh({cx, cy});
        calculator_hook_scope hook(fresh);
        script("pause 0 F10 \"5\" Enter");
        const std::string shots = std::string("F10.goes_on.") + std::to_string(i) + ".shots";
        feed({"2*3", enter, esc}, shots);
        EXPECT_EQ(f.run(kit::field_mode::draw), 0);
        EXPECT_EQ(f.typed(), expected[i++]);
        const picture typing = before_key(shots, 2);
        EXPECT_TRUE(line_shows("2*3", "=    6.0000", &typing));
        EXPECT_FALSE(fresh.calculator_shown());
        EXPECT_TRUE(same_area(live_page(0), without_f10, 0, 0, 639, 349));
    }
}

TEST_F(F10, EscInTheFieldTakesTheWindowAwayAfterF10OnTheKeyboard) {
    for (const field_under_test& f : fields()) {
        SCOPED_TRACE(f.name);
        draw_background();
        calc::calculator fresh({cx, cy});
        calculator_hook_scope hook(fresh);
        // This first run draws the field and leaves it without the calculator, which gives the
        // picture that must be back after the window has gone.
        script("pause 0 Esc");
        ASSERT_EQ(f.run(kit::field_mode::draw), 1);
        picture field_drawn = live_page(0);
        const std::string before = f.typed();

        // Opened twice: the screen under the window is saved only the first time.
        script("pause 0 F10 F10 Esc");
        // The first F10 uses 1+1, Enter and Esc; the second uses 2 and Esc. The field's own Esc
        // then closes the window, and that wait drops Esc, Enter and x until F10 ends it.
        feed({"1+1", enter, esc, "2", esc, esc, enter, "x", f10});
        EXPECT_EQ(f.run(kit::field_mode::again), 1);
        EXPECT_EQ(f.typed(), before) << "Esc leaves the value unchanged";
        EXPECT_FALSE(fresh.calculator_shown());
        EXPECT_TRUE(same_area(live_page(0), field_drawn, 0, 0, 639, 349));
    }
}

TEST_F(F10, EscWithoutTheCalculatorReadsNoKeyboard) {
    for (const field_under_test& f : fields()) {
        SCOPED_TRACE(f.name);
        calculator_hook_scope hook(calculator);
        script("pause 0 Esc");
        feed({"7"});
        EXPECT_EQ(f.run(kit::field_mode::draw), 1);
        // The 7 is still waiting: with no window open, Esc in the field must not start the wait
        // for F10.
        EXPECT_EQ(plat::poll_key(), 0x0037);
    }
}

// A press of the mouse at page pixel (x, y), queued with the window's keys.
void press_at(int x, int y) {
    std::vector<std::uint16_t> words;
    plat::detail::append_pointer(words, {plat::pointer_kind::press, x, y});
    plat::detail::screen_memory& block = plat::detail::screen_block();
    for (std::uint16_t word : words)
        block.keys[block.keys_written++ % plat::detail::key_queue_size] = word;
}

// A press on the calculator's window leaves it typing; a press off it is its Esc; the box asking
// for F10 takes a press anywhere as F10.
TEST_F(F10, PressesOnAndOffTheWindowAreWhatTheKeysThere) {
    const std::string shots = "F10.presses.shots";
    for (const field_under_test& f : fields()) {
        SCOPED_TRACE(f.name);
        draw_background();
        calc::calculator on({cx, cy});
        calculator_hook_scope hook(on);
        script("pause 0 F10 \"5\" Enter");
        feed({"2*3", enter, esc}, shots);
        press_at(cx + 300, cy + 10);
        EXPECT_EQ(f.run(kit::field_mode::draw), 0);
        const picture typing = before_key(shots, 2);
        EXPECT_TRUE(line_shows("2*3", "=    6.0000", &typing)) << "a press on the window";

        draw_background();
        calc::calculator off({cx, cy});
        calculator_hook_scope off_hook(off);
        script("pause 0 F10 Esc");
        feed({"7"});
        press_at(600, 330);
        press_at(5, 5);
        EXPECT_EQ(f.run(kit::field_mode::draw), 1);
        EXPECT_FALSE(off.calculator_shown()) << "a press off the window, then on the F10 box";
        EXPECT_EQ(plat::poll_key(), 0x0037) << "no key of the keyboard taken";
    }
}

} // namespace
