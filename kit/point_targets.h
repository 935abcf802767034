#pragma once
// The points a cursor walks over, for the mouse and the finger: the hook a cursor loop registers
// for as long as it reads keys. A press on (or beside) a point is the keys the loop gives for it,
// the keys that bring the cursor there and choose it; elsewhere a press does nothing.
#include <cstdint>
#include <functional>
#include <vector>

#include "kit/pointer_targets.h"

namespace kit {

struct screen_point {
    std::int16_t x, y;
};

class point_targets {
  public:
    // keys_to(i): the keys that take the cursor to points[i] (and choose it), read when the press
    // is; `pages` makes the wheel PgUp and PgDn.
    point_targets(std::vector<screen_point> points,
                  std::function<std::vector<std::uint16_t>(int)> keys_to, bool pages = false);
    point_targets(const point_targets&) = delete;
    point_targets& operator=(const point_targets&) = delete;

  private:
    std::vector<screen_point> points_;
    std::vector<pointer_area> areas_;
    std::function<std::vector<std::uint16_t>(int)> keys_to_;
    bool pages_;
    plat::pointer_scope scope_;
};

// The half side of the square around a point that a press finds it in: a fingertip's reach.
inline constexpr std::int16_t point_reach = 7;

} // namespace kit
