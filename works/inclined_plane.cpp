#include "works/inclined_plane.h"

namespace lab {

// Not built yet: returns at once, and the program ends.
void run_inclined_plane(const std::string&) {}

} // namespace lab
