#include "platform/raster/detail/png_file.h"

#include <zlib.h>

#include <array>
#include <span>
#include <string_view>

#include "platform/raster/detail/row_deflate.h"

namespace plat::detail {

namespace {

// A row of the picture in the stream: its filter byte (0, none), then two pixels a byte, the left
// one in the high nibble.
constexpr std::size_t row_bytes = 1 + screen_width / 2;

void append_be32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(v >> shift));
}

// A chunk's length, type, data and the CRC of its type and data; `fill` appends the data.
template <typename Fill>
void append_chunk(std::vector<std::uint8_t>& out, std::string_view type, Fill fill) {
    const std::size_t length_at = out.size();
    append_be32(out, 0);
    out.insert(out.end(), type.begin(), type.end());
    fill();
    const std::size_t length = out.size() - length_at - 8;
    for (int i = 0; i < 4; ++i)
        out[length_at + i] = std::uint8_t(length >> (24 - 8 * i));
    const std::uint8_t* typed = out.data() + length_at + 4;
    append_be32(out, std::uint32_t(crc32_z(crc32_z(0, nullptr, 0), typed, length + 4)));
}

} // namespace

std::vector<std::uint8_t> png_file(const std::uint8_t (&page)[screen_height][screen_width]) {
    std::array<std::uint8_t, screen_height * row_bytes> rows;
    std::uint8_t* r = rows.data();
    for (const auto& line : page) {
        *r++ = 0;
        for (int x = 0; x < screen_width; x += 2)
            *r++ = std::uint8_t(line[x] << 4 | line[x + 1]);
    }
    std::vector<std::uint8_t> out;
    out.reserve(rows.size() / 8);
    constexpr std::array<std::uint8_t, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.insert(out.end(), signature.begin(), signature.end());
    append_chunk(out, "IHDR", [&] {
        append_be32(out, screen_width);
        append_be32(out, screen_height);
        // 4 bits a pixel, palette colours, deflate, no filters, not interlaced.
        for (std::uint8_t b : {4, 3, 0, 0, 0})
            out.push_back(b);
    });
    append_chunk(out, "PLTE", [&] {
        for (std::uint32_t rgb : ega_palette)
            for (int shift : {16, 8, 0})
                out.push_back(std::uint8_t(rgb >> shift));
    });
    append_chunk(out, "IDAT", [&] { append_zlib_of_rows(rows, row_bytes, out); });
    append_chunk(out, "IEND", [] {});
    return out;
}

} // namespace plat::detail
