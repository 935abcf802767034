#include "platform/session/keyboard.h"

#include <fcntl.h>
#include <unistd.h>

#include <deque>
#include <string>

#include "platform/session/detail/display_backend.h"
#include "platform/session/detail/monotonic_time.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/detail/session.h"
#include "platform/session/detail/shared_words.h"
#include "platform/session/pointer.h"
#include "platform/session/program_local.h"
#include "platform/session/settings.h"

namespace plat {

namespace {

std::uint32_t load(std::uint32_t& shared) {
    return detail::load_shared(shared);
}

// The LAB_KEYBOARD feed: records of the input scripts' layout (scan code word, character word,
// little-endian), read from where the session has got to.
struct key_feed {
    int fd = -1;
    std::string path;
    key_feed() = default;
    key_feed(const key_feed&) = delete;
    key_feed& operator=(const key_feed&) = delete;
    ~key_feed() {
        if (fd >= 0) close(fd);
    }
};

key_feed& feed() {
    static program_local<key_feed> programs;
    key_feed& f = programs.get();
    const std::string& path = current_settings().keyboard_feed;
    if (path != f.path) {
        if (f.fd >= 0) close(f.fd);
        f.path = path;
        // Without waiting: the feed was checked to be a regular file, but may have been swapped.
        f.fd = path.empty() ? -1 : open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    return f;
}

std::optional<std::uint16_t> next_fed_key(bool take) {
    key_feed& f = feed();
    if (f.fd < 0) return std::nullopt;
    detail::screen_memory& block = detail::screen_block();
    unsigned char record[4];
    off_t at = off_t(block.feed_keys_read) * 4;
    if (pread(f.fd, record, 4, at) != 4) return std::nullopt;
    if (take) ++block.feed_keys_read;
    return static_cast<std::uint16_t>(record[0] << 8 | record[2]);
}

bool window_keys_waiting(detail::screen_memory& block) {
    return load(block.keys_read) != load(block.keys_written);
}

// The keys a pointer action became, before the window's next.
std::deque<std::uint16_t>& pointer_made_keys() {
    static program_local<std::deque<std::uint16_t>> programs;
    return programs.get();
}

// The next waiting key: one a pointer action became, then the window's (its pointer actions
// become keys as they are read), then the feed's; without napping.
std::optional<std::uint16_t> take_key() {
    std::deque<std::uint16_t>& made = pointer_made_keys();
    detail::pump_display();
    detail::screen_memory& block = detail::screen_block();
    while (made.empty() && window_keys_waiting(block)) {
        std::uint32_t read = load(block.keys_read);
        std::uint16_t key = block.keys[read % detail::key_queue_size];
        const auto words = std::uint32_t(detail::event_words(key));
        if (words == 1) {
            detail::store_shared(block.keys_read, read + 1);
            return key;
        }
        const pointer_action action{pointer_kind(key & 0xFF),
                                    std::int16_t(block.keys[(read + 1) % detail::key_queue_size]),
                                    std::int16_t(block.keys[(read + 2) % detail::key_queue_size])};
        detail::store_shared(block.keys_read, read + words);
        for (std::uint16_t k : pointer_action_keys(action))
            made.push_back(k);
    }
    if (!made.empty()) {
        std::uint16_t key = made.front();
        made.pop_front();
        return key;
    }
    return next_fed_key(true);
}

// A wait for a key sleeps until the key, a window event or the session's end wakes it; it looks
// again after this long all the same, so that nothing can keep it asleep for ever.
constexpr std::int64_t longest_key_wait_ns = 1'000'000'000;

} // namespace

std::optional<std::uint16_t> poll_key() {
    if (auto key = take_key()) return key;
    // Nothing waiting: a short nap keeps a program that polls in a loop off the processor.
    if (load(detail::screen_block().window_open) && !detail::closing()) detail::nap(1'000'000);
    return std::nullopt;
}

std::optional<std::uint16_t> wait_key() {
    for (;;) {
        if (auto key = take_key()) return key;
        if (keys_exhausted()) return std::nullopt;
        detail::wait_for_input(detail::monotonic_ns() + longest_key_wait_ns);
    }
}

bool keys_exhausted() {
    if (detail::closing()) return true;
    detail::screen_memory& block = detail::screen_block();
    if (!pointer_made_keys().empty() || window_keys_waiting(block) || load(block.window_open))
        return false;
    return !next_fed_key(false);
}

} // namespace plat
