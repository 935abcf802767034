/*
 * Unpacks packed-colour pixels into a byte buffer and hands it to libpng's simplified API, which
 * writes the whole file in one call.
 */
#include "platform/raster/picture_file.h"

#include <png.h>

#include <string>
#include <vector>

namespace plat {

bool write_rgba_png(std::string_view host_path, std::span<const std::uint32_t> pixels, int width,
                    int height) {
    if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * std::size_t(height))
        return false;
    std::vector<png_byte> bytes;
    bytes.reserve(pixels.size() * 4);
    // Shifting gives red, green, blue, alpha on any byte order: 0x80112233 becomes 11 22 33 80.
    for (std::uint32_t pixel : pixels)
        for (int shift : {16, 8, 0, 24})
            bytes.push_back(png_byte(pixel >> shift));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    // libpng needs a terminated string, which a string_view does not promise.
    const std::string path(host_path);
    const bool written =
        png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written;
}

} // namespace plat
