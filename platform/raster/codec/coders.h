#pragma once
// The coders of the module lab_pictures.so, each made with the system's library for its format
// (see raster/detail/picture_coders.h for what each does).
#include <cstdint>
#include <vector>

#include "platform/raster/screen.h"

namespace plat::codec {

bool png_of_page(const std::uint8_t (&page)[screen_height][screen_width],
                 std::vector<std::uint8_t>& out);
bool read_rgb_png(const char* path, std::vector<std::uint8_t>& rgb, int& width, int& height);
bool write_rgba_png(const char* path, const std::uint8_t* rgba, int width, int height);

void gif_stream_start(std::vector<std::uint8_t>& out, int width, int height);
void gif_frame(std::vector<std::uint8_t>& out, int delay, const std::uint8_t* pixels, int stride,
               int left, int top, int width, int height);
void gif_stream_end(std::vector<std::uint8_t>& out);

} // namespace plat::codec
