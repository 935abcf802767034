#pragma once
// The mouse and the finger. A press on the window or the page is read where keys are read: the
// pointer scope in force when it is read makes it the keys that do the same there, and those keys
// are what the reader takes (and saves). Where no scope is in force a press does nothing.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace plat {

enum class pointer_kind : std::uint8_t { press = 1, right_press, wheel_up, wheel_down };

// Where on the page (0..639 × 0..349) the pointer was.
struct pointer_action {
    pointer_kind kind;
    int x, y;
};

// A rectangle of the page, its corners included.
struct pointer_area {
    std::int16_t x1, y1, x2, y2;
    bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    bool operator==(const pointer_area&) const = default;
};

// The key words (scan code high, character low) an action stands for; none for nothing.
using pointer_keys = std::function<std::vector<std::uint16_t>(const pointer_action&)>;

// While it lives, pointer actions read with the keys become the keys `keys_for` makes of them,
// and the pointer shows as a hand over `areas` (in keyboard mode: a script or a replay takes no
// click); the scope made last is in force.
class pointer_scope {
  public:
    pointer_scope(pointer_keys keys_for, std::span<const pointer_area> areas);
    ~pointer_scope();
    pointer_scope(const pointer_scope&) = delete;
    pointer_scope& operator=(const pointer_scope&) = delete;
    // The areas change (a list drawn again).
    void set_areas(std::span<const pointer_area> areas);

  private:
    std::uint64_t number_;
};

// The keys the scope in force makes of an action (none without a scope).
std::vector<std::uint16_t> pointer_action_keys(const pointer_action& action);

} // namespace plat
