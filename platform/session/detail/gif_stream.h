#pragma once
// The pieces of an animated GIF of the 16-colour screen, appended to a byte buffer, each written by
// giflib in the picture coders' module (raster/detail/picture_coders.h); nothing is appended when
// the module cannot be opened.
#include "platform/private_room.h"
#include <cstdint>
#include <vector>

namespace plat::detail {

// "GIF89a", the logical screen with the default palette as its global colour table, and the
// NETSCAPE2.0 block that loops the animation for ever.
void put_stream_start(std::vector<std::uint8_t>& out, int width, int height);
// A frame: the graphic control block (shown for `delay` hundredths of a second, then left in
// place) and the image of the box (left, top, width, height) of the screen, LZW coded with 4-bit
// codes; `pixels` points at the box's top left pixel (colour indices 0..15, `stride` bytes a row).
void put_frame(std::vector<std::uint8_t>& out, int delay, const std::uint8_t* pixels, int stride,
               int left, int top, int width, int height);
// The trailer.
void put_stream_end(std::vector<std::uint8_t>& out);

} // namespace plat::detail
