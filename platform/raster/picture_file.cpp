/*
 * Checks the picture's dimensions, reorders its pixels into RGBA bytes and hands them to the PNG
 * coder of the separately opened module.
 */
#include "platform/raster/picture_file.h"

#include <string>
#include <vector>

#include "platform/raster/detail/picture_coders.h"

namespace plat {

bool write_rgba_png(std::string_view host_path, std::span<const std::uint32_t> pixels, int width,
                    int height) {
    // The sides are widened before multiplying, so a large picture cannot overflow int.
    if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * std::size_t(height))
        return false;
    const detail::picture_coders* coders = detail::pictures();
    if (!coders) return false;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels.size() * 4);
    // Alpha is a pixel's top byte but goes last: 0x80112233 becomes 11 22 33 80.
    for (std::uint32_t pixel : pixels)
        for (int shift : {16, 8, 0, 24})
            bytes.push_back(std::uint8_t(pixel >> shift));
    return coders->write_rgba_png(std::string(host_path).c_str(), bytes.data(), width, height);
}

} // namespace plat
