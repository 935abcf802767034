#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/raster/capture.h"
#include "platform/raster/screen.h"
#include "platform/session/detail/display_backend.h"
#include "platform/session/detail/screen_memory.h"
#include "session_support.h"

namespace {

int palette_index(std::uint32_t rgb) {
    for (int i = 0; i < plat::colour_count; ++i)
        if (plat::ega_palette[i] == rgb) return i;
    return -1;
}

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

// Under X (xvfb-run): the window shows the displayed page at 4:3, nearest neighbour, in the
// palette's colours; sampled at the middle of every page pixel's block of window pixels it gives
// back the PNG capture of the page.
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
            int got = palette_index(shown[std::size_t(wy) * width + wx]);
            int want = captured[std::size_t(y) * png_width + x];
            ASSERT_EQ(got, want) << "page pixel (" << x << "," << y << ") shown at window pixel ("
                                 << wx << "," << wy << ")";
        }
    std::filesystem::remove_all(dir);
}

} // namespace

// SDL's video start opens a D-Bus connection that libdbus keeps to the end of the process; that
// and the display libraries' own caches are not this program's leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:libSDL2-2.0.so\n";
}
