#pragma once
// Where the screen is shown. The platform draws everything itself into the pages; a backend only
// shows a finished page and brings in what happened to the window.
#include "platform/private_room.h"
#include <poll.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/session/detail/screen_memory.h"
#include "platform/session/pointer.h"

namespace plat::detail {

// A pointer action travels with the keys, in the same queue, as three words: this marker with the
// kind in its low byte (no BIOS scan code is 255), then x, then y.
inline constexpr std::uint16_t pointer_marker = 0xFF00;

inline void append_pointer(std::vector<std::uint16_t>& events, const pointer_action& action) {
    events.push_back(std::uint16_t(pointer_marker | std::uint16_t(action.kind)));
    events.push_back(std::uint16_t(action.x));
    events.push_back(std::uint16_t(action.y));
}

// The words of the event that begins with `first`.
inline std::size_t event_words(std::uint16_t first) {
    return (first & 0xFF00) == pointer_marker ? 3 : 1;
}

class display_backend {
  public:
    virtual ~display_backend() = default;
    // True when the backend has a window on a display (the headless one has none).
    virtual bool has_window() const = 0;
    // Shows the page through the default palette, at 4:3, and keeps it for redrawing an exposed
    // or resized window.
    virtual void show(const page_pixels& page) = 0;
    // Takes the window's waiting events: the keys pressed, as BIOS key words (scan code high,
    // code page 866 character low), and the pointer's presses (append_pointer) are appended to
    // `keys`; the result is true when the user asked to close the window. Never waits.
    virtual bool take_events(std::vector<std::uint16_t>& keys) = 0;
    // Sleeps until the window has an event waiting, one of `also` is ready (its revents are set)
    // or the monotonic clock reaches `deadline_ns`, whichever comes first; returns at once when an
    // event is waiting already. A signal ends the sleep early, so that the caller sees it; so may
    // a video driver whose events cannot be watched for, after a frame's time.
    virtual void wait(std::span<pollfd> also, std::int64_t deadline_ns) = 0;
    virtual void set_title(std::string_view title) = 0;
    // The pointer shows as a hand over these areas of the page, as an arrow elsewhere.
    virtual void set_hand_areas(std::span<const pointer_area>) {}
    // Plays the bell's tone unless one is still playing; false when it plays nothing (no window,
    // no audio device, or a tone playing).
    virtual bool ring_bell() = 0;
    // What the window shows, as 0xRRGGBB pixels row by row in its own size; false without one.
    virtual bool read_back(std::vector<std::uint32_t>& pixels, int& width, int& height) = 0;
};

std::unique_ptr<display_backend> make_headless_backend();
// An SDL window titled `title`; the software renderer unless `accelerated`. Nothing, with the
// reason in `error`, when no window can be made (SDL's video driver is the one SDL_VIDEODRIVER
// names, or SDL's own choice). The window lives in a module of its own, lab_window.so, loaded
// only here, so that a program that never opens a window maps no display or sound library.
std::unique_ptr<display_backend> make_sdl_backend(std::string_view title, bool accelerated,
                                                  std::string& error);

// The module's one entry point, looked up by the name window_entry.
using open_window_function = void(std::string_view title, bool accelerated,
                                  std::unique_ptr<display_backend>& window, std::string& error);
inline constexpr const char* window_entry = "lab_open_window";

} // namespace plat::detail
