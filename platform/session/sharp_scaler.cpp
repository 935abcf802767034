/*
 * Scales a page of palette pixels to the window size with crisp edges, as if each pixel were first
 * repeated a whole number of times and that big picture then brought down by linear filtering. The
 * big picture is never built: resize() works out which one or two source pixels each output column
 * and row mixes, and scale() applies those tables. So resize() has to come before scale(), which
 * widens page rows into a two-row cache and blends them downwards.
 */
#include "platform/session/detail/sharp_scaler.h"

#include <algorithm>

#include "platform/raster/screen.h"

namespace plat::detail {

namespace {

// The weight runs from 0 (all a) to 256 (all b). Adding 128 rounds to nearest: channels 0 and 255
// at weight 128 give 128.
std::uint32_t blend(std::uint32_t a, std::uint32_t b, int weight) {
    if (a == b) return a;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        int ca = int(a >> shift & 0xFF), cb = int(b >> shift & 0xFF);
        out |= std::uint32_t((ca * (256 - weight) + cb * weight + 128) >> 8) << shift;
    }
    return out;
}

} // namespace

// Fits a centred 4:3 box: a 1000 by 600 window gives 800 by 600 at x 100, y 0.
picture_box letterbox(int window_width, int window_height) {
    picture_box box;
    box.width = std::min(window_width, window_height * 4 / 3);
    box.height = std::min(window_height, box.width * 3 / 4);
    box.x = (window_width - box.width) / 2;
    box.y = (window_height - box.height) / 2;
    return box;
}

// Source 2 to target 3 takes factor 2 and a big picture of 4: the outputs are pixel 0 alone,
// pixels 0 and 1 at weight 128, then pixel 1 alone.
std::vector<line_sample> sharp_samples(int source, int target) {
    std::vector<line_sample> samples(std::size_t(std::max(target, 0)));
    if (source <= 0 || target <= 0) return samples;
    // The whole multiple the page is first scaled up by, and that picture's size.
    const std::int64_t factor = std::max<std::int64_t>(1, (target + source - 1) / source);
    const std::int64_t big = source * factor;
    for (int o = 0; o < target; ++o) {
        // The centre of output line o in the big picture, in its pixels, less half a pixel: the
        // point linear filtering interpolates at, as numerator over 2 * target.
        std::int64_t numerator = (2 * std::int64_t(o) + 1) * big - target;
        std::int64_t denominator = 2 * std::int64_t(target);
        std::int64_t left = numerator / denominator;
        std::int64_t fraction = numerator % denominator;
        std::int64_t right = std::min(left + 1, big - 1);
        line_sample& s = samples[std::size_t(o)];
        s.first = int(left / factor);
        s.second = int(right / factor);
        s.weight = s.first == s.second ? 0 : int((fraction * 256 + target) / denominator);
        // Rounding can reach 256, which is wholly the second pixel, so it is stored as a single
        // pixel and needs no blend.
        if (s.weight == 256) s = {s.second, s.second, 0};
    }
    return samples;
}

void sharp_scaler::resize(int width, int height) {
    width_ = width;
    height_ = height;
    columns_ = sharp_samples(screen_width, width);
    rows_ = sharp_samples(screen_height, height);
    for (auto& row : cache_)
        row.assign(std::size_t(width), 0);
    cached_row_[0] = cached_row_[1] = -1;
}

const std::uint32_t* sharp_scaler::scaled_row(const page_pixels& page, int row, int keep) {
    for (int slot = 0; slot < 2; ++slot)
        if (cached_row_[slot] == row) return cache_[slot].data();
    // The caller may still be using the row named by keep, so the other slot is overwritten.
    int slot = cached_row_[0] == keep ? 1 : 0;
    cached_row_[slot] = row;
    std::uint32_t* out = cache_[slot].data();
    const std::uint8_t* pixels = page[row];
    for (int x = 0; x < width_; ++x) {
        const line_sample& c = columns_[std::size_t(x)];
        std::uint32_t colour = ega_palette[pixels[c.first] & 15];
        out[x] =
            c.weight == 0 ? colour : blend(colour, ega_palette[pixels[c.second] & 15], c.weight);
    }
    return out;
}

std::pair<int, int> sharp_scaler::scale(const page_pixels& page, int from_row, int to_row,
                                        std::span<std::uint32_t> out, std::ptrdiff_t pitch) {
    // The page may have changed since the rows were cached.
    cached_row_[0] = cached_row_[1] = -1;
    // A line mixing two rows is redrawn if either lies in the range, hence second is tested
    // against from_row and first against to_row, which is exclusive.
    auto first = std::find_if(rows_.begin(), rows_.end(),
                              [&](const line_sample& s) { return s.second >= from_row; });
    auto last =
        std::find_if(first, rows_.end(), [&](const line_sample& s) { return s.first >= to_row; });
    int top = int(first - rows_.begin()), bottom = int(last - rows_.begin());
    for (int y = top; y < bottom; ++y) {
        const line_sample& r = rows_[std::size_t(y)];
        std::uint32_t* line = out.data() + std::ptrdiff_t(y) * pitch;
        const std::uint32_t* a = scaled_row(page, r.first, r.second);
        if (r.weight == 0) {
            std::copy(a, a + width_, line);
            continue;
        }
        const std::uint32_t* b = scaled_row(page, r.second, r.first);
        for (int x = 0; x < width_; ++x)
            line[x] = blend(a[x], b[x], r.weight);
    }
    return {top, bottom};
}

} // namespace plat::detail
