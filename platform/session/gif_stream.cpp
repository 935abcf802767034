#include "platform/session/detail/gif_stream.h"

#include "platform/raster/detail/picture_coders.h"

namespace plat::detail {

void put_stream_start(std::vector<std::uint8_t>& out, int width, int height) {
    if (const picture_coders* coders = pictures()) coders->gif_stream_start(out, width, height);
}

void put_frame_control(std::vector<std::uint8_t>& out, int delay) {
    if (const picture_coders* coders = pictures()) coders->gif_frame_control(out, delay);
}

void put_image_data(std::vector<std::uint8_t>& out, const std::uint8_t* pixels, int stride,
                    int left, int top, int width, int height) {
    if (const picture_coders* coders = pictures())
        coders->gif_image_data(out, pixels, stride, left, top, width, height);
}

void put_stream_end(std::vector<std::uint8_t>& out) {
    if (const picture_coders* coders = pictures()) coders->gif_stream_end(out);
}

} // namespace plat::detail
