#include <SDL.h>
#include <gtest/gtest.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/raster/capture.h"
#include "platform/raster/screen.h"
#include "platform/session/detail/display_backend.h"
#include "platform/session/detail/screen_memory.h"
#include "session_support.h"
#include "x_input.h"

namespace {

// A page that shows a mistake of a row, a column or a colour: stripes of every colour, a
// one-pixel frame and a diagonal.
void draw_known_page(plat::detail::page_pixels& page) {
    for (int y = 0; y < plat::screen_height; ++y)
        for (int x = 0; x < plat::screen_width; ++x)
            page[y][x] = std::uint8_t((x / 40 + y / 50) % plat::colour_count);
    for (int x = 0; x < plat::screen_width; ++x)
        page[0][x] = page[plat::screen_height - 1][x] = 15;
    for (int y = 0; y < plat::screen_height; ++y) {
        page[y][0] = page[y][plat::screen_width - 1] = 15;
        page[y][y] = 12;
    }
}

int squared_distance(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        int c = int(a >> shift & 0xFF) - int(b >> shift & 0xFF);
        d += c * c;
    }
    return d;
}

// Under X (xvfb-run): the window shows the displayed page at 4:3 in the palette's colours; sampled
// at the middle of every page pixel's block of window pixels it gives back the PNG capture of the
// page: the colour there is the page pixel's, or at least nearer to it than to its neighbours'
// where a window too small for crisp rows blends them.
TEST(Window, ShowsTheDisplayedPageAsThePngCaptureHasIt) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run under xvfb-run)";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    std::string error;
    auto window = plat::detail::make_sdl_backend("window test", false, error);
    if (!window) GTEST_SKIP() << "no window on this display: " << error;

    auto& block = plat::detail::screen_block();
    draw_known_page(block.pages[1]);
    block.displayed_page = 1;
    auto dir = session_test::fresh_directory("window");
    std::string png = (dir / "page.png").string();
    ASSERT_TRUE(plat::write_png(png));
    std::vector<std::uint8_t> captured;
    int png_width = 0, png_height = 0;
    ASSERT_TRUE(plat::read_png(png, captured, png_width, png_height));
    ASSERT_EQ(png_width, plat::screen_width);

    window->show(block.pages[1]);
    std::vector<std::uint16_t> keys;
    window->take_events(keys);
    std::vector<std::uint32_t> shown;
    int width = 0, height = 0;
    ASSERT_TRUE(window->read_back(shown, width, height));
    // The 4:3 box in the middle of the window (all of it at the window's first size).
    int box_width = std::min(width, height * 4 / 3), box_height = box_width * 3 / 4;
    int left = (width - box_width) / 2, top = (height - box_height) / 2;
    for (int y = 0; y < plat::screen_height; ++y)
        for (int x = 0; x < plat::screen_width; ++x) {
            int wx = left + (2 * x + 1) * box_width / (2 * plat::screen_width);
            int wy = top + (2 * y + 1) * box_height / (2 * plat::screen_height);
            std::uint32_t got = shown[std::size_t(wy) * width + wx];
            int want = captured[std::size_t(y) * png_width + x];
            int distance = squared_distance(got, plat::ega_palette[want]);
            for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                if (nx < 0 || ny < 0 || nx >= plat::screen_width || ny >= plat::screen_height)
                    continue;
                int other = captured[std::size_t(ny) * png_width + nx];
                ASSERT_LE(distance, squared_distance(got, plat::ega_palette[other]))
                    << "page pixel (" << x << "," << y << ") of colour " << want
                    << " shown at window pixel (" << wx << "," << wy << ") as " << std::hex << got
                    << ", nearer to its neighbour's colour " << std::dec << other;
            }
        }
    std::filesystem::remove_all(dir);
}

