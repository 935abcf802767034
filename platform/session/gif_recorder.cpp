#include "platform/session/detail/gif_recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/raster/detail/picture_coders.h"
#include "platform/session/detail/gif_stream.h"

namespace plat::detail {

namespace {

// The GIF stream of this program. Its frames are coded and written on the program's thread, as
// the picture changes: giflib's dictionary is the cost, and a hand-off to another thread costs
// more than it saves (each frame waited for its turn there).
struct gif_output {
    int fd = -1;
    bool open = false;
    bool failed = false;
    std::vector<std::uint8_t> frame; // the bytes of the frame being written, kept for the next
};

gif_output& output() {
    static gif_output o;
    return o;
}

void write_all(gif_output& o, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size() && !o.failed) {
        ssize_t n = write(o.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            o.failed = true;
        else
            done += std::size_t(n);
    }
}

// A new stream or a program joining one.
void start_output(int fd) {
    output() = gif_output{fd, true, false, {}};
}

// The largest delay a frame can hold, in hundredths of a second.
constexpr std::int64_t longest_delay = 65535;

// The rows top..bottom and columns left..right where `frame` differs from `before`; a frame that
// does not differ at all gives the single pixel at the origin.
struct changed_box {
    int left = 0, top = 0, right = -1, bottom = -1;
};

// The first and last column where two rows that differ do, eight pixels at a time (the rows are
// whole multiples of eight; the lowest byte of a word is its leftmost pixel on this machine).
std::uint64_t word_at(const std::uint8_t* row, int x) {
    std::uint64_t word;
    std::memcpy(&word, row + x, sizeof word);
    return word;
}

int first_difference(const std::uint8_t* now, const std::uint8_t* was) {
    int x = 0;
    while (word_at(now, x) == word_at(was, x))
        x += 8;
    return x + std::countr_zero(word_at(now, x) ^ word_at(was, x)) / 8;
}

int last_difference(const std::uint8_t* now, const std::uint8_t* was) {
    int x = screen_width - 8;
    while (word_at(now, x) == word_at(was, x))
        x -= 8;
    return x + 7 - std::countl_zero(word_at(now, x) ^ word_at(was, x)) / 8;
}

static_assert(screen_width % 8 == 0 && std::endian::native == std::endian::little);

changed_box changes(const page_pixels& frame, const page_pixels& before) {
    changed_box box{screen_width, screen_height, -1, -1};
    for (int y = 0; y < screen_height; ++y) {
        const std::uint8_t* now = frame[y];
        const std::uint8_t* was = before[y];
        if (std::memcmp(now, was, screen_width) == 0) continue;
        box.top = std::min(box.top, y);
        box.bottom = y;
        box.left = std::min(box.left, first_difference(now, was));
        box.right = std::max(box.right, last_difference(now, was));
    }
    if (box.right < 0) box = {0, 0, 0, 0};
    return box;
}

// Writes the pending frame if it has lasted long enough (always when `last`): the part that
// differs from the frame before (all of it for the first frame) shown for the first delay, then
// single pixels that carry the rest of a delay too long for one image.
void write_pending(recording_state& r, std::int64_t now, bool last) {
    std::int64_t delay = (now - r.start_ms + 5) / 10 - r.written_cs;
    if (delay < 2) {
        if (!last) return;
        delay = 2;
    }
    bool first = r.frames_written == 0;
    changed_box box = first ? changed_box{0, 0, screen_width - 1, screen_height - 1}
                            : changes(r.pending, r.written);
    gif_output& o = output();
    std::vector<std::uint8_t>& bytes = o.frame;
    bytes.clear();
    for (bool whole = true; delay > 0; whole = false) {
        int shown = int(std::min(delay, longest_delay));
        if (whole)
            put_frame(bytes, shown, &r.pending[box.top][box.left], screen_width, box.left, box.top,
                      box.right - box.left + 1, box.bottom - box.top + 1);
        else
            put_frame(bytes, shown, &r.pending[0][0], screen_width, 0, 0, 1, 1);
        delay -= shown;
        r.written_cs += shown;
        ++r.frames_written;
    }
    write_all(o, bytes);
    // Only the rows that changed need copying.
    std::memcpy(r.written[box.top], r.pending[box.top],
                std::size_t(box.bottom - box.top + 1) * screen_width);
}

} // namespace

bool start_recording(screen_memory& block, const std::string& path, std::int64_t now,
                     std::string& error) {
    std::string no_coders;
    if (!pictures(no_coders)) {
        error = "cannot write the recording " + path + ": " + no_coders;
        return false;
    }
    // Appending: the programs of the session take turns at the end of the file.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0666);
    if (fd >= 0) {
        start_output(fd);
        std::vector<std::uint8_t> start;
        put_stream_start(start, screen_width, screen_height);
        write_all(output(), start);
    }
    if (fd < 0 || output().failed) {
        error = "cannot write the recording " + path;
        if (fd >= 0) close(fd);
        output() = gif_output{};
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
    if (!block.recording.active || output().open) return output().open;
    int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return false;
    start_output(fd);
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
    if (!output().open) return true;
    record_frame(block, now);
    // A started program leaves the pending frame and the trailer to the program that started it.
    if (last_part) write_pending(block.recording, now, true);
    gif_output& o = output();
    if (last_part) {
        block.recording.active = 0;
        std::vector<std::uint8_t> end;
        put_stream_end(end);
        write_all(o, end);
    }
    bool written = close(o.fd) == 0 && !o.failed;
    output() = gif_output{};
    return written;
}

} // namespace plat::detail
