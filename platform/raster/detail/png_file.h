#pragma once
// The bytes of a screenshot's PNG file, made by libpng in the picture coders' module.
#include "platform/private_room.h"
#include <cstdint>
#include <vector>

#include "platform/raster/screen.h"

namespace plat::detail {

// A 640x350 4-bit palette PNG of `page` (one palette index a pixel), the 16 colours of the palette
// in order, no filters; empty when the coders' module cannot be opened or libpng failed.
std::vector<std::uint8_t> png_file(const std::uint8_t (&page)[screen_height][screen_width]);

} // namespace plat::detail
