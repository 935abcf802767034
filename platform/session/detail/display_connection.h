#pragma once
// The window module's one look below SDL: the descriptor of the display connection, so that a
// wait can watch it together with other descriptors.
#include "platform/private_room.h"
struct SDL_Window;

namespace plat::detail {

// The X connection's descriptor behind the window, or -1 on another video driver.
int display_connection_fd(SDL_Window* window);

} // namespace plat::detail
