/*
 * Turns a screen page into PNG bytes through the coders that pictures() supplies.
 */
#include "platform/raster/detail/png_file.h"

#include "platform/raster/detail/picture_coders.h"

namespace plat::detail {

std::vector<std::uint8_t> png_file(const std::uint8_t (&page)[screen_height][screen_width]) {
    std::vector<std::uint8_t> out;
    const picture_coders* coders = pictures();
    // Without coders, or when encoding fails, the caller gets an empty vector, never partial
    // bytes.
    if (!coders || !coders->png_of_page(page, out)) out.clear();
    return out;
}

} // namespace plat::detail
