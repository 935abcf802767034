/*
 * Shows a page of palette indices in an SDL window and turns SDL key events into BIOS key words.
 * The factory at the end opens the window; after that, show paints the page into a streaming
 * texture, take_events drains the event queue, and read_back returns the picture as plain colours.
 * The texture is the shared state: a redraw after a resize and an accelerated read-back both start
 * from what show last wrote there. A typed character usually takes two events, with the scan code
 * held between them.
 */
#include <SDL.h>

#include <array>
#include <cstring>
#include <string_view>

#include "platform/raster/cp866.h"
#include "platform/session/detail/display_backend.h"

namespace plat::detail {

namespace {

// The scan code the PC keyboard BIOS reports for a key (0 for keys it does not know).
std::uint8_t bios_scan(SDL_Scancode key) {
    // Built once, on the first call. Keys not listed stay 0, and key_down makes no word for those.
    static const std::array<std::uint8_t, SDL_NUM_SCANCODES> table = [] {
        std::array<std::uint8_t, SDL_NUM_SCANCODES> t{};
        const char* letters = "abcdefghijklmnopqrstuvwxyz";
        // Indexed by alphabet, while the codes follow the keyboard rows: a (index 0) is 30 and s
        // (index 18) is 31, its neighbour on the keyboard.
        const std::uint8_t letter_scans[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                               49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
        for (int i = 0; letters[i]; ++i)
            t[SDL_SCANCODE_A + i] = letter_scans[i];
        for (int i = 0; i < 9; ++i)
            t[SDL_SCANCODE_1 + i] = std::uint8_t(2 + i);
        t[SDL_SCANCODE_0] = 11;
        t[SDL_SCANCODE_MINUS] = 12;
        t[SDL_SCANCODE_EQUALS] = 13;
        t[SDL_SCANCODE_BACKSPACE] = 14;
        t[SDL_SCANCODE_TAB] = 15;
        t[SDL_SCANCODE_LEFTBRACKET] = 26;
        t[SDL_SCANCODE_RIGHTBRACKET] = 27;
        t[SDL_SCANCODE_RETURN] = 28;
        t[SDL_SCANCODE_KP_ENTER] = 28;
        t[SDL_SCANCODE_SEMICOLON] = 39;
        t[SDL_SCANCODE_APOSTROPHE] = 40;
        t[SDL_SCANCODE_GRAVE] = 41;
        t[SDL_SCANCODE_BACKSLASH] = 43;
        t[SDL_SCANCODE_COMMA] = 51;
        t[SDL_SCANCODE_PERIOD] = 52;
        t[SDL_SCANCODE_SLASH] = 53;
        t[SDL_SCANCODE_KP_DIVIDE] = 53;
        t[SDL_SCANCODE_KP_MULTIPLY] = 55;
        t[SDL_SCANCODE_SPACE] = 57;
        t[SDL_SCANCODE_ESCAPE] = 1;
        // F1 to F10 run from 59 to 68; F11 and F12 do not continue that run, so they are set
        // apart.
        for (int i = 0; i < 10; ++i)
            t[SDL_SCANCODE_F1 + i] = std::uint8_t(59 + i);
        t[SDL_SCANCODE_F11] = 133;
        t[SDL_SCANCODE_F12] = 134;
        // From here the keypad shares codes with the navigation keys; only the character byte
        // tells 7 from Home.
        t[SDL_SCANCODE_HOME] = t[SDL_SCANCODE_KP_7] = 71;
        t[SDL_SCANCODE_UP] = t[SDL_SCANCODE_KP_8] = 72;
        t[SDL_SCANCODE_PAGEUP] = t[SDL_SCANCODE_KP_9] = 73;
        t[SDL_SCANCODE_KP_MINUS] = 74;
        t[SDL_SCANCODE_LEFT] = t[SDL_SCANCODE_KP_4] = 75;
        t[SDL_SCANCODE_KP_5] = 76;
        t[SDL_SCANCODE_RIGHT] = t[SDL_SCANCODE_KP_6] = 77;
        t[SDL_SCANCODE_KP_PLUS] = 78;
        t[SDL_SCANCODE_END] = t[SDL_SCANCODE_KP_1] = 79;
        t[SDL_SCANCODE_DOWN] = t[SDL_SCANCODE_KP_2] = 80;
        t[SDL_SCANCODE_PAGEDOWN] = t[SDL_SCANCODE_KP_3] = 81;
        t[SDL_SCANCODE_INSERT] = t[SDL_SCANCODE_KP_0] = 82;
        t[SDL_SCANCODE_DELETE] = t[SDL_SCANCODE_KP_PERIOD] = 83;
        return t;
    }();
    return key >= 0 && key < SDL_NUM_SCANCODES ? table[key] : 0;
}

// The character of a key that brings no text event (0 for most of them); -1 for a key whose
// character comes in the text event that follows.
int character_without_text(SDL_Scancode key, Uint16 modifiers) {
    switch (key) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return 13;
    case SDL_SCANCODE_ESCAPE:
        return 27;
    case SDL_SCANCODE_BACKSPACE:
        return 8;
    case SDL_SCANCODE_TAB:
        return 9;
    default:
        break;
    }
    // SDL numbers the keypad 1 to 9, 0 and period in one run, so a range test covers them. The 5
    // is left out because it doubles no navigation key; it falls through to -1.
    bool keypad_digit =
        key >= SDL_SCANCODE_KP_1 && key <= SDL_SCANCODE_KP_PERIOD && key != SDL_SCANCODE_KP_5;
    // With Num Lock on, the digit arrives as text; with it off, the key acts as navigation and has
    // character 0.
    if (keypad_digit) return (modifiers & KMOD_NUM) ? -1 : 0;
    bool navigation = (key >= SDL_SCANCODE_F1 && key <= SDL_SCANCODE_F12) ||
                      (key >= SDL_SCANCODE_INSERT && key <= SDL_SCANCODE_UP);
    return navigation ? 0 : -1;
}

// Scan code in the high byte, character in the low one: Enter, 28 and 13, gives 0x1C0D.
std::uint16_t key_word(std::uint8_t scan, std::uint8_t character) {
    return static_cast<std::uint16_t>(scan << 8 | character);
}

class sdl_backend final : public display_backend {
  public:
    // Must succeed before any other method is used. On failure it leaves what it has already made
    // to the destructor.
    bool open(std::string_view title, bool accelerated, std::string& error) {
        // Without this hint SDL turns SIGINT and SIGTERM into SDL_QUIT events. It has to be set
        // before the video subsystem starts.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The software renderer draws into the window's own framebuffer; without this SDL probes
        // OpenGL on X to decide how to provide that framebuffer.
        if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = SDL_GetError();
            return false;
        }
        video_ = true;
        // When no display answers, SDL falls back on a driver that shows nothing: that is no
        // window, unless SDL_VIDEODRIVER asked for it.
        const char* driver_name = SDL_GetCurrentVideoDriver();
        const std::string_view driver = driver_name ? driver_name : "";
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
            error = "no display answers";
            return false;
        }
        accelerated_ = accelerated;
        // A string_view need not end in a zero byte, which SDL requires.
        std::string name(title);
        window_ = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   640, 480, SDL_WINDOW_RESIZABLE);
        // Each step runs only if the one before it worked, so the single test of texture_ below
        // catches a failure in any of them.
        if (window_)
            renderer_ = SDL_CreateRenderer(
                window_, -1, accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
        // The EGA showed 640x350 on a 4:3 tube: a logical 640x480 keeps that box in any window.
        if (renderer_ && SDL_RenderSetLogicalSize(renderer_, 640, 480) == 0)
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, screen_width, screen_height);
        if (!texture_ || SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest) != 0) {
            error = SDL_GetError();
            return false;
        }
        // key_down leaves ordinary characters to SDL_TEXTINPUT, which SDL sends only while text
        // input is on.
        SDL_StartTextInput();
        return true;
    }

    // Releases in reverse order of creation and tests each handle, so it also serves an open that
    // stopped halfway.
    ~sdl_backend() override {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Quit();
    }

    bool has_window() const override { return true; }

    void show(const page_pixels& page) override {
        void* pixels = nullptr;
        int pitch = 0;
        // If the lock fails this frame is dropped and the previous picture stays. A locked texture
        // need not hold its old pixels, so the loops below write every one.
        if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
        for (int y = 0; y < screen_height; ++y) {
            // The pitch is in bytes and may exceed the width times 4, so rows are found by byte
            // offset.
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) +
                                                         std::ptrdiff_t(y) * pitch);
            for (int x = 0; x < screen_width; ++x)
                row[x] = 0xFF000000u | ega_palette[page[y][x] & 15];
        }
        SDL_UnlockTexture(texture_);
        render();
        SDL_RenderPresent(renderer_);
    }

    bool take_events(std::vector<std::uint16_t>& keys) override {
        // A close request does not end the loop: keys queued behind it are still collected.
        bool closed = false;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
            case SDL_QUIT:
                closed = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed = true;
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // The texture still holds the last page, so the window is repainted without
                    // asking the caller for it.
                    render();
                    SDL_RenderPresent(renderer_);
                }
                break;
            case SDL_KEYDOWN:
                key_down(event.key.keysym, keys);
                break;
            case SDL_TEXTINPUT:
                text(event.text.text, keys);
                break;
            default:
                break;
            }
        }
        return closed;
    }

    void set_title(std::string_view title) override {
        std::string name(title);
        SDL_SetWindowTitle(window_, name.c_str());
    }

    // The size returned is that of the window's output, not of the page, and each pixel is
    // 0xRRGGBB.
    bool read_back(std::vector<std::uint32_t>& pixels, int& width, int& height) override {
        if (!accelerated_) {
            // The software renderer draws into the window's own surface: it holds what is shown.
            SDL_Surface* shown = SDL_GetWindowSurface(window_);
            SDL_Surface* copy =
                shown ? SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
            if (!copy) return false;
            width = copy->w;
            height = copy->h;
            pixels.resize(std::size_t(width) * height);
            // Copied row by row, because surface rows may be padded while the result is packed.
            for (int y = 0; y < height; ++y)
                std::memcpy(&pixels[std::size_t(y) * width],
                            static_cast<std::uint8_t*>(copy->pixels) +
                                std::ptrdiff_t(y) * copy->pitch,
                            std::size_t(width) * 4);
            SDL_FreeSurface(copy);
        } else {
            if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
            pixels.assign(std::size_t(width) * height, 0);
            // After a present the back buffer's contents are undefined, so the frame is drawn
            // again before it is read.
            render();
            if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                     width * 4) != 0)
                return false;
        }
        for (std::uint32_t& p : pixels)
            p &= 0xFFFFFF;
        return true;
    }

  private:
    // Draws without presenting. The clear also blackens the bars that the logical size leaves
    // around the picture.
    void render() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    }

    // A key's scan code comes with SDL_KEYDOWN and its character in the SDL_TEXTINPUT after it;
    // the BIOS reports both in one word.
    void key_down(const SDL_Keysym& key, std::vector<std::uint16_t>& keys) {
        // Forgets the previous key, so a scan code whose text never came cannot attach to this
        // one.
        pending_scan_ = 0;
        drop_text_ = false;
        std::uint8_t scan = bios_scan(key.scancode);
        if (scan == 0) return;
        int character = character_without_text(key.scancode, key.mod);
        // Tested before the other cases, so even Alt+Enter gets character 0: 0x1C00.
        if (key.mod & KMOD_ALT) {
            // Alt+key has no character for the BIOS, though it also brings text.
            keys.push_back(key_word(scan, 0));
            drop_text_ = character < 0;
            return;
        }
        // Ctrl with a letter gives its control code: for c, 0x63 & 0x1F is 3, and with scan code
        // 46 the word is 0x2E03.
        if (character < 0 && (key.mod & KMOD_CTRL) && key.sym >= 'a' && key.sym <= 'z') {
            keys.push_back(key_word(scan, std::uint8_t(key.sym & 0x1F)));
            return;
        }
        if (character >= 0) {
            keys.push_back(key_word(scan, std::uint8_t(character)));
            return;
        }
        // The word is completed in text, once the character is known.
        pending_scan_ = scan;
    }

    void text(const char* utf8, std::vector<std::uint16_t>& keys) {
        if (drop_text_) {
            drop_text_ = false;
            return;
        }
        std::string_view rest(utf8, std::strlen(utf8));
        // The loop has no step of its own: it relies on decode_utf8 to move pos. Text that does
        // not decode ends it.
        for (std::size_t pos = 0; pos < rest.size();) {
            auto code = decode_utf8(rest, pos);
            if (!code) break;
            auto byte = unicode_to_cp866(*code);
            // Characters outside code page 866 and control codes are skipped, and the scan code
            // waits for the next usable one.
            if (!byte || *byte < 32) continue;
            keys.push_back(key_word(pending_scan_, *byte));
            // Only the first character carries the scan code: with 30 pending, "ab" gives 0x1E61
            // and then 0x0062.
            pending_scan_ = 0;
        }
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool video_ = false;
    bool accelerated_ = false;
    std::uint8_t pending_scan_ = 0;
    // Set by an Alt key whose text is still to come; the next text event or key press clears it.
    bool drop_text_ = false;
};

} // namespace

std::unique_ptr<display_backend> make_sdl_backend(std::string_view title, bool accelerated,
                                                  std::string& error) {
    auto backend = std::make_unique<sdl_backend>();
    // On failure the backend is destroyed here, which releases whatever open had made; error keeps
    // the reason.
    if (!backend->open(title, accelerated, error)) return nullptr;
    return backend;
}

} // namespace plat::detail
