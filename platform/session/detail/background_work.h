#pragma once
// Work taken off the program's thread: encoding the screenshots, and the recording's frames beside
// them, so a scripted session runs at the speed of its drawing. A few worker threads take the jobs
// in the order they were handed in; when too many wait, the program waits for room, so the memory
// they hold stays bounded. The workers start at the first job and block every signal, so an
// interrupt still reaches the program's own waits.
#include "platform/private_room.h"
#include <functional>

namespace plat::detail {

void run_in_background(std::function<void()> job);

// Returns when every job handed in so far has finished.
void finish_background_work();

} // namespace plat::detail
