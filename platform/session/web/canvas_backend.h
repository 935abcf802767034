#pragma once
// The window of a browser page: its canvas shows the pages, its keyboard events bring the keys.
#include <memory>

#include "platform/session/detail/display_backend.h"

namespace plat::detail {

std::unique_ptr<display_backend> make_canvas_backend();

} // namespace plat::detail
