#pragma once
// A headless screen with the lab font and a real-keyboard feed for the calculator's tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator.h"
#include "kit/calculator_hook.h"
#include "kit/marked_text.h"
#include "platform/raster/font.h"
#include "platform/raster/screen.h"
#include "platform/session/detail/fresh_machine.h"
#include "platform/session/program.h"
#include "platform/session/settings.h"
#include "support/screen_check.h"

namespace calc_test {

using screen_check::live_page;
using screen_check::picture;

// BIOS key words: scan code in the high byte, character in the low byte.
inline constexpr std::uint16_t enter = 0x1C0D;
inline constexpr std::uint16_t esc = 0x011B;
inline constexpr std::uint16_t backspace = 0x0E08;
inline constexpr std::uint16_t left = 0x4B00;
inline constexpr std::uint16_t right = 0x4D00;
inline constexpr std::uint16_t insert = 0x5200;
inline constexpr std::uint16_t del = 0x5300;
inline constexpr std::uint16_t f10 = 0x4400;

// One key, or every character of a text typed in turn.
struct keys {
    std::vector<std::uint16_t> words;
    keys(std::uint16_t word) : words{word} {}
    keys(const char* text) {
        for (const char* c = text; *c; ++c)
            words.push_back(static_cast<unsigned char>(*c));
    }
    keys(const std::string& text) {
        for (char c : text)
            words.push_back(static_cast<unsigned char>(c));
    }
};

// F10 in the input fields opens this calculator for as long as the scope lives; then the hook set
// before is back.
class calculator_hook_scope {
  public:
    explicit calculator_hook_scope(calc::calculator& c)
        : before_(kit::set_calculator_hook(calc::field_hook(c))) {}
    calculator_hook_scope(const calculator_hook_scope&) = delete;
    calculator_hook_scope& operator=(const calculator_hook_scope&) = delete;
    ~calculator_hook_scope() { kit::set_calculator_hook(std::move(before_)); }

  private:
    kit::calculator_hook before_;
};

// Where the window at (0, 25) puts things with the 8-pixel lab font.
inline constexpr int cx = 0;
inline constexpr int cy = 25;
inline constexpr int window_right = cx + 572; // 65 characters after the 5 of "Ввод:", + 12
inline constexpr int window_bottom = cy + 68;
inline constexpr int line_x = cx + 49; // after "Ввод:" and 3 pixels
inline constexpr int line_y = cy + 29;
inline constexpr int line_right = line_x + 8 * 65 - 2;
inline constexpr int message_x = cx + 6;
inline constexpr int message_y = cy + 47;

class calculator_screen : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::detail::fresh_machine();
        plat::set_video_mode();
        ASSERT_EQ(plat::register_fonts(LAB_DIR "/russ.fon"), 1);
        ASSERT_TRUE(plat::select_font("n1"));
        draw_background();
    }
    void TearDown() override {
        plat::unregister_fonts();
        plat::restore_video_mode();
        plat::detail::fresh_machine();
    }

    // The real keyboard from now on delivers these keys, then none; with a directory, the screen
    // before every script key is written there too (see before_key).
    void feed(const std::vector<keys>& sequence, const std::string& screenshots = "") {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string path = std::string(info->test_suite_name()) + "." + info->name() + "." +
                           std::to_string(++feeds_) + ".keys";
        for (char& c : path)
            if (c == '/') c = '_';
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (const keys& k : sequence)
            for (std::uint16_t word : k.words) {
                const char record[4] = {char(word >> 8), 0, char(word & 0xFF), 0};
                out.write(record, 4);
            }
        out.close();
        plat::settings s;
        s.keyboard_feed = path;
        if (!screenshots.empty()) {
            std::filesystem::remove_all(screenshots);
            std::filesystem::create_directories(screenshots);
        }
        s.screenshots_dir = screenshots;
        plat::detail::fresh_machine(s);
    }

    // The screen the n-th script key (from 1) acted on, in the directory given to feed.
    static picture before_key(const std::string& screenshots, int n) {
        char name[16];
        std::snprintf(name, sizeof name, "/%05d-", n);
        return screen_check::screenshot(screenshots + name + std::string(plat::program_name()) +
                                        ".png");
    }

    // Grey with stripes of every colour, so that a rectangle put back in the wrong place shows.
    static void draw_background() {
        plat::set_colour(7);
        plat::bar(0, 0, 639, 349);
        for (int i = 0; i < 120; ++i) {
            plat::set_colour(i % 16);
            plat::line(i * 6, 0, i * 6 - 200, 349);
        }
    }

    // Draws on page 1 what the area should look like, then compares it with page 0 over the area.
    // (Or compares it with a screenshot.)
    template <typename Draw>
    static ::testing::AssertionResult area_looks_like(int x1, int y1, int x2, int y2, Draw draw,
                                                      const picture* shot = nullptr) {
        const picture found = shot ? *shot : live_page(0);
        plat::set_drawing_page(1);
        plat::set_colour(0);
        plat::bar(x1, y1, x2, y2);
        draw();
        plat::set_drawing_page(0);
        return same_area(found, live_page(1), x1, y1, x2, y2);
    }

    static ::testing::AssertionResult same_area(const picture& found, const picture& expected,
                                                int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (found.at(x, y) != expected.at(x, y))
                    return ::testing::AssertionFailure()
                           << "pixel " << screen_check::pixel_name(x, y) << " is colour "
                           << found.at(x, y) << ", expected " << expected.at(x, y);
        return ::testing::AssertionSuccess();
    }

    // The editor's line shows the expression in colour 7 followed by the result text (if any).
    static ::testing::AssertionResult line_shows(std::string_view expression,
                                                 std::string_view result = {},
                                                 const picture* shot = nullptr) {
        return area_looks_like(
            line_x, line_y, line_right, line_y + 15,
            [&] {
                plat::move_to(line_x, line_y);
                plat::set_colour(7);
                kit::draw_plain_text(expression);
                plat::draw_font_text(result);
            },
            shot);
    }

    // The message area shows the text in colour 12 (empty: nothing).
    static ::testing::AssertionResult message_shows(std::string_view message) {
        return area_looks_like(message_x, message_y, window_right - 6, window_bottom - 2, [&] {
            plat::move_to(message_x, message_y);
            plat::set_colour(12);
            kit::draw_plain_text(message);
        });
    }

    // A calculator as ramp places it, and another one made afresh for each case of a table.
    calc::calculator calculator{{cx, cy}};

  private:
    int feeds_ = 0;
};

} // namespace calc_test