struct shown_window {
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// Takes the window's events (the keys into `keys`) until `done` holds of what it shows, for three
// seconds at most.
bool settle(plat::detail::display_backend& window, std::vector<std::uint16_t>& keys,
            shown_window& shown, const std::function<bool(const shown_window&)>& done) {
    for (int i = 0; i < 300; ++i) {
        window.take_events(keys);
        if (window.read_back(shown.pixels, shown.width, shown.height) && done(shown)) return true;
        timespec nap{0, 10'000'000};
        nanosleep(&nap, nullptr);
    }
    return false;
}

// Page pixel (x, y) of the test page: four colours by the parities of its row and column, so
// every row and column is told from its neighbours.
std::uint8_t parity_colour(int x, int y) {
    return std::uint8_t(8 + (x % 2) + 2 * (y % 2));
}

// Along a line of window pixels through the picture (`count` of them from `start` in steps of
// `step`), whose page lines alternate between colours a and b: every pixel is taken for the page
// line whose colour it is nearer to. There must be `lines` runs, each lines/count high to within
// one pixel (exactly at a whole multiple), and a pixel in the middle of each run of the page
// line's exact colour.
void expect_lines(const shown_window& shown, int x0, int y0, int dx, int dy, int count, int lines,
                  std::uint32_t a, std::uint32_t b, const std::string& what) {
    std::vector<int> runs;
    std::vector<std::uint32_t> middles;
    int last = -1;
    for (int i = 0; i < count; ++i) {
        std::uint32_t p = shown.at(x0 + i * dx, y0 + i * dy);
        int side = squared_distance(p, a) <= squared_distance(p, b) ? 0 : 1;
        if (side != last) runs.push_back(0);
        ++runs.back();
        last = side;
    }
    ASSERT_EQ(int(runs.size()), lines) << what << ": page lines lost or doubled";
    const double size = double(count) / lines;
    const int factor = (count + lines - 1) / lines;
    const bool unblended_middle = (factor - 1) * size / factor >= 1;
    int at = 0;
    for (int line = 0; line < lines; ++line) {
        EXPECT_LE(std::abs(runs[std::size_t(line)] - size), 1.0)
            << what << ": line " << line << " is " << runs[std::size_t(line)] << " pixels";
        if (count % lines == 0) {
            EXPECT_EQ(runs[std::size_t(line)], count / lines) << what;
        }
        // The page's exact colour within one pixel of the run's middle, wherever the unblended part
        // of a line (the whole multiple less one, scaled down) is a pixel or more.
        int middle = at + runs[std::size_t(line)] / 2;
        bool exact = false;
        for (int i = std::max(at, middle - 1);
             i <= std::min(at + runs[std::size_t(line)] - 1, middle + 1); ++i)
            exact = exact || shown.at(x0 + i * dx, y0 + i * dy) == (line % 2 ? b : a);
        EXPECT_TRUE(exact || !unblended_middle)
            << what << ": no pixel in the middle of line " << line << " has the page's colour";
        at += runs[std::size_t(line)];
    }
}

// The picture of the parity page as a person sees it: in the largest 4:3 box in the middle, black
// around it, every page row and column its share of the box, crisp.
void expect_parity_picture(const shown_window& shown, const std::string& what) {
    struct {
        int x, y, width, height;
    } box;
    box.width = std::min(shown.width, shown.height * 4 / 3);
    box.height = box.width * 3 / 4;
    box.x = (shown.width - box.width) / 2;
    box.y = (shown.height - box.height) / 2;
    for (int y = 0; y < shown.height; y += 7)
        for (int x = 0; x < shown.width; x += 7) {
            bool inside =
                x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
            if (!inside) {
                ASSERT_EQ(shown.at(x, y), 0u) << what << ": bar pixel " << x << "," << y;
            }
        }
    auto colour = [](int x, int y) { return plat::ega_palette[parity_colour(x, y)]; };
    for (int row : {0, 101, 349}) {
        int y = box.y + int((row + 0.5) * box.height / plat::screen_height);
        expect_lines(shown, box.x, y, 1, 0, box.width, plat::screen_width, colour(0, row),
                     colour(1, row), what + ", columns along page row " + std::to_string(row));
    }
    for (int column : {0, 300, 639}) {
        int x = box.x + int((column + 0.5) * box.width / plat::screen_width);
        expect_lines(shown, x, box.y, 0, 1, box.height, plat::screen_height, colour(column, 0),
                     colour(column, 1),
                     what + ", rows along page column " + std::to_string(column));
    }
}

SDL_Window* the_sdl_window() {
    for (Uint32 id = 1; id < 1000; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

// The desktop links the window to the lab's menu entry by its class and shows its title and icon:
// the class "mechlab" (instance and class), the title as the window is told it, the icon 64x64
// with the menu bar's blue at the top and the panel's white below it.
TEST(Window, TellsTheDesktopItsClassTitleAndIcon) {
    session_test::private_x_server server;
    if (!server.running()) GTEST_SKIP() << "no Xvfb to start";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    session_test::x_input x;
    ASSERT_TRUE(x.connected());
    std::string error;
    auto window = plat::detail::make_sdl_backend("Механическая лаборатория", false, error);
    if (!window) GTEST_SKIP() << "no window on this display: " << error;
    SDL_Window* sdl_window = the_sdl_window();
    ASSERT_NE(sdl_window, nullptr);
    session_test::window_identity shown = x.identity(sdl_window);
    EXPECT_EQ(shown.instance, "mechlab");
    EXPECT_EQ(shown.class_name, "mechlab");
    EXPECT_EQ(shown.title, "Механическая лаборатория");
    EXPECT_EQ(std::getenv("SDL_VIDEO_X11_WMCLASS"), nullptr)
        << "the programs it starts are not told";
    ASSERT_EQ(shown.icons.size(), 2u + 64 * 64);
    EXPECT_EQ(shown.icons[0], 64u);
    EXPECT_EQ(shown.icons[1], 64u);
    const struct {
        int x, y;
        std::uint32_t argb;
    } pixels[] = {{1, 1, 0xFF0000AA}, {62, 8, 0xFF0000AA}, {8, 40, 0xFFFFFFFF}};
    for (const auto& p : pixels)
        EXPECT_EQ(shown.icons[2 + std::size_t(p.y) * 64 + p.x], p.argb) << p.x << "," << p.y;

    // The new title reaches the server through SDL's own connection, so it is looked for until it
    // is there, a second at most.
    const std::string work_title = "Механическая лаборатория - Свободное падение тела";
    window->set_title(work_title);
    std::vector<std::uint16_t> keys;
    for (int tries = 0; tries < 100 && x.identity(sdl_window).title != work_title; ++tries) {
        window->take_events(keys);
        SDL_Delay(10);
    }
    EXPECT_EQ(x.identity(sdl_window).title, work_title);
}

// On an X server of its own at 1920x1080: the window opens at the largest whole multiple of
// 640x480 that fits the screen (1280x960 there), shows the page crisp,
// keeps it 4:3 with black bars when resized, and F11 or Alt+Enter make it the size of the screen
// and back without reaching the programs; typing hides the mouse pointer and moving it shows it.
TEST(Window, FitsTheDesktopScalesCrispAndGoesFullScreen) {
    session_test::private_x_server server;
    if (!server.running()) GTEST_SKIP() << "no Xvfb to start";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    session_test::x_input x;
    ASSERT_TRUE(x.connected());
    std::string error;
    auto window = plat::detail::make_sdl_backend("window test", false, error);
    if (!window) GTEST_SKIP() << "no window on this display: " << error;

    plat::detail::page_pixels page{};
    for (int y = 0; y < plat::screen_height; ++y)
        for (int x = 0; x < plat::screen_width; ++x)
            page[y][x] = parity_colour(x, y);
    window->show(page);
    const int scale = std::max(1, std::min(x.screen_width() / 640, x.screen_height() / 480));
    const int first_width = 640 * scale, first_height = 480 * scale;
    std::vector<std::uint16_t> keys;
    shown_window shown;
    ASSERT_TRUE(settle(
        *window, keys, shown,
        [&](const shown_window& s) { return s.width == first_width && s.height == first_height; }))
        << "the first window is " << shown.width << "x" << shown.height << " on a "
        << x.screen_width() << "x" << x.screen_height() << " screen";
    expect_parity_picture(shown, "the first window");

    SDL_Window* sdl_window = the_sdl_window();
    ASSERT_NE(sdl_window, nullptr);
    SDL_SetWindowSize(sdl_window, 1000, 900);
    ASSERT_TRUE(settle(*window, keys, shown,
                       [](const shown_window& s) {
                           return s.width == 1000 && s.height == 900 && s.at(500, 450) != 0;
                       }))
        << "resized to " << shown.width << "x" << shown.height;
    expect_parity_picture(shown, "resized to 1000x900");
    SDL_SetWindowSize(sdl_window, first_width, first_height);
    ASSERT_TRUE(settle(*window, keys, shown,
                       [&](const shown_window& s) { return s.width == first_width; }));

    x.move_mouse(x.screen_width() / 2, x.screen_height() / 2);
    x.focus(sdl_window);
    struct chord {
        std::initializer_list<std::string_view> keys;
        const char* name;
    };
    for (const chord& c : {chord{{"F11"}, "F11"}, chord{{"Alt_L", "Return"}, "Alt+Enter"}}) {
        x.press(c.keys);
        ASSERT_TRUE(settle(*window, keys, shown,
                           [&](const shown_window& s) {
                               return s.width == x.screen_width() &&
                                      s.height == x.screen_height() &&
                                      s.at(s.width / 2, s.height / 2) != 0;
                           }))
            << c.name << " leaves the window at " << shown.width << "x" << shown.height;
        expect_parity_picture(shown, std::string("full screen by ") + c.name);
        x.press(c.keys);
        ASSERT_TRUE(settle(*window, keys, shown,
                           [&](const shown_window& s) {
                               return s.width == first_width && s.height == first_height;
                           }))
            << c.name << " again leaves the window at " << shown.width << "x" << shown.height;
        EXPECT_TRUE(keys.empty()) << c.name << " reached the program as a key";
    }

    x.press({"a"});
    ASSERT_TRUE(settle(*window, keys, shown, [&](const shown_window&) { return !keys.empty(); }));
    EXPECT_EQ(keys.front(), 0x1E61) << "the a key";
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE) << "typing hides the mouse pointer";
    x.move_mouse(x.screen_width() / 2 + 40, x.screen_height() / 2 + 30);
    ASSERT_TRUE(settle(*window, keys, shown, [](const shown_window&) {
        return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
    })) << "moving the mouse brings the pointer back";
}

} // namespace

// SDL's video start opens a D-Bus connection that libdbus keeps to the end of the process; that
// and the display libraries' own caches are not this program's leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:libSDL2-2.0.so\n";
}
