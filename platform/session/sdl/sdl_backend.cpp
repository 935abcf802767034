#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/raster/cp866.h"
#include "platform/session/bios_keys.h"
#include "platform/session/detail/display_backend.h"
#include "platform/session/detail/display_connection.h"
#include "platform/session/detail/monotonic_time.h"
#include "platform/session/detail/sharp_scaler.h"
#include "platform/session/sdl/bell_tone.h"

namespace plat::detail {

namespace {

// The name of a key as the browsers name it (see bios_keys.h); empty for keys the BIOS lacks.
std::string_view host_key_name(SDL_Scancode key) {
    static const std::array<std::string_view, SDL_NUM_SCANCODES> table = [] {
        std::array<std::string_view, SDL_NUM_SCANCODES> t{};
        static constexpr std::array<std::string_view, 26> letters{
            "KeyA", "KeyB", "KeyC", "KeyD", "KeyE", "KeyF", "KeyG", "KeyH", "KeyI",
            "KeyJ", "KeyK", "KeyL", "KeyM", "KeyN", "KeyO", "KeyP", "KeyQ", "KeyR",
            "KeyS", "KeyT", "KeyU", "KeyV", "KeyW", "KeyX", "KeyY", "KeyZ"};
        static constexpr std::array<std::string_view, 10> digits{
            "Digit1", "Digit2", "Digit3", "Digit4", "Digit5",
            "Digit6", "Digit7", "Digit8", "Digit9", "Digit0"};
        static constexpr std::array<std::string_view, 12> functions{
            "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
        // SDL numbers the keypad's digits from 1, as it does the main row's.
        static constexpr std::array<std::string_view, 11> keypad{
            "Numpad1", "Numpad2", "Numpad3", "Numpad4", "Numpad5",      "Numpad6",
            "Numpad7", "Numpad8", "Numpad9", "Numpad0", "NumpadDecimal"};
        for (std::size_t i = 0; i < letters.size(); ++i)
            t[SDL_SCANCODE_A + i] = letters[i];
        for (std::size_t i = 0; i < digits.size(); ++i)
            t[SDL_SCANCODE_1 + i] = digits[i];
        for (std::size_t i = 0; i < functions.size(); ++i)
            t[SDL_SCANCODE_F1 + i] = functions[i];
        for (std::size_t i = 0; i < keypad.size(); ++i)
            t[SDL_SCANCODE_KP_1 + i] = keypad[i];
        t[SDL_SCANCODE_MINUS] = "Minus";
        t[SDL_SCANCODE_EQUALS] = "Equal";
        t[SDL_SCANCODE_BACKSPACE] = "Backspace";
        t[SDL_SCANCODE_TAB] = "Tab";
        t[SDL_SCANCODE_LEFTBRACKET] = "BracketLeft";
        t[SDL_SCANCODE_RIGHTBRACKET] = "BracketRight";
        t[SDL_SCANCODE_RETURN] = "Enter";
        t[SDL_SCANCODE_KP_ENTER] = "NumpadEnter";
        t[SDL_SCANCODE_SEMICOLON] = "Semicolon";
        t[SDL_SCANCODE_APOSTROPHE] = "Quote";
        t[SDL_SCANCODE_GRAVE] = "Backquote";
        t[SDL_SCANCODE_BACKSLASH] = "Backslash";
        t[SDL_SCANCODE_COMMA] = "Comma";
        t[SDL_SCANCODE_PERIOD] = "Period";
        t[SDL_SCANCODE_SLASH] = "Slash";
        t[SDL_SCANCODE_KP_DIVIDE] = "NumpadDivide";
        t[SDL_SCANCODE_KP_MULTIPLY] = "NumpadMultiply";
        t[SDL_SCANCODE_KP_MINUS] = "NumpadSubtract";
        t[SDL_SCANCODE_KP_PLUS] = "NumpadAdd";
        t[SDL_SCANCODE_SPACE] = "Space";
        t[SDL_SCANCODE_ESCAPE] = "Escape";
        t[SDL_SCANCODE_HOME] = "Home";
        t[SDL_SCANCODE_UP] = "ArrowUp";
        t[SDL_SCANCODE_PAGEUP] = "PageUp";
        t[SDL_SCANCODE_LEFT] = "ArrowLeft";
        t[SDL_SCANCODE_RIGHT] = "ArrowRight";
        t[SDL_SCANCODE_END] = "End";
        t[SDL_SCANCODE_DOWN] = "ArrowDown";
        t[SDL_SCANCODE_PAGEDOWN] = "PageDown";
        t[SDL_SCANCODE_INSERT] = "Insert";
        t[SDL_SCANCODE_DELETE] = "Delete";
        return t;
    }();
    return key >= 0 && key < SDL_NUM_SCANCODES ? table[key] : std::string_view{};
}

// Events in SDL's queue, leaving out the marker SDL keeps at the end of a polling round.
bool events_waiting() {
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_POLLSENTINEL - 1) ||
           SDL_HasEvents(SDL_POLLSENTINEL + 1, SDL_LASTEVENT);
}

// Without the display connection's descriptor, the events of a driver that brings any are looked
// for after waits this long.
constexpr int slice_ms = 16;

// Changed page rows this close together are sent as one band.
constexpr int band_gap = 4;

// The first window is the largest whole multiple of 640x480 that fits the usable desktop.
int first_window_scale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return std::max(1, std::min(usable.w / 640, usable.h / 480));
}

bool is_full_screen_key(const SDL_Keysym& key) {
    bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
    return key.scancode == SDL_SCANCODE_F11 || (enter && (key.mod & KMOD_ALT));
}

// The name the desktop knows the lab's windows by: the X11 window class (and instance) and the
// Wayland app id, as the menu entry's StartupWMClass names it.
constexpr const char* window_class = "mechlab";

// The lab's icon, as the menu entry shows it, 0xAARRGGBB row by row.
constexpr int icon_side = 64;
constexpr std::uint32_t window_icon[icon_side * icon_side] = {
#include "platform/session/sdl/window_icon.inc"
};

// SDL takes the class from the environment when its video starts; the programs a session starts
// are not given it.
void start_video_as_the_lab() {
    setenv("SDL_VIDEO_X11_WMCLASS", window_class, 1);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", window_class, 1);
}

void forget_the_class_setting() {
    unsetenv("SDL_VIDEO_X11_WMCLASS");
    unsetenv("SDL_VIDEO_WAYLAND_WMCLASS");
}

void set_icon(SDL_Window* window) {
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(window_icon), icon_side, icon_side, 32,
        icon_side * int(sizeof window_icon[0]), SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

class sdl_backend final : public display_backend {
  public:
    bool open(std::string_view title, bool accelerated, std::string& error) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The software path draws into the window's own framebuffer; without this SDL probes
        // OpenGL on X to decide how to provide that framebuffer.
        if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        start_video_as_the_lab();
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        forget_the_class_setting();
        if (!started) {
            error = SDL_GetError();
            return false;
        }
        video_ = true;
        // When no display answers, SDL falls back on a driver that shows nothing: that is no
        // window, unless SDL_VIDEODRIVER asked for it.
        const char* driver_name = SDL_GetCurrentVideoDriver();
        const std::string_view driver = driver_name ? driver_name : "";
        invisible_ = driver == "offscreen" || driver == "dummy";
        if (invisible_ && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            error = "no display answers";
            return false;
        }
        accelerated_ = accelerated;
        std::string name(title);
        int scale = first_window_scale();
        window_ = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   640 * scale, 480 * scale, SDL_WINDOW_RESIZABLE);
        if (window_ && accelerated)
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!window_ || (accelerated && !renderer_) || !lay_out()) {
            error = SDL_GetError();
            return false;
        }
        set_icon(window_);
        SDL_StartTextInput();
        connection_fd_ = display_connection_fd(window_);
        return true;
    }

    ~sdl_backend() override {
        bell_.close();
        if (hand_cursor_) SDL_FreeCursor(hand_cursor_);
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Quit();
    }

    bool has_window() const override { return true; }

    bool ring_bell() override { return bell_.play(); }

    void show(const page_pixels& page) override {
        // Only the runs of page rows that changed since the last frame are scaled and sent again
        // (a moving body and a clock far apart are two small bands, not one tall one).
        bands_.clear();
        for (int y = 0; y < screen_height; ++y) {
            if (!redraw_all_ && std::memcmp(page[y], shown_[y], screen_width) == 0) continue;
            std::memcpy(shown_[y], page[y], screen_width);
            if (!bands_.empty() && y - bands_.back().second <= band_gap)
                bands_.back().second = y + 1;
            else
                bands_.push_back({y, y + 1});
        }
        if (!bands_.empty()) draw_bands();
    }

    bool take_events(std::vector<std::uint16_t>& keys) override {
        bool closed = false;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
            case SDL_QUIT:
                closed = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed = true;
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    lay_out();
                    draw_bands();
                } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    present_all();
                }
                break;
            case SDL_KEYDOWN:
                // Typing hides the pointer over the window; moving the mouse brings it back.
                SDL_ShowCursor(SDL_DISABLE);
                if (is_full_screen_key(event.key.keysym)) {
                    toggle_full_screen();
                    pending_scan_ = 0;
                    drop_text_ = false;
                } else {
                    key_down(event.key.keysym, keys);
                }
                break;
            case SDL_TEXTINPUT:
                text(event.text.text, keys);
                break;
            case SDL_MOUSEMOTION:
                SDL_ShowCursor(SDL_ENABLE);
                point_at(event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    press(pointer_kind::press, event.button.x, event.button.y, keys);
                else if (event.button.button == SDL_BUTTON_RIGHT)
                    press(pointer_kind::right_press, event.button.x, event.button.y, keys);
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                int turn = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                           : event.wheel.y;
                for (; turn > 0; --turn)
                    press(pointer_kind::wheel_up, x, y, keys);
                for (; turn < 0; ++turn)
                    press(pointer_kind::wheel_down, x, y, keys);
                break;
            }
            default:
                break;
            }
        }
        return closed;
    }

    void wait(std::span<pollfd> also, std::int64_t deadline_ns) override {
        if (events_waiting()) return;
        // Everything Xlib had read is in SDL's queue now, so the connection's descriptor tells of
        // the next event. A driver that shows nothing brings no events: the other descriptors and
        // the deadline are all there is to wait for. Any other driver is asked again after a
        // slice. The wait is never SDL's own: without a device wait of the driver's, SDL polls
        // every millisecond, and it sleeps through signals.
        std::vector<pollfd> watched(also.begin(), also.end());
        std::int64_t until = deadline_ns;
        if (connection_fd_ >= 0)
            watched.push_back({connection_fd_, POLLIN, 0});
        else if (!invisible_)
            until = std::min(deadline_ns, monotonic_ns() + slice_ms * 1'000'000);
        timespec left{};
        ppoll(watched.data(), watched.size(), time_left(until, left), nullptr);
        for (std::size_t i = 0; i < also.size(); ++i)
            also[i].revents = watched[i].revents;
    }

    void set_title(std::string_view title) override {
        std::string name(title);
        SDL_SetWindowTitle(window_, name.c_str());
    }

    bool read_back(std::vector<std::uint32_t>& pixels, int& width, int& height) override {
        if (!accelerated_) {
            // The window's surface holds what is shown.
            SDL_Surface* shown = SDL_GetWindowSurface(window_);
            SDL_Surface* copy =
                shown ? SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
            if (!copy) return false;
            width = copy->w;
            height = copy->h;
            pixels.resize(std::size_t(width) * height);
            for (int y = 0; y < height; ++y)
                std::memcpy(&pixels[std::size_t(y) * width],
                            static_cast<std::uint8_t*>(copy->pixels) +
                                std::ptrdiff_t(y) * copy->pitch,
                            std::size_t(width) * 4);
            SDL_FreeSurface(copy);
        } else {
            if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
            pixels.assign(std::size_t(width) * height, 0);
            render();
            if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                     width * 4) != 0)
                return false;
        }
        for (std::uint32_t& p : pixels)
            p &= 0xFFFFFF;
        return true;
    }

    void set_hand_areas(std::span<const pointer_area> areas) override {
        hand_areas_.assign(areas.begin(), areas.end());
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        point_at(x, y);
    }

  private:
    // The page pixel under a point of the window; nothing off the picture.
    std::optional<std::pair<int, int>> page_point(int x, int y) const {
        int window_width = 0, window_height = 0;
        SDL_GetWindowSize(window_, &window_width, &window_height);
        int width = window_width, height = window_height;
        if (accelerated_) SDL_GetRendererOutputSize(renderer_, &width, &height);
        if (window_width <= 0 || window_height <= 0 || box_.width <= 0 || box_.height <= 0)
            return std::nullopt;
        const long out_x = long(x) * width / window_width - box_.x;
        const long out_y = long(y) * height / window_height - box_.y;
        if (out_x < 0 || out_y < 0 || out_x >= box_.width || out_y >= box_.height)
            return std::nullopt;
        return std::pair{int(out_x * screen_width / box_.width),
                         int(out_y * screen_height / box_.height)};
    }

    void press(pointer_kind kind, int x, int y, std::vector<std::uint16_t>& keys) {
        if (auto at = page_point(x, y)) append_pointer(keys, {kind, at->first, at->second});
    }

    // A hand over what can be clicked, the arrow elsewhere.
    void point_at(int x, int y) {
        auto at = page_point(x, y);
        bool hand =
            at && std::any_of(hand_areas_.begin(), hand_areas_.end(), [&](const pointer_area& a) {
                return a.contains(at->first, at->second);
            });
        if (hand == hand_shown_) return;
        if (!hand_cursor_) hand_cursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        SDL_Cursor* cursor = hand ? hand_cursor_ : SDL_GetDefaultCursor();
        if (!cursor) return;
        SDL_SetCursor(cursor);
        hand_shown_ = hand;
    }

    // Fits the picture to the window's present size; the next frame is drawn whole.
    bool lay_out() {
        int width = 0, height = 0;
        if (accelerated_) {
            if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
        } else {
            SDL_Surface* surface = SDL_GetWindowSurface(window_);
            if (!surface) return false;
            width = surface->w;
            height = surface->h;
        }
        box_ = letterbox(width, height);
        scaler_.resize(box_.width, box_.height);
        // Made again, and only where the frame cannot be scaled straight into the window's surface.
        std::vector<std::uint32_t>().swap(picture_);
        if (accelerated_) {
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                  std::max(box_.width, 1), std::max(box_.height, 1));
            if (!texture_) return false;
        }
        redraw_all_ = true;
        return true;
    }

    // Scales the bands of page rows of the shown page into the picture and sends the picture
    // rows they reach to the window; after a new layout, all of it.
    void draw_bands() {
        if (box_.width <= 0 || box_.height <= 0) return;
        bool all = redraw_all_;
        redraw_all_ = false;
        if (all) bands_.assign(1, {0, screen_height});
        SDL_Surface* surface = accelerated_ ? nullptr : SDL_GetWindowSurface(window_);
        if (!accelerated_ && !surface) return;
        if (all && surface) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        if (surface && SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        rects_.clear();
        // A surface of the picture's own pixel format is scaled into directly.
        bool direct = surface && surface->format->format == SDL_PIXELFORMAT_RGB888;
        if (!direct) picture_.resize(std::size_t(box_.width) * box_.height);
        for (auto [top, bottom] : bands_) {
            if (direct) {
                auto* origin =
                    reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     std::ptrdiff_t(box_.y) * surface->pitch) +
                    box_.x;
                std::ptrdiff_t pitch = surface->pitch / 4;
                std::size_t size = std::size_t(pitch) * (box_.height - 1) + box_.width;
                auto [first, last] =
                    scaler_.scale(shown_, top, bottom, std::span(origin, size), pitch);
                if (first < last)
                    rects_.push_back({box_.x, box_.y + first, box_.width, last - first});
                continue;
            }
            auto [first, last] = scaler_.scale(shown_, top, bottom, picture_, box_.width);
            if (first >= last) continue;
            const std::uint32_t* rows = picture_.data() + std::ptrdiff_t(first) * box_.width;
            SDL_Rect band{box_.x, box_.y + first, box_.width, last - first};
            rects_.push_back(band);
            if (accelerated_) {
                SDL_Rect in_texture{0, first, box_.width, last - first};
                SDL_UpdateTexture(texture_, &in_texture, rows, box_.width * 4);
                continue;
            }
            auto* target = static_cast<std::uint8_t*>(surface->pixels) +
                           std::ptrdiff_t(band.y) * surface->pitch +
                           std::ptrdiff_t(band.x) * surface->format->BytesPerPixel;
            SDL_ConvertPixels(band.w, band.h, SDL_PIXELFORMAT_RGB888, rows, box_.width * 4,
                              surface->format->format, target, surface->pitch);
        }
        if (surface && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        if (accelerated_) {
            render();
            SDL_RenderPresent(renderer_);
        } else if (all) {
            SDL_UpdateWindowSurface(window_);
        } else if (!rects_.empty()) {
            SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size()));
        }
    }

    // Shows the whole window again, as it was (an exposed window).
    void present_all() {
        if (accelerated_) {
            render();
            SDL_RenderPresent(renderer_);
        } else {
            SDL_UpdateWindowSurface(window_);
        }
    }

    void render() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_Rect target{box_.x, box_.y, box_.width, box_.height};
        SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    }

    // F11 and Alt+Enter: desktop full screen and back. The windowed size is put back by hand,
    // as not every window manager (or none) restores it.
    void toggle_full_screen() {
        if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) {
            SDL_SetWindowFullscreen(window_, 0);
            SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
            SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        } else {
            SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
            SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
    }

    // A key's scan code comes with SDL_KEYDOWN and its character in the SDL_TEXTINPUT after it;
    // the BIOS reports both in one word.
    void key_down(const SDL_Keysym& key, std::vector<std::uint16_t>& keys) {
        pending_scan_ = 0;
        drop_text_ = false;
        auto bios = bios_key_of({host_key_name(key.scancode), (key.mod & KMOD_CTRL) != 0,
                                 (key.mod & KMOD_ALT) != 0, (key.mod & KMOD_NUM) != 0});
        if (!bios) return;
        if (bios->character) {
            keys.push_back(bios_key_word(bios->scan, *bios->character));
            // Alt+key and Ctrl+letter may bring text, which is not what the BIOS gives.
            drop_text_ = (key.mod & (KMOD_ALT | KMOD_CTRL)) != 0;
            return;
        }
        pending_scan_ = bios->scan;
    }

    void text(const char* utf8, std::vector<std::uint16_t>& keys) {
        if (drop_text_) {
            drop_text_ = false;
            return;
        }
        std::string_view rest(utf8, std::strlen(utf8));
        for (std::size_t pos = 0; pos < rest.size();) {
            auto code = decode_utf8(rest, pos);
            if (!code) break;
            auto byte = bios_character(*code);
            if (!byte) continue;
            keys.push_back(bios_key_word(pending_scan_, *byte));
            pending_scan_ = 0;
        }
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr; // only for the accelerated renderer
    SDL_Texture* texture_ = nullptr;
    bool video_ = false;
    bool accelerated_ = false;
    bool invisible_ = false; // a driver that shows nothing and brings no events (SDL_VIDEODRIVER)
    int connection_fd_ = -1;
    picture_box box_;
    sharp_scaler scaler_;
    // The box's pixels, 0xRRGGBB, for a texture or a surface of another pixel format; a surface of
    // the picture's own format holds the one scaled frame itself.
    std::vector<std::uint32_t> picture_;
    page_pixels shown_{}; // the page as the window shows it
    bool redraw_all_ = true;
    std::vector<std::pair<int, int>> bands_; // runs of changed page rows, [top, bottom)
    std::vector<SDL_Rect> rects_;
    SDL_Rect windowed_{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480};
    std::uint8_t pending_scan_ = 0;
    bool drop_text_ = false;
    std::vector<pointer_area> hand_areas_;
    bool hand_shown_ = false;
    SDL_Cursor* hand_cursor_ = nullptr;
    bell_tone bell_;
};

} // namespace

} // namespace plat::detail

extern "C" __attribute__((visibility("default"))) void
lab_open_window(std::string_view title, bool accelerated,
                std::unique_ptr<plat::detail::display_backend>& window, std::string& error) {
    auto backend = std::make_unique<plat::detail::sdl_backend>();
    if (backend->open(title, accelerated, error)) window = std::move(backend);
}

// The entry point has the type the library looks it up as.
static_assert(std::is_same_v<decltype(lab_open_window), plat::detail::open_window_function>);
