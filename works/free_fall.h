#pragma once
// The free-fall laboratory work: a ball of 10 g falls 0.8 m.

namespace lab {

// Sets up the lab, shows the introduction until a key, draws the object header and runs the
// workbench until the student leaves it.
void run_free_fall();

} // namespace lab
