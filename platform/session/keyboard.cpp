#include "platform/session/keyboard.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "platform/session/detail/screen_memory.h"
#include "platform/session/detail/session.h"
#include "platform/session/settings.h"

namespace plat {

namespace {

std::uint32_t load(std::uint32_t& shared) {
    return std::atomic_ref<std::uint32_t>(shared).load(std::memory_order_acquire);
}

// The LAB_KEYBOARD feed: records of the input scripts' layout (scan code word, character word,
// little-endian), read from where the session has got to.
struct key_feed {
    int fd = -1;
    std::string path;
};

key_feed& feed() {
    static key_feed f;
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

} // namespace

std::optional<std::uint16_t> poll_key() {
    detail::pump_display();
    detail::screen_memory& block = detail::screen_block();
    if (window_keys_waiting(block)) {
        std::uint32_t read = load(block.keys_read);
        std::uint16_t key = block.keys[read % detail::key_queue_size];
        std::atomic_ref<std::uint32_t>(block.keys_read).store(read + 1, std::memory_order_release);
        return key;
    }
    if (auto key = next_fed_key(true)) return key;
    if (load(block.window_open) && !detail::closing()) {
        // Nothing waiting: a short nap keeps a program that polls in a loop off the processor.
        timespec nap{0, 1'000'000};
        nanosleep(&nap, nullptr);
    }
    return std::nullopt;
}

bool keys_exhausted() {
    if (detail::closing()) return true;
    detail::screen_memory& block = detail::screen_block();
    if (window_keys_waiting(block) || load(block.window_open)) return false;
    return !next_fed_key(false);
}

} // namespace plat
