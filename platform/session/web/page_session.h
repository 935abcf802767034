#pragma once
// What the pieces of the browser edition share beyond the session's own interface.

namespace plat::detail {

// A program's last step in a page: it ends by throwing this, and the one that started it (or the
// page's main) takes its status, as the parent of a process would.
struct program_ended {
    int status;
};

// The canvas is given the displayed page now, as every changed page is (it draws it at the
// browser's next animation frame, and a capture at once).
void show_now();

} // namespace plat::detail
