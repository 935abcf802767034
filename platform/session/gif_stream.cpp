/*
 * Passes the start, frames and end of a GIF stream to the picture coders, which add the bytes to
 * `out`.
 */
#include "platform/session/detail/gif_stream.h"

#include "platform/raster/detail/picture_coders.h"

namespace plat::detail {

void put_stream_start(std::vector<std::uint8_t>& out, int width, int height) {
    // Without coders `out` stays unchanged and no error is reported; start_recording checks for
    // them before it opens the file.
    if (const picture_coders* coders = pictures()) coders->gif_stream_start(out, width, height);
}

void put_frame(std::vector<std::uint8_t>& out, int delay, const std::uint8_t* pixels, int stride,
               int left, int top, int width, int height) {
    if (const picture_coders* coders = pictures())
        coders->gif_frame(out, delay, pixels, stride, left, top, width, height);
}

void put_stream_end(std::vector<std::uint8_t>& out) {
    if (const picture_coders* coders = pictures()) coders->gif_stream_end(out);
}

} // namespace plat::detail
