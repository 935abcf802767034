/*
 * Encodes pages of 4-bit colours with plat::detail::png_file and checks the bytes by decoding them
 * again, by reading fixed offsets in the file, and by comparing sizes with stored screenshots. A
 * page is built on the heap from a colour function or from a decoded picture. round_trip then
 * takes it through a file on disk and back to a picture that is compared with its source.
 */
#include "platform/raster/detail/png_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/raster/capture.h"
#include "support/own_directory.h"
#include "support/screen_check.h"

namespace fs = std::filesystem;

namespace {

using page = std::uint8_t[plat::screen_height][plat::screen_width];

// A page on the heap with its picture for the checks.
struct test_page {
    // make_unique does not accept an array of fixed size, so the page is wrapped in a struct. The
    // struct is value-initialised, so a new page starts as colour 0 throughout.
    struct box {
        page pixels;
    };
    std::unique_ptr<box> boxed = std::make_unique<box>();
    // The const stops at the pointer: the pixels stay writable through a const test_page. A
    // moved-from test_page has no box and must not be asked for its pixels.
    page& pixels() const { return boxed->pixels; }
    screen_check::picture picture() const {
        const std::uint8_t* first = &pixels()[0][0];
        return {plat::screen_width, plat::screen_height,
                std::vector<std::uint8_t>(first, first + plat::screen_width * plat::screen_height)};
    }
};

// Calls colour row by row, left to right, so a function with state, such as the noise case, fills
// the page in a repeatable order.
test_page drawn(const std::function<int(int, int)>& colour) {
    test_page p;
    for (int y = 0; y < plat::screen_height; ++y)
        for (int x = 0; x < plat::screen_width; ++x)
            p.pixels()[y][x] = std::uint8_t(colour(x, y));
    return p;
}

test_page from_picture(const screen_check::picture& picture) {
    test_page p;
    // The copy length is the picture's own pixel count, so the picture must not hold more pixels
    // than a page.
    std::copy(picture.pixels.begin(), picture.pixels.end(), &p.pixels()[0][0]);
    return p;
}

void write_bytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before round_trip reads it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // PNG stores numbers with the high byte first. The cast keeps a first byte of 0x80 or more out
    // of the sign bit of an int.
    return std::uint32_t(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

class PngFile : public ::testing::Test {
  protected:
    // The page's file written and read back through libpng.
    screen_check::picture round_trip(const test_page& p, const std::string& name) {
        fs::path path = own_.path() / name;
        write_bytes(path, plat::detail::png_file(p.pixels()));
        return screen_check::screenshot(path.string());
    }
    test_support::own_directory own_;
};

// The lesson's screens as the zlib encoder wrote them (run-length strategy, no filters).
std::vector<fs::path> lesson_screens() {
    std::vector<fs::path> files;
    for (const auto& entry :
         fs::directory_iterator(fs::path(TEST_DATA_DIR) / "raster/lesson_screens"))
        files.push_back(entry.path());
    // The directory iterator promises no order; sorting makes failures appear in the same order on
    // each run.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

TEST_F(PngFile, DecodesToThePage) {
    struct drawn_case {
        const char* name;
        std::function<int(int, int)> colour;
    };
    std::mt19937 noise(4711);
    // In the long-run case an odd row holds 600 equal pixels, which is 300 bytes at two pixels a
    // byte, more than the 258 bytes one deflate match can cover.
    const drawn_case cases[] = {
        {"black", [](int, int) { return 0; }},
        {"white", [](int, int) { return 15; }},
        // Neighbours of one byte differ, so a swapped nibble shows.
        {"columns", [](int x, int) { return x % 16; }},
        {"rows", [](int, int y) { return y / 3 % 16; }},
        {"checks", [](int x, int y) { return (x / 7 + y / 5) % 2 ? 9 : 14; }},
        {"diagonals", [](int x, int y) { return (x + 2 * y) / 11 % 16; }},
        {"runs longer than a match", [](int x, int y) { return x < 600 && y % 2 ? 4 : 0; }},
        {"noise", [&](int, int) { return int(noise() % 16); }},
    };
    for (const drawn_case& c : cases) {
        test_page p = drawn(c.colour);
        screen_check::picture back = round_trip(p, std::string(c.name) + ".png");
        EXPECT_EQ(back.width, plat::screen_width) << c.name;
        EXPECT_EQ(back.height, plat::screen_height) << c.name;
        EXPECT_TRUE(screen_check::same_picture(back, p.picture())) << c.name;
    }
}

TEST_F(PngFile, IsAFourBitPaletteOfTheSixteenColours) {
    std::vector<std::uint8_t> b =
        plat::detail::png_file(drawn([](int x, int) { return x % 16; }).pixels());
    const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 8 bytes of signature, 25 of IHDR chunk and 60 of PLTE chunk (12 of framing and 48 of
    // colours) must be there before the fixed offsets below are read.
    ASSERT_GT(b.size(), 8u + 25 + 60);
    EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), b.begin()));
    EXPECT_EQ(be32(b, 8), 13u);
    EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 16), "IHDR");
    EXPECT_EQ(be32(b, 16), 640u);
    EXPECT_EQ(be32(b, 20), 350u);
    EXPECT_EQ(b[24], 4) << "bits a pixel";
    EXPECT_EQ(b[25], 3) << "palette colours";
    EXPECT_EQ(b[28], 0) << "not interlaced";
    EXPECT_EQ(be32(b, 33), 48u);
    EXPECT_EQ(std::string(b.begin() + 37, b.begin() + 41), "PLTE");
    // An entry is three bytes, so the shift drops the fourth byte read. Entry 15 reads bytes 86 to
    // 89, the last being the start of the chunk's checksum.
    for (int i = 0; i < plat::colour_count; ++i)
        EXPECT_EQ(be32(b, 41 + 3 * i) >> 8, plat::ega_palette[i]) << "colour " << i;
    const std::uint8_t end[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    EXPECT_TRUE(std::equal(std::begin(end), std::end(end), b.end() - 12));
}

TEST_F(PngFile, LessonScreensDecodeAndAreNoLargerThanZlibMadeThem) {
    std::vector<fs::path> screens = lesson_screens();
    // Without this an empty directory would pass with nothing compared.
    ASSERT_FALSE(screens.empty());
    for (const fs::path& file : screens) {
        const std::string name = file.filename().string();
        screen_check::picture original = screen_check::screenshot(file.string());
        ASSERT_EQ(original.width, plat::screen_width) << name;
        test_page p = from_picture(original);
        std::vector<std::uint8_t> ours = plat::detail::png_file(p.pixels());
        EXPECT_LE(ours.size(), fs::file_size(file)) << name;
        EXPECT_TRUE(screen_check::same_picture(round_trip(p, name), original)) << name;
    }
}
