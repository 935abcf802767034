/*
 * Turns a press near one of a set of points into the keys that the owner's callback gives for that
 * point. The constructor builds a square around each point and registers a handler, which picks
 * the nearest point whose square holds the press; other actions get the common pointer keys. The
 * handler reads the object's own members through this, so the object must stay where it was built.
 */
#include "kit/point_targets.h"

#include <cstdlib>

namespace kit {

namespace {

// Area i belongs to point i, and the handler relies on that order. A point at (100, 50) gets
// 93..107 across and 43..57 down.
std::vector<pointer_area> areas_around(const std::vector<screen_point>& points) {
    std::vector<pointer_area> areas;
    for (const screen_point& p : points)
        areas.push_back({static_cast<std::int16_t>(p.x - point_reach),
                         static_cast<std::int16_t>(p.y - point_reach),
                         static_cast<std::int16_t>(p.x + point_reach),
                         static_cast<std::int16_t>(p.y + point_reach)});
    return areas;
}

} // namespace

point_targets::point_targets(std::vector<screen_point> points,
                             std::function<std::vector<std::uint16_t>(int)> keys_to, bool pages)
    : points_(std::move(points)), areas_(areas_around(points_)), keys_to_(std::move(keys_to)),
      pages_(pages), scope_(
                         [this](const pointer_action& action) {
                             if (action.kind != pointer_kind::press)
                                 return common_pointer_keys(action, pages_);
                             // The nearest point within reach, where points lie close together.
                             int best = -1, best_distance = 0;
                             for (std::size_t i = 0; i < points_.size(); ++i) {
                                 if (!areas_[i].contains(action.x, action.y)) continue;
                                 // Distance is the sum of both offsets. For points at x 100 and
                                 // 106 on one row, a press there at x 104 scores 4 and 2, so the
                                 // second wins; a tie keeps the earlier point.
                                 const int d = std::abs(points_[i].x - action.x) +
                                               std::abs(points_[i].y - action.y);
                                 if (best < 0 || d < best_distance) {
                                     best = int(i);
                                     best_distance = d;
                                 }
                             }
                             if (best < 0) return std::vector<std::uint16_t>{};
                             return keys_to_(best);
                         },
                         areas_) {}

} // namespace kit
