#pragma once
// Where a screen waits for any key, a press anywhere is that key: Enter, saved as such. The
// pointer shows as a hand over what says so (the box asking for a key).
#include "kit/pointer_targets.h"

namespace kit {

class any_key_press {
  public:
    explicit any_key_press(pointer_area shown);
    any_key_press(const any_key_press&) = delete;
    any_key_press& operator=(const any_key_press&) = delete;

  private:
    pointer_area shown_;
    plat::pointer_scope scope_;
};

} // namespace kit
