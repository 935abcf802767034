#pragma once
// What the pieces of the browser edition share beyond the session's own interface.

namespace plat::detail {

// A program's last step in a page: it ends by throwing this, and the one that started it (or the
// page's main) takes its status, as the parent of a process would.
struct program_ended {
    int status;
};

// The canvas shows the displayed page now, whatever the frame rate held back.
void show_now();

} // namespace plat::detail
