#include <gif_lib.h>

#include "platform/raster/codec/coders.h"

namespace plat::codec {

namespace {

struct sink {
    std::vector<std::uint8_t>* out;
    bool taking;
};

int take(GifFileType* gif, const GifByteType* bytes, int count) {
    auto* s = static_cast<sink*>(gif->UserData);
    if (s->taking) s->out->insert(s->out->end(), bytes, bytes + count);
    return count;
}

constexpr int pixel_bits = 4; // 16 colours

// giflib writes whole streams, and the recording writes its pieces apart: the start, then each
// frame as it is coded, the programs of a session in turn. So each piece is written by a stream
// of its own, the screen of the default palette, of which only the piece is taken: the screen
// descriptor only for the start, the trailer only for the end.
class piece {
  public:
    piece(std::vector<std::uint8_t>& out, int width, int height, bool with_start)
        : sink_{&out, with_start} {
        int error = 0;
        gif_ = EGifOpen(&sink_, take, &error);
        if (!gif_) return;
        EGifSetGifVersion(gif_, true);
        GifColorType colours[colour_count];
        for (int i = 0; i < colour_count; ++i)
            colours[i] = {GifByteType(ega_palette[i] >> 16), GifByteType(ega_palette[i] >> 8),
                          GifByteType(ega_palette[i])};
        ColorMapObject* map = GifMakeMapObject(colour_count, colours);
        EGifPutScreenDesc(gif_, width, height, pixel_bits, 0, map);
        GifFreeMapObject(map);
        sink_.taking = true;
    }
    ~piece() {
        sink_.taking = with_end_;
        int error = 0;
        if (gif_) EGifCloseFile(gif_, &error);
    }
    piece(const piece&) = delete;
    piece& operator=(const piece&) = delete;

    GifFileType* gif() const { return gif_; }
    void take_the_end() { with_end_ = true; }

  private:
    sink sink_;
    GifFileType* gif_ = nullptr;
    bool with_end_ = false;
};

} // namespace

void gif_stream_start(std::vector<std::uint8_t>& out, int width, int height) {
    piece start(out, width, height, true);
    if (!start.gif()) return;
    // The NETSCAPE2.0 block: loop the animation for ever (a loop count of 0).
    const GifByteType loop[3] = {1, 0, 0};
    EGifPutExtensionLeader(start.gif(), APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(start.gif(), 11, "NETSCAPE2.0");
    EGifPutExtensionBlock(start.gif(), 3, loop);
    EGifPutExtensionTrailer(start.gif());
}

void gif_frame(std::vector<std::uint8_t>& out, int delay, const std::uint8_t* pixels, int stride,
               int left, int top, int width, int height) {
    // The control block and the image in one stream: each stream costs giflib a dictionary.
    piece frame(out, screen_width, screen_height, false);
    if (!frame.gif()) return;
    // Shown for `delay` hundredths of a second, then left in place; no transparent colour.
    GraphicsControlBlock block{DISPOSE_DO_NOT, false, delay, NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    EGifGCBToExtension(&block, extension);
    if (EGifPutExtension(frame.gif(), GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_ERROR ||
        EGifPutImageDesc(frame.gif(), left, top, width, height, false, nullptr) == GIF_ERROR)
        return;
    // giflib masks the pixels of a line in place, so each row is handed over as a copy.
    std::vector<GifPixelType> row;
    row.reserve(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from = pixels + std::ptrdiff_t(y) * stride;
        row.assign(from, from + width);
        if (EGifPutLine(frame.gif(), row.data(), width) == GIF_ERROR) return;
    }
}

void gif_stream_end(std::vector<std::uint8_t>& out) {
    piece end(out, screen_width, screen_height, false);
    end.take_the_end();
}

} // namespace plat::codec
