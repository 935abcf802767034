#pragma once
// "Да" / "Нет" side by side, driven by keys of the input script.
#include <array>
#include <cstdint>

#include "kit/window_record.h"
#include "platform/raster/screen.h"

namespace kit {

enum class choice_phase : std::int16_t {
    remove = -1, // put the saved screen back, or fill the choice's place with the restore colour
    run = 0,     // choose again on the choice drawn before
    draw = 1,    // lay out, draw and choose
};

struct yes_no_colours {
    std::int16_t fill = 0;
    std::int16_t highlight = 0;
    std::int16_t text = 0;
    std::int16_t key_letter = 0;
    std::int16_t restore = 0;
};

// What one choice keeps from phase to phase: where its options stand, and the screen under it.
// Whoever shows the choice owns it.
class yes_no_state {
  public:
    // A choice that saves the screen under it puts it back when removed; otherwise its place is
    // filled with the restore colour.
    explicit yes_no_state(bool saves_screen) : saves_screen_(saves_screen) {}

  private:
    friend std::int16_t yes_no_choice(yes_no_state& state, std::int16_t& answer, choice_phase phase,
                                      const yes_no_colours& colours, window_record& window);
    friend struct yes_no_call;

    bool saves_screen_;
    std::array<std::int16_t, 3> option_x_{};
    plat::saved_image background_;
};

// Answer 0 "Да", 1 "Нет", 2 Esc: Left and Right move (wrapping), Д and Н move, Enter chooses.
// Result 1 when the choice does not fit on the screen.
std::int16_t yes_no_choice(yes_no_state& state, std::int16_t& answer, choice_phase phase,
                           const yes_no_colours& colours, window_record& window);

} // namespace kit
