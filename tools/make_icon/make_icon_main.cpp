// The lab's icon: a small screen of the lab (a menu bar, the inclined plane with its ball and the
// measured points of a fall) drawn by the platform on a 256x256 square of the page and scaled
// down by averaging each square block of pixels: `make_icon OUT.png SIZE`, SIZE dividing 256.
// `make_icon OUT.inc SIZE` writes the pixels as the words of a C++ array instead, for the icon the
// window module sets on the window (platform/session/sdl/window_icon.inc).
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/raster/picture_file.h"

namespace {

constexpr int side = 256;

void draw_screen() {
    plat::set_colour(7);
    plat::bar(0, 0, side - 1, side - 1);
    // The menu bar across the top, its items as white strokes.
    plat::set_colour(1);
    plat::bar(0, 0, side - 1, 39);
    plat::set_colour(15);
    for (int x : {16, 96, 176})
        plat::bar(x, 16, x + 63, 23);
    // The experiment's panel.
    plat::set_colour(15);
    plat::bar(8, 48, side - 9, side - 9);
    plat::set_colour(9);
    plat::rectangle(8, 48, side - 9, side - 9);
    plat::rectangle(11, 51, side - 12, side - 12);
    const std::array<plat::point, 3> plane = {{{24, 232}, {232, 232}, {232, 120}}};
    plat::set_colour(6);
    plat::fill_polygon(plane);
    plat::set_colour(0);
    plat::polygon(plane);
    // The ball rests on the slope, touching it.
    plat::set_colour(12);
    plat::fill_ellipse(90, 136, 134, 180);
    plat::set_colour(0);
    plat::ellipse(90, 136, 134, 180);
    // Eight measured heights of a fall, as the measured graph marks them.
    plat::set_colour(4);
    for (int i = 0; i < 8; ++i) {
        const int x = 28 + 14 * i;
        const int y = 64 + i * i;
        plat::bar(x - 3, y - 3, x + 3, y + 3);
    }
}

// The mean colour of each size x size block of the square.
std::vector<std::uint32_t> scaled(const plat::saved_image& square, int size) {
    const int block = side / size;
    const auto pixels = square.pixels();
    std::vector<std::uint32_t> out;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::array<unsigned, 3> sum{};
            for (int dy = 0; dy < block; ++dy)
                for (int dx = 0; dx < block; ++dx) {
                    const std::size_t at = std::size_t(y * block + dy) * side + x * block + dx;
                    const std::uint32_t rgb = plat::ega_palette[pixels[at] & 15];
                    sum[0] += rgb >> 16 & 0xFF;
                    sum[1] += rgb >> 8 & 0xFF;
                    sum[2] += rgb & 0xFF;
                }
            const unsigned n = unsigned(block * block);
            out.push_back(0xFF000000u | (sum[0] + n / 2) / n << 16 | (sum[1] + n / 2) / n << 8 |
                          (sum[2] + n / 2) / n);
        }
    return out;
}

// The pixels as 0xAARRGGBB words, eight a line, for an array's braces.
bool write_words(const std::string& path, const std::vector<std::uint32_t>& pixels) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "// Made by tools/make_icon from its drawing, " << pixels.size()
        << " pixels; not edited.\n";
    char word[16];
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        std::snprintf(word, sizeof word, "0x%08x,", unsigned(pixels[i]));
        out << (i % 8 == 0 ? "" : " ") << word << (i % 8 == 7 ? "\n" : "");
    }
    out.close();
    return bool(out);
}

} // namespace

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[2]) : 0;
    if (size < 1 || size > side || side % size != 0) {
        std::fprintf(stderr, "usage: make_icon OUT.png|OUT.inc SIZE   (SIZE divides %d)\n", side);
        return 2;
    }
    // Drawing needs no video mode: the pages take it all the same, and nothing is shown.
    draw_screen();
    const plat::saved_image square = plat::save_image(0, 0, side - 1, side - 1);
    const std::string out = argv[1];
    const bool written = out.ends_with(".inc")
                             ? write_words(out, scaled(square, size))
                             : plat::write_rgba_png(out, scaled(square, size), size, size);
    if (!written) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
