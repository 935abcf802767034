#pragma once
// Pictures of any size other than the screen, such as the lab's icon, written as PNG files.
#include <cstdint>
#include <span>
#include <string_view>

namespace plat {

// Writes width x height pixels, row by row, each 0xAARRGGBB (alpha 0xFF is opaque), as an RGBA
// PNG. False when the sizes do not match the pixels or the file cannot be written.
bool write_rgba_png(std::string_view host_path, std::span<const std::uint32_t> pixels, int width,
                    int height);

} // namespace plat
