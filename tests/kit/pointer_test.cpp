/*
 * Checks that mouse presses on a kit screen act as the keys they stand for. Each case runs the
 * same screen twice in a window on a private X server: once with a helper thread clicking on the
 * pointer areas the screen has published, once with the keys pushed into SDL's event queue
 * beforehand. The two runs must give the same result and the same pixels before each key, and the
 * saved session must hold the same keys for both. The fixture opens the window, turns page points
 * into screen points and collects the pointer shapes the helper notes.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kit/keys.h"
#include "kit/kit.h"
#include "kit/point_targets.h"
#include "platform/raster/font.h"
#include "platform/raster/screen.h"
#include "platform/session/detail/background_work.h"
#include "platform/session/detail/fresh_machine.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/key_script_text.h"
#include "platform/session/keyboard.h"
#include "platform/session/saved_keys.h"
#include "platform/session/settings.h"
#include "session/x_input.h"
#include "support/screen_check.h"

namespace {

constexpr auto item = "Пункт"_cp;
constexpr auto first = "Первый"_cp;
constexpr auto second = "Второй"_cp;
constexpr auto third = "Выход"_cp;

// A press of the mouse as the test makes it: on the middle of the n-th area where the pointer
// shows a hand, or at a point of the page; with button 1 (left), 3 (right), 4 or 5 (the wheel),
// or 0 for a move alone, after which the pointer's shape is noted.
struct press {
    // An index of 0 or more takes precedence over x and y; -1 means the point is used.
    int area = -1;
    int x = 0, y = 0;
    int button = 1;
};

// What a run of a kit screen gave: its result and the screens before each key it read.
struct outcome {
    int result = 0;
    // There is one picture for each key read, so the size also tells how many keys the screen
    // took.
    std::vector<screen_check::picture> screens;
};

SDL_Window* the_sdl_window() {
    // SDL numbers windows from 1 and gives null for an id not in use, so the first hit is the
    // window the platform code opened.
    for (Uint32 id = 1; id < 1000; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

// SDL's key events for the BIOS words the presses stand for.
SDL_Event key_event(std::uint16_t word) {
    SDL_Scancode code = SDL_SCANCODE_UNKNOWN;
    // The high byte of the word is the scan code: 0x4D00 gives 0x4D, Right. The low byte, the
    // character, is not passed on, and a scan code not listed here stays SDL_SCANCODE_UNKNOWN.
    switch (word >> 8) {
    case kit::keys::up:
        code = SDL_SCANCODE_UP;
        break;
    case kit::keys::down:
        code = SDL_SCANCODE_DOWN;
        break;
    case kit::keys::left:
        code = SDL_SCANCODE_LEFT;
        break;
    case kit::keys::right:
        code = SDL_SCANCODE_RIGHT;
        break;
    case kit::keys::page_up:
        code = SDL_SCANCODE_PAGEUP;
        break;
    case kit::keys::page_down:
        code = SDL_SCANCODE_PAGEDOWN;
        break;
    case kit::keys::enter:
        code = SDL_SCANCODE_RETURN;
        break;
    case kit::keys::esc:
        code = SDL_SCANCODE_ESCAPE;
        break;
    default:
        break;
    }
    // Zeroing the event leaves the modifiers empty, so no Shift or Ctrl appears to be held.
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = code;
    event.key.keysym.sym = SDL_GetKeyFromScancode(code);
    return event;
}

// A kit screen in a window on an X server of the test's own, read in keyboard mode.
class pointer_screens : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip only leaves SetUp; GoogleTest still calls TearDown, which sees the null window_
        // and does nothing.
        if (!server_.running()) GTEST_SKIP() << "no Xvfb to start";
        // SDL reads this variable when its video part starts, so it must be set before
        // set_video_mode.
        setenv("SDL_VIDEODRIVER", "x11", 1);
        dir_ = std::filesystem::absolute("pointer_screens");
        // Screenshots left by an earlier run would be counted with the new ones, so the directory
        // starts empty.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        settings_.video = plat::video_kind::window;
        settings_.clock = plat::clock_kind::real;
        settings_.input = plat::input_kind::keyboard;
        settings_.save_keys_path = (dir_ / "saved.txt").string();
        plat::detail::fresh_machine(settings_);
        std::string message;
        ASSERT_TRUE(plat::detail::begin_saved_keys(message)) << message;
        plat::set_video_mode();
        // The video mode is restored here because TearDown returns early while window_ is null.
        if (!plat::detail::screen_block().window_open) {
            plat::restore_video_mode();
            GTEST_SKIP() << "no window on the test's X server";
        }
        ASSERT_EQ(plat::register_fonts(LAB_DIR "/russ.fon"), 1);
        ASSERT_TRUE(plat::select_font("n1"));
        ASSERT_TRUE(x_.connected());
        // The window is on the screen when SDL says it is shown and a few frames have gone.
        for (int i = 0; i < 50; ++i) {
            // Fifty rounds of 10 ms give the window half a second or more, and polling keeps its
            // events being handled meanwhile.
            plat::poll_key();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        window_ = the_sdl_window();
        ASSERT_NE(window_, nullptr);
    }

    void TearDown() override {
        if (!window_) return;
        plat::unregister_fonts();
        plat::restore_video_mode();
        plat::detail::fresh_machine();
        std::filesystem::remove_all(dir_);
    }

    // The root window's pixel over page pixel (x, y), through the window's 4:3 box.
    std::pair<int, int> on_screen(int x, int y) const {
        int wx = 0, wy = 0, width = 0, height = 0;
        SDL_GetWindowPosition(window_, &wx, &wy);
        SDL_GetWindowSize(window_, &width, &height);
        // The page is shown in the largest 4:3 box that fits, centred. In a 1000 by 600 window the
        // box is min(1000, 800) = 800 wide and 600 high, with 100 pixels free on either side.
        const int box_width = std::min(width, height * 4 / 3);
        const int box_height = box_width * 3 / 4;
        const int bx = (width - box_width) / 2, by = (height - box_height) / 2;
        // Half a pixel is added to aim at the middle of the page pixel. In that 800 wide box, x =
        // 320 on a 640 wide page gives 320.5 * 800 / 640 = 400.6, cut to 400, to which the box and
        // window offsets are added.
        return {wx + bx + int((x + 0.5) * box_width / plat::screen_width),
                wy + by + int((y + 0.5) * box_height / plat::screen_height)};
    }

    // Runs `screen` with screenshots before every key into a directory of its own; with
    // `presses`, a helper makes them as a person would once the screen's hand areas are out.
    outcome run(const std::string& name, const std::function<int()>& screen,
                const std::vector<press>& presses, const std::vector<std::uint16_t>& keys) {
        const std::filesystem::path shots = dir_ / name;
        std::filesystem::create_directories(shots);
        // The screenshot directory goes into a copy, so settings_ stays the same for the next run.
        plat::settings s = settings_;
        s.screenshots_dir = shots.string();
        plat::detail::install_settings(s);
        plat::detail::screen_block().screenshot_count = 0;
        // Both runs of a case must start from the same page, or their pictures would differ before
        // any key was read.
        plat::set_colour(7);
        plat::bar(0, 0, 639, 349);
        // The keys are queued before the screen starts and wait there in order.
        for (std::uint16_t k : keys) {
            SDL_Event e = key_event(k);
            SDL_PushEvent(&e);
        }
        auto& block = plat::detail::screen_block();
        // Read before the helper and the screen start, so the areas this screen publishes are sure
        // to show as a change. Two threads use the counter, hence the atomic access.
        const std::uint32_t before = std::atomic_ref<std::uint32_t>(block.hand_generation).load();
        std::atomic<bool> done = false;
        std::thread person([&] {
            // A run by keys needs no helper, so the thread ends at once.
            if (presses.empty()) return;
            // The wait also ends when the screen returns without publishing any areas; otherwise
            // join would never come back.
            while (!done && std::atomic_ref<std::uint32_t>(block.hand_generation).load() == before)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            for (const press& p : presses) {
                int x = p.x, y = p.y;
                if (p.area >= 0) {
                    // The area is looked up at the moment of the press, so the index refers to
                    // what the screen shows by then.
                    const plat::pointer_area a = block.hand_areas[p.area];
                    x = (a.x1 + a.x2) / 2;
                    y = (a.y1 + a.y2) / 2;
                }
                auto [sx, sy] = on_screen(x, y);
                if (p.button != 0) {
                    x_.click(sx, sy, p.button);
                    continue;
                }
                x_.move_mouse(sx, sy);
                const bool over = p.area >= 0;
                // Starting from the opposite of the expected shape forces at least one look at the
                // cursor. The loop gives it up to 200 * 5 ms, one second; if the shape never
                // comes, the wrong value is stored and the final check of hands_ fails.
                bool hand = !over;
                for (int i = 0; i < 200 && hand != over; ++i) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    // A cursor other than SDL's default counts as a hand.
                    hand = SDL_GetCursor() != SDL_GetDefaultCursor();
                }
                hands_.push_back(hand);
            }
            // Presses that bring no keys would leave the screen waiting: the window is closed
            // after a while, which ends the test program.
            for (int i = 0; i < 2000 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Reached when the screen has returned or after 2000 waits of 5 ms, about ten seconds;
            // only in the second case is the quit event sent.
            if (done) return;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        outcome out;
        // The screen runs on the thread that opened the window, as SDL wants for event handling;
        // the helper only supplies input.
        out.result = screen();
        // The flag must be set before the join, or the helper would sit out its ten seconds and
        // then send the quit event.
        done = true;
        person.join();
        // Pending work is finished before the directory is listed, so that the list does not miss
        // a screenshot.
        plat::detail::finish_background_work();
        std::vector<std::string> files;
        for (const auto& f : std::filesystem::directory_iterator(shots))
            files.push_back(f.path().string());
        // A directory is listed in no fixed order, while the pictures of the two runs are compared
        // by position, so the names are sorted.
        std::sort(files.begin(), files.end());
        for (const std::string& f : files)
            out.screens.push_back(screen_check::screenshot(f));
        return out;
    }

    std::vector<plat::key_record> saved_keys() const {
        std::ifstream in(settings_.save_keys_path);
        std::stringstream text;
        text << in.rdbuf();
        std::string message;
        auto script = plat::parse_key_script(text.str(), "saved.txt", message);
        EXPECT_TRUE(script) << message;
        // A file that does not parse fails the test and gives an empty list, so the caller can
        // still go on to compare.
        return script ? script->keys : std::vector<plat::key_record>{};
    }

    // Members are built in this order and destroyed in reverse, so the server outlives the x_ that
    // uses it.
    session_test::private_x_server server_;
    session_test::x_input x_;
    std::filesystem::path dir_;
    plat::settings settings_;
    SDL_Window* window_ = nullptr;
    // The helper thread fills this and the test reads it only after the join, so it needs no lock.
    std::vector<bool> hands_; // the pointer's shape after each move alone: a hand or not
};

// Scan code in the high byte, character in the low one: enter is scan code 0x1C with character
// 0x0D, and the arrows have character 0.
constexpr std::uint16_t up = 0x4800, down = 0x5000, left = 0x4B00, right = 0x4D00,
                        page_down = 0x5100, enter = 0x1C0D, esc = 0x011B;

// Presses of the mouse on each kind of target give the screens, the results and the saved keys
// the keys they stand for give; the pointer is a hand over a target and an arrow elsewhere.
TEST_F(pointer_screens, PressesAreTheKeysTheyStandFor) {
    const kit::list_menu_colours list_colours{.row_fill = 1,
                                              .row_text = 14,
                                              .highlight = 4,
                                              .row_mark = 12,
                                              .border = 15,
                                              .restore = 7,
                                              .exit_fill = 2,
                                              .exit_text = 15,
                                              .header_fill = 3,
                                              .header_text = 0};
    auto list = [&](std::int16_t start) {
        // start is a parameter of the outer lambda and is gone when the screen runs, so it is
        // copied; the colours live in the test body and can be held by reference.
        return [&, start] {
            // With four items the rows are 0 to 3 and the exit row is 4, which is also the result
            // of Esc.
            std::vector<kit::marked_text> items(4, kit::make_row(item.view()));
            const kit::marked_text header = kit::make_row("Меню"_cp);
            kit::window_record w = kit::window_record::centred(0, 640, 0, 350, 6, 4);
            std::int16_t selection = start;
            kit::list_menu(4, {&header, 1}, 1, items, w, list_colours, selection,
                           kit::list_style::plain_saved);
            return int(selection);
        };
    };
    const std::array<std::string_view, 3> labels = {first, second, third};
    const std::array<std::string_view, 3> hints = {"", "", ""};
    const std::array<std::int16_t, 3> key_positions = {0, 0, 0};
    const kit::menu_bar_colours bar_colours{.bar_fill = 1,
                                            .highlight = 4,
                                            .label_text = 15,
                                            .key_letter = 14,
                                            .hint_fill = 2,
                                            .hint_text = 0,
                                            .chosen = 6,
                                            .restore = 7};
    auto bar = [&] {
        // One state and one window serve all three phases, so the removal works on what the draw
        // phase left in them.
        kit::menu_bar_state state(true);
        kit::window_record w = kit::window_record::at(0, 0, 10, 4);
        std::int16_t selection = 0;
        kit::menu_bar(state, 3, labels, hints, key_positions, 2, selection, kit::bar_phase::draw,
                      bar_colours, w);
        kit::menu_bar(state, 3, labels, hints, key_positions, 2, selection, kit::bar_phase::run,
                      bar_colours, w);
        kit::menu_bar(state, 3, labels, hints, key_positions, 2, selection, kit::bar_phase::remove,
                      bar_colours, w);
        return int(selection);
    };
    auto yes_no = [&] {
        kit::yes_no_state state(true);
        kit::window_record w = kit::window_record::centred(0, 640, 0, 350, 10, 4);
        std::int16_t answer = 0;
        const kit::yes_no_colours colours{
            .fill = 1, .highlight = 4, .text = 15, .key_letter = 14, .restore = 7};
        // The choice is already made in the draw phase, so there is no run phase between it and
        // the removal.
        kit::yes_no_choice(state, answer, kit::choice_phase::draw, colours, w);
        kit::yes_no_choice(state, answer, kit::choice_phase::remove, colours, w);
        return int(answer);
    };
    auto field = [&] {
        kit::window_record w = kit::window_record::at(100, 50, 6, 4);
        float value = 0;
        std::int16_t field_x = 0;
        // The result is the field's return code, not the number typed; leaving by Esc is expected
        // to give 1.
        return int(kit::input_field(kit::make_row("g = "), w, "%12.2e", value,
                                    {.fill = 1, .text = 14, .mark = 15, .border = 15, .restore = 7},
                                    kit::field_mode::draw, field_x));
    };
    // A cursor loop over three points, as the workbench's are: Left and Right walk, Enter
    // chooses.
    auto points = [&] {
        const std::vector<kit::screen_point> at = {{200, 200}, {300, 150}, {400, 220}};
        int cursor = 0;
        // cursor is held by reference, so the keys for a press are worked out from where the
        // cursor is then. Both at and cursor are declared before pointer and so outlive it.
        const kit::point_targets pointer(at, [&](int i) {
            return kit::moves_to(cursor, i, kit::keys::left, kit::keys::right, true);
        });
        for (;;) {
            // All three markers are redrawn before each key, so the screenshot for that key shows
            // the current point in colour 4 and the others in 0.
            for (int i = 0; i < 3; ++i)
                kit::draw_marker(at[i].x, at[i].y, 2, kit::marker_shape::plus, i == cursor ? 4 : 0);
            std::int16_t scan = 0, character = 0;
            kit::read_script_key(scan, character);
            // Adding 2 instead of subtracting 1 keeps the value from going negative: from 0, Left
            // gives 2 % 3 = 2.
            if (scan == kit::keys::left) cursor = (cursor + 2) % 3;
            if (scan == kit::keys::right) cursor = (cursor + 1) % 3;
            if (character == kit::keys::enter_character) return cursor;
        }
    };
    // A box that waits for any key: a press anywhere is Enter.
    auto any_key = [&] {
        const kit::marked_text press = kit::make_row("Нажмите любую клавишу..."_cp);
        // Centred in the upper 200 rows, the box leaves the point (5, 340) of its test case well
        // outside.
        kit::window_record w = kit::window_record::centred(0, 640, 0, 200, 10, 4);
        kit::message_box({&press, 1}, 1, kit::box_mode::wait,
                         {.fill = 1, .text = 15, .mark = 14, .border = 15, .restore = 7}, w);
        return 0;
    };
    struct target_case {
        const char* name;
        std::function<int()> screen;
        std::vector<press> presses;
        std::vector<std::uint16_t> keys;
        int result;
    };
    // Area numbers follow the rows or items, the exit row being area 4. A press on another row
    // walks there and then enters: from 0, area 3 gives three Downs and Enter. Wheel button 5 is
    // one Down, so after two of them a press on row 2 adds only Enter. Moves alone and a press
    // beside the list bring no keys, and (303, 147) is near enough to the point (300, 150) to
    // choose it.
    const target_case cases[] = {
        {"list_row",
         list(0),
         {{.area = 3, .button = 0}, {.x = 5, .y = 5, .button = 0}, {.area = 3}},
         {down, down, down, enter},
         3},
        {"list_row_above", list(3), {{.area = 1}}, {up, up, enter}, 1},
        {"list_exit_row", list(1), {{.area = 4}}, {down, down, down, enter}, 4},
        {"list_wheel_then_enter_by_press",
         list(0),
         {{.area = 0, .button = 5}, {.area = 0, .button = 5}, {.area = 2}},
         {down, down, enter},
         2},
        {"list_right_press", list(2), {{.area = 0, .button = 3}}, {esc}, 4},
        {"list_off_the_menu_then_row", list(0), {{.x = 5, .y = 5}, {.area = 1}}, {down, enter}, 1},
        {"bar_item", bar, {{.area = 2}}, {right, right, enter}, 2},
        {"bar_back",
         bar,
         {
             {.area = 1},
         },
         {right, enter},
         1},
        {"yes_no_no", yes_no, {{.area = 1}}, {right, enter}, 1},
        {"yes_no_yes", yes_no, {{.area = 0}}, {enter}, 0},
        {"field_outside", field, {{.x = 600, .y = 300}}, {esc}, 1},
        {"points", points, {{.area = 2}}, {right, right, enter}, 2},
        {"points_beside", points, {{.x = 303, .y = 147}}, {right, enter}, 1},
        {"any_key_off_the_box",
         any_key,
         {{.area = 0, .button = 0}, {.x = 5, .y = 340}},
         {enter},
         0},
    };
    (void)left;
    (void)page_down;
    std::vector<plat::key_record> expected;
    for (const target_case& c : cases) {
        // The pointer run comes first and the key run second; each has its own directory name, so
        // their screenshots do not mix.
        const outcome by_pointer = run(std::string(c.name) + ".pointer", c.screen, c.presses, {});
        const outcome by_keys = run(std::string(c.name) + ".keys", c.screen, {}, c.keys);
        EXPECT_EQ(by_pointer.result, c.result) << c.name << ": by the pointer";
        EXPECT_EQ(by_keys.result, c.result) << c.name << ": by the keys";
        // The loop below indexes both lists with the same i, so unequal sizes must stop the test
        // here.
        ASSERT_EQ(by_pointer.screens.size(), by_keys.screens.size()) << c.name;
        for (std::size_t i = 0; i < by_keys.screens.size(); ++i)
            EXPECT_TRUE(by_pointer.screens[i].pixels == by_keys.screens[i].pixels)
                << c.name << ": the screen before key " << i + 1 << " differs";
        // Each case was played twice, so its keys are expected twice in a row: the four of
        // list_row make eight records.
        for (int twice = 0; twice < 2; ++twice)
            for (std::uint16_t k : c.keys)
                expected.push_back({std::uint16_t(k >> 8), std::uint16_t(k & 0xFF)});
    }
    // The file covers the whole session, so it is compared once after all cases, and the order of
    // the cases matters.
    EXPECT_EQ(saved_keys(), expected) << "the saved session holds the keys the presses became";
    // The first two shapes come from list_row and the third from any_key_off_the_box. A further
    // case with a move alone needs its own entry here.
    EXPECT_EQ(hands_, (std::vector<bool>{true, false, true}))
        << "the pointer is a hand over a row, an arrow off the menu, a hand over a box that waits";
}

} // namespace

// SDL's video start opens a D-Bus connection that libdbus keeps to the end of the process; that
// and the display libraries' own caches are not this program's leaks.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this function by its name, so the name and the C linkage must stay. Each
    // line is one pattern, and leaks whose stack passes through a matching library are not
    // reported.
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:libSDL2-2.0.so\n";
}
