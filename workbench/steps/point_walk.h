#pragma once
// The cursor walks over points, the interval selection's over the measured points and the point
// rejection's over the lower graph: one loop of walk keys until Esc, and one cursor whose phase
// the screen layout keeps.
#include "workbench/steps/steps_level.h"

#include <cstdint>

#include "kit/point_marks.h"
#include "workbench/records/screen_layout.h"
#include "workbench/steps/walk_keys.h"

namespace processing {

// The point cursor of a walk: three lines from the point down to line_bottom and a marker of the
// screen's marker size and shape on it. line_bottom is read at every drawing: a zoom of the lower
// graph moves its axis.
class walk_cursor {
  public:
    walk_cursor(screen_layout& screen, const std::int16_t& line_bottom, std::int16_t mark_colour)
        : screen_(screen), line_bottom_(line_bottom), mark_colour_(mark_colour) {}

    // Draws it at (x, y) over the screen it saves.
    void show(std::int16_t x, std::int16_t y);
    // Moves the shown cursor to (x, y).
    void move(std::int16_t x, std::int16_t y);
    // Puts the screen under it back; nothing when it is not shown.
    void remove();
    bool shown() const { return shown_; }

  private:
    void draw(std::int16_t x, std::int16_t y, kit::cursor_mode mode);

    screen_layout& screen_;
    const std::int16_t& line_bottom_;
    std::int16_t mark_colour_;
    kit::point_cursor cursor_;
    bool shown_ = false;
};

// A dialogue of walk keys: begin() lays it out, take() answers every key but Esc (a key it does
// not take beeps), end() takes it away at Esc.
class point_walk {
  public:
    void run();

  protected:
    ~point_walk() = default;
    virtual void begin() = 0;
    virtual bool take(walk_key key) = 0;
    virtual void end() = 0;
};

} // namespace processing
