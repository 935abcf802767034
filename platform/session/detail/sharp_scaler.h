#pragma once
// How the 640x350 page fills a window: the largest 4:3 box in the middle, black bars around it, and
// "sharp bilinear" scaling into the box: the page is scaled up by whole multiples with nearest-
// neighbour sampling to at least the box's size and then filtered linearly down to it. Every page
// row and column so keeps the same height and width to within a fraction of a pixel, none vanishes
// or doubles, and at a whole multiple the result is exactly nearest-neighbour.
#include "platform/private_room.h"
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/session/detail/screen_memory.h"

namespace plat::detail {

// The picture's place in a window of the given size, in window pixels.
struct picture_box {
    int x = 0, y = 0, width = 0, height = 0;
};
picture_box letterbox(int window_width, int window_height);

// Where one output line (row or column) samples the page: between page lines `first` and `second`,
// `second` weighing `weight` 256ths (0 when both are the same line).
struct line_sample {
    int first = 0, second = 0, weight = 0;
};
// The samples of `target` output lines scaled from `source` page lines.
std::vector<line_sample> sharp_samples(int source, int target);

// Scales pages into a box-sized picture of 0xRRGGBB pixels.
class sharp_scaler {
  public:
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    // Writes the picture's rows that page rows [from_row, to_row) reach into `out` (`pitch`
    // pixels a row, the picture's row 0 at `out`) and returns the range of picture rows written.
    std::pair<int, int> scale(const page_pixels& page, int from_row, int to_row,
                              std::span<std::uint32_t> out, std::ptrdiff_t pitch);

  private:
    // Page row `row` scaled across, from the cache if it is there; the cached row `keep` stays.
    const std::uint32_t* scaled_row(const page_pixels& page, int row, int keep);

    int width_ = 0, height_ = 0;
    std::vector<line_sample> columns_, rows_;
    // The last two page rows scaled across, so each is scaled once for all picture rows it feeds.
    std::vector<std::uint32_t> cache_[2];
    int cached_row_[2] = {-1, -1};
};

} // namespace plat::detail
