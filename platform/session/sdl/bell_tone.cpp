/*
 * Computes a short sine tone once and queues it on an SDL audio device that the first play opens.
 * The device stays open between bells until close, and a bell that comes while samples are still
 * queued is dropped.
 */
#include "platform/session/sdl/bell_tone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace plat::detail {

namespace {

constexpr int SAMPLE_RATE = 22050;
// Integer division gives 1102 samples.
constexpr int TONE_SAMPLES = SAMPLE_RATE / 20; // 50 ms
constexpr double TONE_HZ = 880.0;

// One tone, faded in and out over 2 ms so that it does not click.
const std::array<std::int16_t, TONE_SAMPLES>& tone() {
    static const std::array<std::int16_t, TONE_SAMPLES> samples = [] {
        std::array<std::int16_t, TONE_SAMPLES> s{};
        // 44 samples: the gain is 0 at sample 0, 0.5 at sample 22 and 1 from sample 44, then falls
        // the same way at the end.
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

} // namespace

bool bell_tone::play() {
    if (!tried_) {
        // Set before the attempt, so a failure is final. It also stays set after close(), so later
        // calls play nothing.
        tried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        SDL_AudioSpec want{};
        want.freq = SAMPLE_RATE;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device_ == 0) {
            // Balances the successful audio initialisation above; close() does this only when a
            // device was opened.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        // SDL opens a device paused, and queued samples would stay silent without this.
        SDL_PauseAudioDevice(device_, 0);
    }
    // Bells rung faster than they play are not heaped up behind each other.
    if (device_ == 0 || SDL_GetQueuedAudioSize(device_) > 0) return false;
    return SDL_QueueAudio(device_, tone().data(), sizeof(std::int16_t) * TONE_SAMPLES) == 0;
}

void bell_tone::close() {
    // Makes a second call harmless, such as the destructor's after an explicit close.
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
}

} // namespace plat::detail
