#pragma once
// The coders of the pictures the lab writes and reads: PNG with the system's libpng and zlib, GIF
// with its giflib. They live in the module lab_pictures.so beside the programs (raster/codec/),
// opened at the first picture, so a program that writes none (no LAB_SCREENSHOTS, no LAB_RECORD)
// maps none of these libraries and starts as fast as one that links libc alone.
#include "platform/private_room.h"
#include <cstdint>
#include <string>
#include <vector>

#include "platform/raster/screen.h"

namespace plat::detail {

struct picture_coders {
    // Appends a 640x350 4-bit palette PNG of the page (one palette index a pixel, the 16 colours
    // of the palette in order, no filters, run-length deflate). False when libpng failed.
    bool (*png_of_page)(const std::uint8_t (&page)[screen_height][screen_width],
                        std::vector<std::uint8_t>& out);
    // Reads a PNG of any colour type as 8-bit RGB, row by row.
    bool (*read_rgb_png)(const char* path, std::vector<std::uint8_t>& rgb, int& width, int& height);
    // Writes width x height RGBA pixels, row by row, as an RGBA PNG.
    bool (*write_rgba_png)(const char* path, const std::uint8_t* rgba, int width, int height);
    // The pieces of an animated GIF of the 16-colour screen (see session/detail/gif_stream.h).
    void (*gif_stream_start)(std::vector<std::uint8_t>& out, int width, int height);
    void (*gif_frame)(std::vector<std::uint8_t>& out, int delay, const std::uint8_t* pixels,
                      int stride, int left, int top, int width, int height);
    void (*gif_stream_end)(std::vector<std::uint8_t>& out);
};

// The module's one entry: the coders.
inline constexpr const char* picture_coders_entry = "lab_picture_coders";
using picture_coders_function = const picture_coders*();

// The coders, the module opened at the first call (from any thread); nothing, with the reason in
// `error`, when it cannot be found or opened.
const picture_coders* pictures(std::string& error);
// The same where the reason is not needed: a picture that cannot be written is told by its writer.
const picture_coders* pictures();

} // namespace plat::detail
