#pragma once
// The menu bar: a horizontal row of labels with key letters and a one-line hint under the current
// item, driven by keys of the input script.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "kit/window_record.h"
#include "platform/raster/screen.h"

namespace kit {

enum class bar_phase : std::int16_t {
    remove = -1, // put the saved screen back, or fill the bar with the restore colour
    run = 0,     // let the user choose on the bar laid out last
    draw = 1,    // lay out and draw
    layout = 4,  // lay out only
};

struct menu_bar_colours {
    std::int16_t bar_fill = 0;
    std::int16_t highlight = 0;
    std::int16_t label_text = 0;
    std::int16_t key_letter = 0;
    std::int16_t hint_fill = 0;
    std::int16_t hint_text = 0;
    std::int16_t chosen = 0; // left under the chosen item after Enter
    std::int16_t restore = 0;
};

// What one menu bar keeps from phase to phase: the layout of the bar laid out last through it, and
// the screen under the bar and under its current hint. Whoever shows the bar owns it.
class menu_bar_state {
  public:
    // A bar that saves the screen under it and under its hints puts them back; otherwise they are
    // filled with the restore colour.
    explicit menu_bar_state(bool saves_screen) : saves_screen_(saves_screen) {}

  private:
    friend std::int16_t menu_bar(menu_bar_state& state, std::int16_t n,
                                 std::span<const std::string_view> labels,
                                 std::span<const std::string_view> hints,
                                 std::span<const std::int16_t> key_positions,
                                 std::int16_t exit_index, std::int16_t& selection, bar_phase phase,
                                 const menu_bar_colours& colours, window_record& window);
    friend struct menu_bar_call;

    bool saves_screen_;
    std::int16_t count_ = 0;
    std::int16_t total_width_ = 0;
    std::int16_t text_top_ = 0;    // top of the label line
    std::int16_t bar_bottom_ = 0;  // bottom of the bar line
    std::int16_t hint_top_ = 0;    // top of the hint line
    std::int16_t hint_bottom_ = 0; // bottom of the hint box
    std::int16_t hint_left_ = 0;   // left edge of the hint box saved last
    std::array<std::int16_t, 16> item_x_{};
    std::array<std::int16_t, 15> key_x_{};
    plat::saved_image background_;
    plat::saved_image hint_background_;
};

// n labels (at most 15) with key letters (key_positions[i] indexes label i; a negative first
// entry: no key letters) and a hint line under the current item. Left and Right move (wrapping),
// a key letter moves, Enter chooses, Esc leaves exit_index in selection. A bar is laid out (phase
// draw or layout) through its state before it is run. Label and hint texts must outlive the calls
// (keep them in static constexpr arrays). Result 1 when it does not fit.
std::int16_t menu_bar(menu_bar_state& state, std::int16_t n,
                      std::span<const std::string_view> labels,
                      std::span<const std::string_view> hints,
                      std::span<const std::int16_t> key_positions, std::int16_t exit_index,
                      std::int16_t& selection, bar_phase phase, const menu_bar_colours& colours,
                      window_record& window);

} // namespace kit
