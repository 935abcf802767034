#pragma once
// Framed boxes of marked-up rows, centred in a filled, bordered rectangle laid out in a window
// record.
#include <cstdint>
#include <span>

#include "kit/marked_text.h"
#include "kit/window_record.h"
#include "platform/raster/screen.h"

namespace kit {

// The colours of a box: its fill, its text, the mark colour of its rows, its border, and the
// colour that fills its place when it is removed.
struct box_colours {
    std::int16_t fill = 0;
    std::int16_t text = 0;
    std::int16_t mark = 0;
    std::int16_t border = 0;
    std::int16_t restore = 0;
};

// The colours of an error: white on light red, framed in white.
inline constexpr box_colours error_colours{
    .fill = 12, .text = 15, .mark = 12, .border = 15, .restore = 7};

enum class box_mode : std::int16_t {
    remove = -1, // fill with the restore colour, then put the saved background back
    draw = 1,    // draw; the background given is emptied
    wait = 2,    // save, draw, wait for a script key, put back
    keep = 3,    // save, draw; the box stays until remove
    layout = 4,  // lay out only
    redraw = 6,  // draw, the background given untouched
};

// The screen under a box drawn with box_mode::keep, put back by box_mode::remove. The caller that
// shows the box owns it, so boxes kept at the same time each keep their own.
class box_background {
  public:
    bool empty() const { return image_.empty(); }
    void save(const window_record& box);
    // Puts the saved screen back at the box's top-left corner and lets it go.
    void put_back(const window_record& box);
    void drop() { image_ = {}; }

  private:
    plat::saved_image image_;
};

// The first `count` rows of `rows`, centred in a filled, bordered box laid out in `window`. A box
// that leaves the screen is not drawn (the record still gets its computed edges).
void message_box(std::span<const marked_text> rows, std::int16_t count, box_mode mode,
                 const box_colours& colours, window_record& window, box_background& background);
// The same for a box whose background is not kept beyond the call: keep draws as draw does, and
// remove only fills.
void message_box(std::span<const marked_text> rows, std::int16_t count, box_mode mode,
                 const box_colours& colours, window_record& window);

// Fills x1..x2 x y1..y2 of the record.
void clear_window(window_record window, std::int16_t colour);

} // namespace kit
