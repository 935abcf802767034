#pragma once
// Checks of screen pixels for the tests of every library: a rectangle of a page, a screenshot file
// or a small drawn pattern against what is expected, each failure naming the first differing pixel
// (its x, y, the colour found and the colour expected).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/raster/capture.h"
#include "platform/session/detail/screen_memory.h"

namespace screen_check {

// A screen as palette indices, row by row.
struct picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    int at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// A copy of a page of the live screen (0 or 1), without touching the drawing state.
inline picture live_page(int page) {
    const auto& block = plat::detail::screen_block();
    picture p{plat::screen_width, plat::screen_height, {}};
    const std::uint8_t* first = &block.pages[page & 1][0][0];
    p.pixels.assign(first, first + plat::screen_width * plat::screen_height);
    return p;
}

inline picture displayed_page() {
    return live_page(plat::detail::screen_block().displayed_page);
}

// A PNG decoded to palette indices; an empty picture (width 0) when it cannot be read.
inline picture screenshot(std::string_view host_path) {
    picture p;
    if (!plat::read_png(host_path, p.pixels, p.width, p.height)) return {};
    return p;
}

// Every screenshot of a directory, in the order of their names (the order they were taken).
inline std::vector<picture> screenshots_in(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<picture> shots;
    for (const auto& file : files)
        shots.push_back(screenshot(file.string()));
    return shots;
}

inline std::string pixel_name(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Every pixel of x1..x2 x y1..y2 (inclusive, clipped to the picture) has `colour`.
inline ::testing::AssertionResult area_is(const picture& p, int x1, int y1, int x2, int y2,
                                          int colour) {
    if (p.width == 0) return ::testing::AssertionFailure() << "no picture";
    for (int y = std::max(y1, 0); y <= std::min(y2, p.height - 1); ++y)
        for (int x = std::max(x1, 0); x <= std::min(x2, p.width - 1); ++x)
            if (p.at(x, y) != colour)
                return ::testing::AssertionFailure()
                       << "pixel " << pixel_name(x, y) << " is colour " << p.at(x, y)
                       << ", expected " << colour << " in " << pixel_name(x1, y1) << ".."
                       << pixel_name(x2, y2);
    return ::testing::AssertionSuccess();
}

// A framed box: its border in `border` all round x1..x2 x y1..y2, and `fill` just inside its
// top-left corner.
inline ::testing::AssertionResult box_at(const picture& p, int x1, int y1, int x2, int y2,
                                         int border, int fill) {
    for (auto check : {area_is(p, x1, y1, x2, y1, border), area_is(p, x1, y2, x2, y2, border),
                       area_is(p, x1, y1, x1, y2, border), area_is(p, x2, y1, x2, y2, border),
                       area_is(p, x1 + 1, y1 + 1, x1 + 2, y1 + 1, fill)})
        if (!check) return check;
    return ::testing::AssertionSuccess();
}

// The same on a page of the live screen.
inline ::testing::AssertionResult page_area_is(int page, int x1, int y1, int x2, int y2,
                                               int colour) {
    return area_is(live_page(page), x1, y1, x2, y2, colour);
}

// Some pixel of the area differs from `colour` (something was drawn there).
inline ::testing::AssertionResult area_has_other_than(const picture& p, int x1, int y1, int x2,
                                                      int y2, int colour) {
    if (area_is(p, x1, y1, x2, y2, colour))
        return ::testing::AssertionFailure() << "every pixel of " << pixel_name(x1, y1) << ".."
                                             << pixel_name(x2, y2) << " is colour " << colour;
    return ::testing::AssertionSuccess();
}

// A small pattern with its top-left character at (x, y): '#' is `ink`, '.' is `paper`, a hex digit
// is that colour, any other character is not checked. On failure it shows what was found, in the
// same notation (hex digits).
inline ::testing::AssertionResult pattern_is(const picture& p, int x, int y,
                                             const std::vector<std::string_view>& rows, int ink,
                                             int paper) {
    int row = 0;
    for (std::string_view r : rows) {
        for (int col = 0; col < int(r.size()); ++col) {
            char c = r[std::size_t(col)];
            int want = -1;
            if (c == '#')
                want = ink;
            else if (c == '.')
                want = paper;
            else if (c >= '0' && c <= '9')
                want = c - '0';
            else if (c >= 'A' && c <= 'F')
                want = c - 'A' + 10;
            if (want < 0) continue;
            int px = x + col;
            int py = y + row;
            int found = px >= 0 && py >= 0 && px < p.width && py < p.height ? p.at(px, py) : -1;
            if (found != want) {
                std::ostringstream shown;
                int r2 = 0;
                for (std::string_view line : rows) {
                    shown << "\n  ";
                    for (int c2 = 0; c2 < int(line.size()); ++c2) {
                        int qx = x + c2;
                        int qy = y + r2;
                        shown << (qx >= 0 && qy >= 0 && qx < p.width && qy < p.height
                                      ? "0123456789ABCDEF"[p.at(qx, qy)]
                                      : '?');
                    }
                    ++r2;
                }
                return ::testing::AssertionFailure()
                       << "pixel " << pixel_name(px, py) << " is colour " << found << ", expected "
                       << want << "; found:" << shown.str();
            }
        }
        ++row;
    }
    return ::testing::AssertionSuccess();
}

// Two pictures alike pixel for pixel.
inline ::testing::AssertionResult same_picture(const picture& found, const picture& expected) {
    if (found.width != expected.width || found.height != expected.height)
        return ::testing::AssertionFailure()
               << "size " << found.width << "x" << found.height << ", expected " << expected.width
               << "x" << expected.height;
    for (int y = 0; y < found.height; ++y)
        for (int x = 0; x < found.width; ++x)
            if (found.at(x, y) != expected.at(x, y))
                return ::testing::AssertionFailure()
                       << "pixel " << pixel_name(x, y) << " is colour " << found.at(x, y)
                       << ", expected " << expected.at(x, y);
    return ::testing::AssertionSuccess();
}

} // namespace screen_check
