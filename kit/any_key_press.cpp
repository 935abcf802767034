/*
 * Turns a pointer press into the Enter key while the object exists, leaving other pointer actions
 * to common_pointer_keys.
 */
#include "kit/any_key_press.h"

#include "kit/keys.h"

namespace kit {

// The scope is given the address of shown_, so shown_ must stay declared before scope_ and the
// object must not be copied.
any_key_press::any_key_press(pointer_area shown)
    : shown_(shown),
      scope_(
          [](const pointer_action& action) {
              if (action.kind != pointer_kind::press) return common_pointer_keys(action);
              return std::vector<std::uint16_t>{key_word(keys::enter, keys::enter_character)};
          },
          {&shown_, 1}) {}

} // namespace kit
