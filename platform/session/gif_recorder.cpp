#include "platform/session/detail/gif_recorder.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace plat::detail {

namespace {

// The GIF stream of this program: giflib's encoder writes into a buffer that goes to the file
// after every frame, so nothing is left unwritten when another program takes over.
struct gif_output {
    int fd = -1;
    GifFileType* gif = nullptr;
    std::vector<GifByteType> buffer;
    bool discard = false; // a started program must not write the trailer
    bool failed = false;
};

gif_output& output() {
    static gif_output o;
    return o;
}

int collect(GifFileType* gif, const GifByteType* bytes, int count) {
    auto& o = *static_cast<gif_output*>(gif->UserData);
    if (!o.discard) o.buffer.insert(o.buffer.end(), bytes, bytes + count);
    return count;
}

void flush() {
    gif_output& o = output();
    std::size_t done = 0;
    while (done < o.buffer.size() && !o.failed) {
        ssize_t n = write(o.fd, o.buffer.data() + done, o.buffer.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            o.failed = true;
        else
            done += std::size_t(n);
    }
    o.buffer.clear();
}

ColorMapObject* palette_map() {
    GifColorType colours[colour_count];
    for (int i = 0; i < colour_count; ++i) {
        colours[i].Red = GifByteType(ega_palette[i] >> 16);
        colours[i].Green = GifByteType(ega_palette[i] >> 8);
        colours[i].Blue = GifByteType(ega_palette[i]);
    }
    return GifMakeMapObject(colour_count, colours);
}

bool open_stream(int fd) {
    gif_output& o = output();
    o.fd = fd;
    int error = 0;
    o.gif = EGifOpen(&o, collect, &error);
    return o.gif != nullptr;
}

// The largest delay a frame can hold, in hundredths of a second.
constexpr std::int64_t longest_delay = 65535;

// Writes the part of `frame` that differs from `before` (all of it for the first frame) as one
// image shown for `delay` hundredths; the image stays on when the next one is drawn over it.
void put_image(const page_pixels& frame, const page_pixels& before, bool first, int delay) {
    GifFileType* gif = output().gif;
    int left = 0, top = 0, right = screen_width - 1, bottom = screen_height - 1;
    if (!first) {
        left = screen_width, top = screen_height, right = -1, bottom = -1;
        for (int y = 0; y < screen_height; ++y) {
            if (std::memcmp(frame[y], before[y], screen_width) == 0) continue;
            top = std::min(top, y);
            bottom = y;
            for (int x = 0; x < screen_width; ++x) {
                if (frame[y][x] == before[y][x]) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (right < 0) left = right = top = bottom = 0;
    }
    GraphicsControlBlock control{DISPOSE_DO_NOT, false, delay, NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
    int width = right - left + 1;
    EGifPutImageDesc(gif, left, top, width, bottom - top + 1, false, nullptr);
    // EGifPutLine changes the row it is given.
    GifPixelType row[screen_width];
    for (int y = top; y <= bottom; ++y) {
        std::memcpy(row, &frame[y][left], std::size_t(width));
        EGifPutLine(gif, row, width);
    }
    flush();
}

// Writes the pending frame if it has lasted long enough (always when `last`).
void write_pending(recording_state& r, std::int64_t now, bool last) {
    std::int64_t delay = (now - r.start_ms + 5) / 10 - r.written_cs;
    if (delay < 2) {
        if (!last) return;
        delay = 2;
    }
    bool first = r.frames_written == 0;
    for (bool whole = true; delay > 0; whole = false) {
        int part = int(std::min(delay, longest_delay));
        put_image(r.pending, whole ? r.written : r.pending, first && whole, part);
        delay -= part;
        r.written_cs += part;
        ++r.frames_written;
    }
    std::memcpy(r.written, r.pending, sizeof r.written);
}

} // namespace

bool start_recording(screen_memory& block, const std::string& path, std::int64_t now,
                     std::string& error) {
    // Appending: the programs of the session take turns at the end of the file.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0 || !open_stream(fd)) {
        error = "cannot write the recording " + path;
        if (fd >= 0) close(fd);
        return false;
    }
    GifFileType* gif = output().gif;
    EGifSetGifVersion(gif, true);
    ColorMapObject* map = palette_map();
    EGifPutScreenDesc(gif, screen_width, screen_height, 4, 0, map);
    GifFreeMapObject(map);
    // The NETSCAPE2.0 application block: loop for ever.
    const GifByteType loop[3] = {1, 0, 0};
    EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0");
    EGifPutExtensionBlock(gif, 3, loop);
    EGifPutExtensionTrailer(gif);
    flush();
    if (output().failed) {
        error = "cannot write the recording " + path;
        int ignored = 0;
        EGifCloseFile(gif, &ignored);
        gif_output& o = output();
        o.gif = nullptr;
        o.buffer.clear();
        o.failed = false;
        close(o.fd);
        o.fd = -1;
        return false;
    }
    recording_state& r = block.recording;
    r.active = 1;
    r.frames_written = 0;
    r.start_ms = now;
    r.written_cs = 0;
    r.seen_generation = block.generation;
    std::memcpy(r.pending, block.pages[block.displayed_page & 1], sizeof r.pending);
    return true;
}

bool join_recording(screen_memory& block, const std::string& path) {
    if (!block.recording.active || output().gif) return output().gif != nullptr;
    int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0 || !open_stream(fd)) {
        if (fd >= 0) close(fd);
        return false;
    }
    // The screen description is in the file already; the encoder needs the palette's size.
    GifFileType* gif = output().gif;
    gif->SWidth = screen_width;
    gif->SHeight = screen_height;
    gif->SColorMap = palette_map();
    return true;
}

void record_frame(screen_memory& block, std::int64_t now) {
    recording_state& r = block.recording;
    if (!r.active || !output().gif || r.seen_generation == block.generation) return;
    r.seen_generation = block.generation;
    const page_pixels& shown = block.pages[block.displayed_page & 1];
    if (std::memcmp(shown, r.pending, sizeof r.pending) == 0) return;
    write_pending(r, now, false);
    std::memcpy(r.pending, shown, sizeof r.pending);
}

bool finish_recording(screen_memory& block, std::int64_t now, bool last_part) {
    gif_output& o = output();
    if (!o.gif) return true;
    record_frame(block, now);
    if (last_part) {
        write_pending(block.recording, now, true);
        block.recording.active = 0;
    } else {
        o.discard = true;
    }
    int error = 0;
    EGifCloseFile(o.gif, &error);
    o.gif = nullptr;
    flush();
    bool written = close(o.fd) == 0 && !o.failed;
    o.fd = -1;
    o.failed = false;
    o.discard = false;
    return written;
}

} // namespace plat::detail
