#include "platform/session/bell.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "platform/session/detail/screen_memory.h"

namespace plat {

namespace {

constexpr int SAMPLE_RATE = 22050;
constexpr int TONE_SAMPLES = SAMPLE_RATE / 20; // 50 ms
constexpr double TONE_HZ = 880.0;

// One tone, faded in and out over 2 ms so that it does not click.
const std::array<std::int16_t, TONE_SAMPLES>& tone() {
    static const std::array<std::int16_t, TONE_SAMPLES> samples = [] {
        std::array<std::int16_t, TONE_SAMPLES> s{};
        constexpr int fade = SAMPLE_RATE / 500;
        const double pi = std::acos(-1.0);
        for (int i = 0; i < TONE_SAMPLES; ++i) {
            const double edge = std::min({1.0, double(i) / fade, double(TONE_SAMPLES - i) / fade});
            s[i] = std::int16_t(6000.0 * edge * std::sin(2 * pi * TONE_HZ * i / SAMPLE_RATE));
        }
        return s;
    }();
    return samples;
}

// The audio device of the bell, opened at the first bell that should sound; a device that does
// not open is not asked for again.
struct bell_state {
    std::int32_t rung = 0;
    std::int32_t sounded = 0;
    bool tried = false;
    SDL_AudioDeviceID device = 0;

    ~bell_state() {
        if (device == 0) return;
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool open() {
        if (tried) return device != 0;
        tried = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        SDL_AudioSpec want{};
        want.freq = SAMPLE_RATE;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        SDL_PauseAudioDevice(device, 0);
        return true;
    }
};

bell_state& bell() {
    static bell_state state;
    return state;
}

bool window_shown() {
    return std::atomic_ref<std::uint32_t>(detail::screen_block().window_open)
               .load(std::memory_order_acquire) != 0;
}

} // namespace

void beep() {
    bell_state& b = bell();
    ++b.rung;
    if (!window_shown() || !b.open()) return;
    // Bells rung faster than they play are not heaped up behind each other.
    if (SDL_GetQueuedAudioSize(b.device) > 0) return;
    if (SDL_QueueAudio(b.device, tone().data(), sizeof(std::int16_t) * TONE_SAMPLES) == 0)
        ++b.sounded;
}

std::int32_t bells_rung() {
    return bell().rung;
}

std::int32_t bells_sounded() {
    return bell().sounded;
}

void detail::reset_bells() {
    bell().rung = 0;
    bell().sounded = 0;
}

} // namespace plat
