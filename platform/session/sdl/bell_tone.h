#pragma once
// The bell's tone in the window: about 50 ms near 880 Hz through SDL's audio, on a device opened
// at the first bell.
#include <SDL.h>

namespace plat::detail {

class bell_tone {
  public:
    bell_tone() = default;
    bell_tone(const bell_tone&) = delete;
    bell_tone& operator=(const bell_tone&) = delete;
    ~bell_tone() { close(); }

    // Plays the tone unless the last one is still playing; false when nothing plays (also when no
    // audio device opens: it is not asked for again).
    bool play();
    // Lets the device go, before SDL itself is shut down.
    void close();

  private:
    bool tried_ = false;
    SDL_AudioDeviceID device_ = 0;
};

} // namespace plat::detail
