#include "platform/raster/capture.h"

#include <png.h>
#include <zlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/session/console.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/program.h"
#include "platform/session/settings.h"

namespace plat {

namespace {

struct file_closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using file_ptr = std::unique_ptr<std::FILE, file_closer>;

using packed_page = std::array<std::uint8_t, screen_height * screen_width / 2>;

// Two pixels a byte, the left one in the high nibble, as a 4-bit PNG row wants them.
void pack(const std::uint8_t (&page)[screen_height][screen_width], packed_page& out) {
    std::uint8_t* o = out.data();
    for (int y = 0; y < screen_height; ++y) {
        const std::uint8_t* row = page[y];
        for (int x = 0; x < screen_width; x += 2)
            *o++ = std::uint8_t(row[x] << 4 | row[x + 1]);
    }
}

// libpng reports errors by longjmp, so nothing with a destructor lives in this frame. Run-length
// matching with filters off compresses a screen of flat areas nearly as well as the default
// strategy at a fraction of its time.
bool encode(std::FILE* f, const packed_page& pixels) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, screen_width, screen_height, 4, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[colour_count];
    for (int i = 0; i < colour_count; ++i) {
        palette[i].red = png_byte(ega_palette[i] >> 16);
        palette[i].green = png_byte(ega_palette[i] >> 8);
        palette[i].blue = png_byte(ega_palette[i]);
    }
    png_set_PLTE(png, info, palette, colour_count);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    for (int y = 0; y < screen_height; ++y)
        png_write_row(png, pixels.data() + std::size_t(y) * (screen_width / 2));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

void screenshot() {
    const std::string& dir = current_settings().screenshots_dir;
    if (dir.empty()) return;
    // The directory is made on the first screenshot, so a run can name a fresh one.
    static bool made = false;
    if (!made) {
        std::error_code ignored;
        std::filesystem::create_directories(dir, ignored);
        made = true;
    }
    std::uint32_t number = ++detail::screen_block().screenshot_count;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%05u", unsigned(number));
    std::string path = dir + "/" + digits + "-" + std::string(program_name()) + ".png";
    // Told once: a directory that cannot be written would otherwise bring a line at every key.
    static bool reported = false;
    if (!write_png(path) && !reported) {
        detail::print_host_error("cannot write the screenshot " + path +
                                 " (later failures are not reported)\n");
        reported = true;
    }
}

} // namespace

bool write_png(std::string_view host_path) {
    auto& block = detail::screen_block();
    auto pixels = std::make_unique<packed_page>();
    pack(block.pages[block.displayed_page & 1], *pixels);
    std::string path(host_path);
    file_ptr f(std::fopen(path.c_str(), "wb"));
    if (!f) return false;
    bool written = encode(f.get(), *pixels);
    written = std::fclose(f.release()) == 0 && written;
    if (!written) std::remove(path.c_str());
    return written;
}

bool read_png(std::string_view host_path, std::vector<std::uint8_t>& indices, int& width,
              int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::string path(host_path);
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width = int(image.width);
    height = int(image.height);
    indices.assign(std::size_t(width) * height, 0);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        std::uint32_t colour =
            std::uint32_t(rgb[3 * i]) << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
        int index = 0;
        while (index < colour_count && ega_palette[index] != colour)
            ++index;
        if (index == colour_count) return false;
        indices[i] = std::uint8_t(index);
    }
    return true;
}

void screenshot_before_key() {
    screenshot();
}

void screenshot_at_end() {
    screenshot();
}

} // namespace plat
