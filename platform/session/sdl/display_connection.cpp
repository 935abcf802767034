// Kept apart because the X headers that SDL_syswm.h brings in define macros such as None and Bool.
#include "platform/session/detail/display_connection.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace plat::detail {

int display_connection_fd(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) return -1;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) return ConnectionNumber(info.info.x11.display);
#endif
    return -1;
}

} // namespace plat::detail
