/*
 * Polls the keyboard once and splits the key word into scan code and character, both 0 when no key
 * is there.
 */
#include <string>

#include "kit/input_script.h"
#include "platform/session/keyboard.h"
#include "platform/session/program.h"

namespace kit {

void poll_keyboard(std::int16_t& scan, std::int16_t& character) {
    auto key = plat::poll_key();
    if (!key) {
        if (plat::keys_exhausted())
            stop_program(std::string(plat::program_name()) + ": no more keys from the keyboard");
        scan = 0;
        character = 0;
        return;
    }
    scan = static_cast<std::int16_t>(*key >> 8);
    // Sign-extended: character byte 0x84 arrives as -124.
    character = static_cast<std::int8_t>(*key & 0xFF);
}

} // namespace kit
