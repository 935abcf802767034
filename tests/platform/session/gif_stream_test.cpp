/*
 * Encodes the same frames twice, once with giflib and once with the recorder's own coder, and
 * demands equal streams byte for byte. The frames are generated pages, and a list of boxes says
 * which rectangle of a page each image holds. Both encoders must be given the same sizes, boxes
 * and delays, since a difference in any of them would show up as a coding fault. The comparison
 * stops at the first differing byte and reports its position.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/raster/screen.h"
#include "platform/session/detail/gif_stream.h"

namespace {

constexpr int width = plat::screen_width, height = plat::screen_height;

// The callback through which giflib writes its output. UserData is the vector given to EGifOpen,
// and the full count must be returned, because giflib takes any other number as a failed write.
int collect(GifFileType* gif, const GifByteType* bytes, int count) {
    auto& out = *static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out.insert(out.end(), bytes, bytes + count);
    return count;
}

// A rectangle in screen pixels. It has to lie inside the page, as both encoders index the frame
// with it unchecked.
struct box {
    int left, top, width, height;
};

// What giflib writes for a recording of the given frames: the stream the recorder wrote before it
// had a coder of its own.
std::vector<std::uint8_t> giflib_stream(const std::vector<std::vector<std::uint8_t>>& frames,
                                        const std::vector<box>& boxes) {
    std::vector<std::uint8_t> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, collect, &error);
    // True selects GIF89a, the version that defines the extension blocks written below.
    EGifSetGifVersion(gif, true);
    GifColorType colours[plat::colour_count];
    // The palette packs a colour as 0xRRGGBB; the narrowing casts keep the lowest byte of each
    // shifted value.
    for (int i = 0; i < plat::colour_count; ++i)
        colours[i] = {GifByteType(plat::ega_palette[i] >> 16),
                      GifByteType(plat::ega_palette[i] >> 8), GifByteType(plat::ega_palette[i])};
    ColorMapObject* map = GifMakeMapObject(plat::colour_count, colours);
    EGifPutScreenDesc(gif, width, height, 4, 0, map);
    GifFreeMapObject(map);
    // Sub-block number 1, then the loop count as a little-endian word; zero repeats without end.
    const GifByteType loop[3] = {1, 0, 0};
    EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0");
    EGifPutExtensionBlock(gif, 3, loop);
    EGifPutExtensionTrailer(gif);
    for (std::size_t f = 0; f < frames.size(); ++f) {
        // The delay, in hundredths of a second, grows by one with the frame (7, 8, 9 and so on),
        // so a delay written to the wrong frame is noticed. own_stream must use the same formula.
        GraphicsControlBlock control{DISPOSE_DO_NOT, false, int(7 + f), NO_TRANSPARENT_COLOR};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
        const box& b = boxes[f];
        EGifPutImageDesc(gif, b.left, b.top, b.width, b.height, false, nullptr);
        // giflib wants a writable line of just the box's width, so the pixels are copied out of
        // the constant full-width page.
        std::vector<GifPixelType> row(std::size_t(b.width));
        for (int y = b.top; y < b.top + b.height; ++y) {
            for (int x = 0; x < b.width; ++x)
                row[std::size_t(x)] = frames[f][std::size_t(y) * width + b.left + x];
            EGifPutLine(gif, row.data(), b.width);
        }
    }
    EGifCloseFile(gif, &error);
    return out;
}

// The counterpart of giflib_stream. Nothing is copied here: put_frame gets a pointer to the box's
// top left pixel and the page width as its stride. For the box at 17, 3 the pointer starts 3 *
// width + 17 bytes into the page.
std::vector<std::uint8_t> own_stream(const std::vector<std::vector<std::uint8_t>>& frames,
                                     const std::vector<box>& boxes) {
    std::vector<std::uint8_t> out;
    plat::detail::put_stream_start(out, width, height);
    for (std::size_t f = 0; f < frames.size(); ++f) {
        const box& b = boxes[f];
        plat::detail::put_frame(out, int(7 + f),
                                frames[f].data() + std::size_t(b.top) * width + b.left, width,
                                b.left, b.top, b.width, b.height);
    }
    plat::detail::put_stream_end(out);
    return out;
}

// The seed starts from the same value in every call and passes through the pixels row by row, so
// even the noise is the same page on each run.
std::vector<std::uint8_t> page_of(std::uint8_t (*colour)(int x, int y, unsigned& seed)) {
    std::vector<std::uint8_t> page(std::size_t(width) * height);
    unsigned seed = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            page[std::size_t(y) * width + x] = colour(x, y, seed);
    return page;
}

// The recording's coder writes the bytes giflib writes: flat screens (long runs, the code size
// growing to 12 bits), noise (the table filled and cleared many times over), stripes and a
// lab-like mixture, whole screens and boxes down to one pixel, odd sizes and positions.
TEST(GifStream, WritesTheBytesGiflibWrites) {
    struct pattern {
        const char* what;
        std::uint8_t (*colour)(int, int, unsigned&);
    };
    const pattern patterns[] = {
        {"flat", [](int, int, unsigned&) { return std::uint8_t(7); }},
        {"noise",
         [](int, int, unsigned& seed) {
             // Unsigned arithmetic wraps by definition, which keeps the sequence the same
             // everywhere. Bits 16 to 19 give a colour from 0 to 15.
             seed = seed * 1103515245 + 12345;
             return std::uint8_t((seed >> 16) & 15);
         }},
        {"stripes", [](int x, int y, unsigned&) { return std::uint8_t((x / 3 + y / 5) % 16); }},
        {"boxes and dots",
         [](int x, int y, unsigned& seed) {
             seed = seed * 214013 + 2531011;
             if ((x / 40 + y / 30) % 3 == 0 && (seed >> 16) % 7 == 0) return std::uint8_t(0);
             return std::uint8_t(x < 320 ? 15 : 1);
         }},
    };
    const std::vector<box> boxes = {{0, 0, width, height},
                                    {17, 3, 301, 97},
                                    {639, 349, 1, 1},
                                    {0, 100, width, 1},
                                    {5, 0, 1, height}};
    for (const pattern& p : patterns) {
        // One page serves for all the frames; only the boxes and delays differ between them.
        std::vector<std::vector<std::uint8_t>> frames(boxes.size(), page_of(p.colour));
        std::vector<std::uint8_t> expected = giflib_stream(frames, boxes);
        std::vector<std::uint8_t> got = own_stream(frames, boxes);
        // The sizes must agree before the loop, which indexes both streams by the length of one.
        ASSERT_EQ(got.size(), expected.size()) << p.what;
        for (std::size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(int(got[i]), int(expected[i]))
                << p.what << ": first difference at byte " << i;
    }
}

} // namespace
