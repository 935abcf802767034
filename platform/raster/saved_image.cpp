/*
 * Copies rectangles of the drawing page into images and combines such images back into the page.
 * Corners are clamped and sorted into an inclusive box; save_image fills a buffer of that size,
 * one byte a pixel. put_image clips the columns and picks the operation once, and combine_rows
 * clips the rows and applies it to each. Both directions use the page that
 * detail::drawing_page_pixels returns.
 */
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/raster/detail/drawing.h"
#include "platform/raster/screen.h"

namespace plat {

namespace {

// More pixels than this are not kept: a rectangle that large comes only from corners far off the
// page, and its image would take gigabytes.
constexpr long long max_image_pixels = 16L * 1024 * 1024;

// Both corners belong to the box, so x1 = 3 and x2 = 5 make it 3 wide. The sides are 64-bit so
// that their product can be compared with the limit before anything is narrowed to int.
struct box {
    int x1, y1, x2, y2;
    long long width() const { return (long long)x2 - x1 + 1; }
    long long height() const { return (long long)y2 - y1 + 1; }
};

box ordered(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

} // namespace

long image_size(int x1, int y1, int x2, int y2) {
    box b = ordered(detail::clamp_coordinate(x1), detail::clamp_coordinate(y1),
                    detail::clamp_coordinate(x2), detail::clamp_coordinate(y2));
    // One byte a pixel plus 4: corners (0, 0) and (9, 4) give 4 + 10 * 5 = 54.
    return long(4 + b.width() * b.height());
}

saved_image save_image(int x1, int y1, int x2, int y2) {
    saved_image image;
    box b = ordered(detail::clamp_coordinate(x1), detail::clamp_coordinate(y1),
                    detail::clamp_coordinate(x2), detail::clamp_coordinate(y2));
    if (b.width() * b.height() > max_image_pixels) return image;
    image.width_ = int(b.width());
    image.height_ = int(b.height());
    // Pixels of the box that lie off the page keep this 0.
    image.pixels_.assign(std::size_t(b.width() * b.height()), 0);
    const auto& page = detail::drawing_page_pixels();
    int from = std::max(b.x1, 0);
    int to = std::min(b.x2, screen_width - 1);
    // A box wholly left or right of the page keeps its full size, all zeros; going on would turn a
    // negative length into a huge memcpy count.
    if (from > to) return image;
    for (int y = std::max(b.y1, 0); y <= std::min(b.y2, screen_height - 1); ++y) {
        std::memcpy(&image.pixels_[std::size_t(y - b.y1) * image.width_ + (from - b.x1)],
                    &page[y][from], std::size_t(to - from + 1));
    }
    return image;
}

namespace {

// Columns from..to must already lie within both the page and the image; only rows are clipped
// here.
template <class Combine>
void combine_rows(const saved_image& image, int x, int y, int from, int to, Combine op) {
    auto& page = detail::drawing_page_pixels();
    const int width = image.width();
    const std::uint8_t* pixels = image.pixels().data();
    for (int row = std::max(y, 0); row < std::min(y + image.height(), screen_height); ++row) {
        // With x = -3 and from = 0, each row starts at its fourth pixel, index 3.
        const std::uint8_t* source = pixels + std::size_t(row - y) * width + (from - x);
        std::uint8_t* target = &page[row][from];
        op(target, source, std::size_t(to - from + 1));
    }
}

} // namespace

void put_image(int x, int y, const saved_image& image, put_op op) {
    if (image.empty()) return;
    x = detail::clamp_coordinate(x);
    y = detail::clamp_coordinate(y);
    int from = std::max(x, 0);
    int to = std::min(x + image.width() - 1, screen_width - 1);
    if (from > to) return;
    switch (op) {
    case put_op::copy:
        combine_rows(
            image, x, y, from, to,
            [](std::uint8_t* t, const std::uint8_t* s, std::size_t n) { std::memcpy(t, s, n); });
        break;
    // Putting the same image twice in the same place restores the page.
    case put_op::exclusive_or:
        combine_rows(image, x, y, from, to,
                     [](std::uint8_t* t, const std::uint8_t* s, std::size_t n) {
                         for (std::size_t i = 0; i < n; ++i)
                             t[i] ^= s[i];
                     });
        break;
    case put_op::and_op:
        combine_rows(image, x, y, from, to,
                     [](std::uint8_t* t, const std::uint8_t* s, std::size_t n) {
                         for (std::size_t i = 0; i < n; ++i)
                             t[i] &= s[i];
                     });
        break;
    case put_op::or_op:
        combine_rows(image, x, y, from, to,
                     [](std::uint8_t* t, const std::uint8_t* s, std::size_t n) {
                         for (std::size_t i = 0; i < n; ++i)
                             t[i] |= s[i];
                     });
        break;
    }
    detail::screen_changed();
}

} // namespace plat
