/*
 * Takes one key from the input script and names it as a walk_key; the tests run in order and the
 * first match wins.
 */
#include "workbench/steps/walk_keys.h"

#include "kit/input_script.h"
#include "kit/keys.h"

namespace processing {

walk_key read_walk_key() {
    std::int16_t scan = 0, character = 0;
    kit::read_script_key(scan, character);
    if (scan == kit::keys::left) return walk_key::left;
    if (scan == kit::keys::right) return walk_key::right;
    if (scan == kit::keys::up) return walk_key::up;
    if (scan == kit::keys::down) return walk_key::down;
    // Enter and Esc are told by their character, the arrows and function keys by their scan code.
    if (character == kit::keys::enter_character) return walk_key::choose;
    if (scan == kit::keys::f2) return walk_key::zoom;
    if (scan == kit::keys::f3) return walk_key::unzoom;
    if (character == kit::keys::esc_character) return walk_key::leave;
    return walk_key::other;
}

} // namespace processing
