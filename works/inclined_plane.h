#pragma once
// The inclined-plane laboratory work.

namespace lab {

void run_inclined_plane();

} // namespace lab
