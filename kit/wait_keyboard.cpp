#include <optional>
#include <string>

#include "kit/input_script.h"
#include "platform/session/keyboard.h"
#include "platform/session/program.h"
#include "platform/session/replay.h"
#include "platform/session/saved_keys.h"

namespace kit {

namespace {

// A key of a replayed session, as the keyboard reports it: a byte of scan code and a character.
std::uint16_t replayed_keyboard_key() {
    plat::key_record key = take_replayed_key();
    return static_cast<std::uint16_t>((key.scan & 0xFF) << 8 | (key.character & 0xFF));
}

} // namespace

void wait_keyboard(std::int16_t& scan, std::int16_t& character) {
    std::optional<std::uint16_t> key =
        plat::replaying() ? replayed_keyboard_key() : plat::wait_key();
    if (!key) stop_program(std::string(plat::program_name()) + ": no more keys from the keyboard");
    plat::save_key({static_cast<std::uint16_t>(*key >> 8), static_cast<std::uint16_t>(*key & 0xFF)},
                   plat::key_reader::keyboard, script_name());
    scan = static_cast<std::int16_t>(*key >> 8);
    character = static_cast<std::int8_t>(*key & 0xFF);
}

} // namespace kit
