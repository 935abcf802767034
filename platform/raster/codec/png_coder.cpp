#include <png.h>
#include <zlib.h>

#include <array>
#include <memory>

#include "platform/raster/codec/coders.h"

namespace plat::codec {

namespace {

void append_bytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void no_flush(png_structp) {}

// The page's rows as the file holds them: two pixels a byte, the left one in the high nibble.
using packed_rows = std::array<std::array<png_byte, screen_width / 2>, screen_height>;

// libpng returns here by longjmp on an error, so nothing in this function has a destructor.
bool write_page(png_structp png, png_infop info, const packed_rows& rows,
                std::vector<std::uint8_t>& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, append_bytes, no_flush);
    png_set_IHDR(png, info, screen_width, screen_height, 4, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[colour_count];
    for (int i = 0; i < colour_count; ++i)
        palette[i] = {png_byte(ega_palette[i] >> 16), png_byte(ega_palette[i] >> 8),
                      png_byte(ega_palette[i])};
    png_set_PLTE(png, info, palette, colour_count);
    // A screen is flat areas, lines and text: runs of one byte, which run-length deflate finds
    // at a fraction of the default's time, in a file no larger. Filters would not help a palette.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_strategy(png, Z_RLE);
    // The whole picture in one IDAT chunk.
    png_set_compression_buffer_size(png, sizeof rows + 1024);
    png_write_info(png, info);
    for (const auto& row : rows)
        png_write_row(png, row.data());
    png_write_end(png, nullptr);
    return true;
}

} // namespace

bool png_of_page(const std::uint8_t (&page)[screen_height][screen_width],
                 std::vector<std::uint8_t>& out) {
    auto rows = std::make_unique<packed_rows>();
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; x += 2)
            (*rows)[y][x / 2] = png_byte(page[y][x] << 4 | page[y][x + 1]);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    const bool written = info && write_page(png, info, *rows, out);
    png_destroy_write_struct(&png, &info);
    return written;
}

bool read_rgb_png(const char* path, std::vector<std::uint8_t>& rgb, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return false;
    image.format = PNG_FORMAT_RGB;
    rgb.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width = int(image.width);
    height = int(image.height);
    return true;
}

bool write_rgba_png(const char* path, const std::uint8_t* rgba, int width, int height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    const bool written = png_image_write_to_file(&image, path, 0, rgba, 0, nullptr) != 0;
    png_image_free(&image);
    return written;
}

} // namespace plat::codec
