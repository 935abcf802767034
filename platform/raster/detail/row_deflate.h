#pragma once
// A zlib stream of image rows, for the screenshots: deflate matching only the runs of one byte and
// the same bytes one row up, which is nearly all a screen of flat areas, lines and text holds, in
// one block with the fixed or its own Huffman codes, whichever is shorter.
#include "platform/private_room.h"
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace plat::detail {

// Appends to `out` the zlib stream (header, one block, adler32) of `data`, whose rows are
// `row_length` bytes apart (at most 32768).
void append_zlib_of_rows(std::span<const std::uint8_t> data, std::size_t row_length,
                         std::vector<std::uint8_t>& out);

} // namespace plat::detail
