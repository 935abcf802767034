#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/raster/screen.h"
#include "platform/session/detail/sharp_scaler.h"

namespace {

using plat::detail::line_sample;

// Along one axis, for page lines scaled to `target` window lines: the window line in the middle of
// each page line leans to that line, and samples it alone wherever the unblended part of a line
// (the whole multiple less one, scaled down) is a window line or more; taking each window line for
// the page line it leans to, the page lines come in order, none is lost, each is target/source
// lines high to within one line, and at a whole multiple every one is exactly that many lines,
// nearest-neighbour. Counted by the weights, each line covers target/source window lines to within
// half a line (nearest-neighbour sampling is off by up to a whole line).
void expect_sharp(int source, int target) {
    std::vector<line_sample> samples = plat::detail::sharp_samples(source, target);
    ASSERT_EQ(int(samples.size()), target);
    const double size = double(target) / source;
    const int factor = (target + source - 1) / source;
    const bool unblended_middle = (factor - 1) * size / factor >= 1;
    for (int line = 0; line < source; ++line) {
        const line_sample& middle = samples[std::size_t((line + 0.5) * size)];
        int leaning = middle.weight < 128 ? middle.first : middle.second;
        bool alone = middle.weight == 0 && middle.first == line;
        EXPECT_TRUE(leaning == line && (alone || !unblended_middle))
            << source << " to " << target << ": the middle of line " << line << " samples "
            << middle.first << "/" << middle.second << " at weight " << middle.weight;
    }
    std::vector<int> height(std::size_t(source), 0);
    std::vector<double> coverage(std::size_t(source), 0);
    int previous = 0;
    for (const line_sample& s : samples) {
        coverage[std::size_t(s.first)] += (256 - s.weight) / 256.0;
        coverage[std::size_t(s.second)] += s.weight / 256.0;
        int leaning = s.weight < 128 ? s.first : s.second;
        ASSERT_GE(leaning, previous) << source << " to " << target;
        previous = leaning;
        ++height[std::size_t(leaning)];
    }
    for (int line = 0; line < source; ++line) {
        EXPECT_LT(std::abs(coverage[std::size_t(line)] - size), 0.5)
            << source << " to " << target << ": line " << line << " covers "
            << coverage[std::size_t(line)];
        EXPECT_LE(std::abs(height[std::size_t(line)] - size), 1.0)
            << source << " to " << target << ": line " << line << " is "
            << height[std::size_t(line)] << " high";
        if (target % source == 0) {
            EXPECT_EQ(height[std::size_t(line)], target / source);
        }
    }
    if (target % source == 0) {
        for (int o = 0; o < target; ++o)
            ASSERT_EQ(samples[std::size_t(o)].first, o * source / target);
    }
}

TEST(SharpScaler, EveryPageLineKeepsItsSizeAndItsColourInTheMiddle) {
    // Boxes of the windows a person gets: the first windows on 1024x768 and 1920x1080 desktops,
    // full screen on 1920x1080 and 1280x1024, a resized window, and a 4K desktop's first window.
    const int boxes[][2] = {{640, 480},  {1280, 960},  {1440, 1080}, {1280, 960},
                            {1000, 750}, {1366, 1024}, {2560, 1920}};
    for (const auto& box : boxes) {
        expect_sharp(plat::screen_width, box[0]);
        expect_sharp(plat::screen_height, box[1]);
    }
}

TEST(SharpScaler, TheLargestFourByThreeBoxInTheMiddle) {
    struct case_ {
        int width, height;
        plat::detail::picture_box box;
    };
    const case_ cases[] = {
        {1280, 960, {0, 0, 1280, 960}},   {1920, 1080, {240, 0, 1440, 1080}},
        {1000, 900, {0, 75, 1000, 750}},  {800, 480, {80, 0, 640, 480}},
        {1280, 1024, {0, 32, 1280, 960}}, {641, 481, {0, 0, 641, 480}},
    };
    for (const case_& c : cases) {
        plat::detail::picture_box got = plat::detail::letterbox(c.width, c.height);
        EXPECT_EQ(got.x, c.box.x) << c.width << "x" << c.height;
        EXPECT_EQ(got.y, c.box.y) << c.width << "x" << c.height;
        EXPECT_EQ(got.width, c.box.width) << c.width << "x" << c.height;
        EXPECT_EQ(got.height, c.box.height) << c.width << "x" << c.height;
    }
}

} // namespace
