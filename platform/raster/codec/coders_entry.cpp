#include <type_traits>

#include "platform/raster/codec/coders.h"
#include "platform/raster/detail/picture_coders.h"

extern "C" __attribute__((visibility("default"))) const plat::detail::picture_coders*
lab_picture_coders() {
    static constexpr plat::detail::picture_coders coders = {
        plat::codec::png_of_page,      plat::codec::read_rgb_png, plat::codec::write_rgba_png,
        plat::codec::gif_stream_start, plat::codec::gif_frame,    plat::codec::gif_stream_end,
    };
    return &coders;
}

// The entry point has the type the library looks it up as.
static_assert(std::is_same_v<decltype(lab_picture_coders), plat::detail::picture_coders_function>);
