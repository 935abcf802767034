#include "platform/session/detail/gif_recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/session/detail/gif_stream.h"

namespace plat::detail {

namespace {

// The GIF stream of this program, kept in a buffer that goes to the file after every frame, so
// nothing is left unwritten when another program takes over.
struct gif_output {
    int fd = -1;
    bool open = false;
    std::vector<std::uint8_t> buffer;
    bool failed = false;
};

gif_output& output() {
    static gif_output o;
    return o;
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

// The largest delay a frame can hold, in hundredths of a second.
constexpr std::int64_t longest_delay = 65535;

// The rows top..bottom and columns left..right where `frame` differs from `before`; a frame that
// does not differ at all gives the single pixel at the origin.
struct changed_box {
    int left = 0, top = 0, right = -1, bottom = -1;
};

changed_box changes(const page_pixels& frame, const page_pixels& before) {
    changed_box box{screen_width, screen_height, -1, -1};
    for (int y = 0; y < screen_height; ++y) {
        const std::uint8_t* now = frame[y];
        const std::uint8_t* was = before[y];
        if (std::memcmp(now, was, screen_width) == 0) continue;
        box.top = std::min(box.top, y);
        box.bottom = y;
        int first = 0, last = screen_width - 1;
        while (now[first] == was[first])
            ++first;
        while (now[last] == was[last])
            --last;
        box.left = std::min(box.left, first);
        box.right = std::max(box.right, last);
    }
    if (box.right < 0) box = {0, 0, 0, 0};
    return box;
}

// Writes the part of `frame` that differs from `before` (all of it for the first frame) as one
// image shown for `delay` hundredths; the image stays on when the next one is drawn over it.
// Returns the rows written.
changed_box put_image(const page_pixels& frame, const page_pixels& before, bool first, int delay) {
    changed_box box =
        first ? changed_box{0, 0, screen_width - 1, screen_height - 1} : changes(frame, before);
    std::vector<std::uint8_t>& out = output().buffer;
    put_frame_control(out, delay);
    put_image_data(out, &frame[0][0], screen_width, box.left, box.top, box.right - box.left + 1,
                   box.bottom - box.top + 1);
    flush();
    return box;
}

// Writes the pending frame if it has lasted long enough (always when `last`).
void write_pending(recording_state& r, std::int64_t now, bool last) {
    std::int64_t delay = (now - r.start_ms + 5) / 10 - r.written_cs;
    if (delay < 2) {
        if (!last) return;
        delay = 2;
    }
    bool first = r.frames_written == 0;
    changed_box box{};
    for (bool whole = true; delay > 0; whole = false) {
        int part = int(std::min(delay, longest_delay));
        changed_box written =
            put_image(r.pending, whole ? r.written : r.pending, first && whole, part);
        if (whole) box = written;
        delay -= part;
        r.written_cs += part;
        ++r.frames_written;
    }
    // Only the rows that changed need copying.
    std::memcpy(r.written[box.top], r.pending[box.top],
                std::size_t(box.bottom - box.top + 1) * screen_width);
}

} // namespace

bool start_recording(screen_memory& block, const std::string& path, std::int64_t now,
                     std::string& error) {
    // Appending: the programs of the session take turns at the end of the file.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0666);
    gif_output& o = output();
    if (fd >= 0) {
        o.fd = fd;
        put_stream_start(o.buffer, screen_width, screen_height);
        flush();
    }
    if (fd < 0 || o.failed) {
        error = "cannot write the recording " + path;
        if (fd >= 0) close(fd);
        o = gif_output{};
        return false;
    }
    o.open = true;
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
    gif_output& o = output();
    if (!block.recording.active || o.open) return o.open;
    int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return false;
    o.fd = fd;
    o.open = true;
    return true;
}

void record_frame(screen_memory& block, std::int64_t now) {
    recording_state& r = block.recording;
    if (!r.active || !output().open || r.seen_generation == block.generation) return;
    r.seen_generation = block.generation;
    const page_pixels& shown = block.pages[block.displayed_page & 1];
    int y = 0;
    while (y < screen_height && std::memcmp(shown[y], r.pending[y], screen_width) == 0)
        ++y;
    if (y == screen_height) return;
    write_pending(r, now, false);
    // The rows above the first change are equal already.
    std::memcpy(r.pending[y], shown[y], std::size_t(screen_height - y) * screen_width);
}

bool finish_recording(screen_memory& block, std::int64_t now, bool last_part) {
    gif_output& o = output();
    if (!o.open) return true;
    record_frame(block, now);
    // A started program leaves the pending frame and the trailer to the program that started it.
    if (last_part) {
        write_pending(block.recording, now, true);
        block.recording.active = 0;
        put_stream_end(o.buffer);
        flush();
    }
    bool written = close(o.fd) == 0 && !o.failed;
    o = gif_output{};
    return written;
}

} // namespace plat::detail
