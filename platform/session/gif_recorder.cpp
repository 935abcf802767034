#include "platform/session/detail/gif_recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/raster/detail/picture_coders.h"
#include "platform/session/detail/background_work.h"
#include "platform/session/detail/gif_stream.h"
#include "platform/session/settings.h"

namespace plat::detail {

namespace {

// The GIF stream of this program. A session that takes screenshots codes the recording's frames
// on the workers too, several at a time: each frame's bytes wait until the frames before it are
// written, and whichever job completes the next frame writes every frame then ready, so no job
// waits for another. The program waits for all of them before another program of the session
// takes over the file, and at its end. The jobs share it.
struct gif_output {
    int fd = -1;
    bool open = false;
    bool failed = false;
    std::mutex mutex;
    std::condition_variable all_written;
    std::uint64_t frames_handed = 0;                          // frames handed to the workers
    std::uint64_t frames_done = 0;                            // frames written, in order
    std::map<std::uint64_t, std::vector<std::uint8_t>> coded; // coded, waiting for their turn
};

std::shared_ptr<gif_output>& output() {
    static auto o = std::make_shared<gif_output>();
    return o;
}

// Called with the output's lock held, or while no frame is being coded.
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

// Waits until every frame handed to the workers is in the file.
void wait_for_frames(gif_output& o) {
    std::unique_lock lock(o.mutex);
    o.all_written.wait(lock, [&] { return o.frames_done == o.frames_handed; });
}

// A new stream or a program joining one: nothing is being coded.
void start_output(int fd) {
    output() = std::make_shared<gif_output>();
    output()->fd = fd;
    output()->open = true;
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

// One write of the pending frame: the part that differs from the frame before (all of it for the
// first frame) shown for the first delay, then single pixels that carry the rest of a delay too
// long for one image. `pixels` points at the box's top left pixel, `stride` bytes a row.
struct frame {
    changed_box box;
    const std::uint8_t* pixels = nullptr;
    int stride = 0;
    std::uint8_t origin = 0; // the pixel at the origin, for the extra images
    std::vector<int> delays;
};

std::vector<std::uint8_t> code(const frame& f) {
    std::vector<std::uint8_t> bytes;
    put_frame(bytes, f.delays[0], f.pixels, f.stride, f.box.left, f.box.top,
              f.box.right - f.box.left + 1, f.box.bottom - f.box.top + 1);
    for (std::size_t i = 1; i < f.delays.size(); ++i)
        put_frame(bytes, f.delays[i], &f.origin, 1, 0, 0, 1, 1);
    return bytes;
}

void write_in_turn(gif_output& o, std::uint64_t number, std::vector<std::uint8_t> bytes) {
    std::lock_guard lock(o.mutex);
    o.coded.emplace(number, std::move(bytes));
    for (auto next = o.coded.begin(); next != o.coded.end() && next->first == o.frames_done;
         next = o.coded.erase(next)) {
        write_all(o, next->second);
        ++o.frames_done;
    }
    if (o.frames_done == o.frames_handed) o.all_written.notify_all();
}

// A frame handed to a worker holds a copy of its box, so the program draws on meanwhile.
struct frame_job {
    frame f;
    std::vector<std::uint8_t> copy;
    std::uint64_t number = 0;
};

// Writes the pending frame if it has lasted long enough (always when `last`).
void write_pending(recording_state& r, std::int64_t now, bool last) {
    std::int64_t delay = (now - r.start_ms + 5) / 10 - r.written_cs;
    if (delay < 2) {
        if (!last) return;
        delay = 2;
    }
    bool first = r.frames_written == 0;
    frame f;
    f.box = first ? changed_box{0, 0, screen_width - 1, screen_height - 1}
                  : changes(r.pending, r.written);
    const changed_box& box = f.box;
    f.pixels = &r.pending[box.top][box.left];
    f.stride = screen_width;
    f.origin = r.pending[0][0];
    for (; delay > 0; delay -= f.delays.back()) {
        f.delays.push_back(int(std::min(delay, longest_delay)));
        r.written_cs += f.delays.back();
        ++r.frames_written;
    }
    // giflib's dictionary is the cost, so a session that records alone codes its frames on the
    // program's thread: the workers' start and every hand-off cost more than they save. One that
    // takes screenshots has its workers started already, and they code the frames while the
    // program draws on.
    std::shared_ptr<gif_output> o = output();
    if (current_settings().screenshots_dir.empty()) {
        write_all(*o, code(f));
    } else {
        auto job = std::make_shared<frame_job>();
        int width = box.right - box.left + 1;
        job->copy.resize(std::size_t(width) * (box.bottom - box.top + 1));
        for (int y = box.top; y <= box.bottom; ++y)
            std::memcpy(&job->copy[std::size_t(y - box.top) * width], &r.pending[y][box.left],
                        std::size_t(width));
        job->f = f;
        job->f.pixels = job->copy.data();
        job->f.stride = width;
        {
            std::lock_guard lock(o->mutex);
            job->number = o->frames_handed++;
        }
        run_in_background([job, o] { write_in_turn(*o, job->number, code(job->f)); });
    }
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
        write_all(*output(), start);
    }
    if (fd < 0 || output()->failed) {
        error = "cannot write the recording " + path;
        if (fd >= 0) close(fd);
        output() = std::make_shared<gif_output>();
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
    if (!block.recording.active || output()->open) return output()->open;
    int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return false;
    start_output(fd);
    return true;
}

void settle_recording() {
    wait_for_frames(*output());
}

void record_frame(screen_memory& block, std::int64_t now) {
    recording_state& r = block.recording;
    if (!r.active || !output()->open || r.seen_generation == block.generation) return;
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
    if (!output()->open) return true;
    record_frame(block, now);
    // A started program leaves the pending frame and the trailer to the program that started it.
    if (last_part) write_pending(block.recording, now, true);
    gif_output& o = *output();
    wait_for_frames(o);
    if (last_part) {
        block.recording.active = 0;
        std::vector<std::uint8_t> end;
        put_stream_end(end);
        write_all(o, end);
    }
    bool written = close(o.fd) == 0 && !o.failed;
    output() = std::make_shared<gif_output>();
    return written;
}

} // namespace plat::detail
