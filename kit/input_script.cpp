/*
 * Delivers keys one record at a time from a script file, the real keyboard or a replayed session,
 * and ends the program when no more can come. open_input_script must run first, since it sets the
 * name, the pause and the file that the readers use through the shared kit_state. Both public
 * readers go through read_record, which picks the source, counts the key and saves it; they differ
 * only in the pause afterwards. Failures end in stop_program, which runs the registered stop
 * actions before leaving.
 */
#include "kit/input_script.h"

#include <array>
#include <string>

#include "kit/kit_state.h"
#include "platform/raster/capture.h"
#include "platform/session/clock.h"
#include "platform/session/console.h"
#include "platform/session/keyboard.h"
#include "platform/session/program.h"
#include "platform/session/replay.h"
#include "platform/session/saved_keys.h"
#include "platform/session/settings.h"

namespace kit {

namespace {

[[noreturn]] void stop_unopened(const kit_state& s) {
    stop_program(s.script_name + ": cannot open input script: " +
                 plat::file_error_text(s.script.error(), s.script.system_error()));
}

// The low byte comes first and the result is signed: bytes 0x34 0x12 give 0x1234, and 0xFF 0xFF
// give -1.
std::int16_t word_at(const std::array<std::uint8_t, 4>& bytes, int at) {
    return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// " after 1 key", " after 2 keys".
std::string after_keys(std::uint32_t count) {
    return " after " + std::to_string(count) + (count == 1 ? " key" : " keys");
}

plat::key_record from_script(kit_state& s) {
    if (!s.script) stop_unopened(s);
    std::array<std::uint8_t, 4> bytes{};
    // A record cut short counts as the end too: with three bytes left the program stops rather
    // than use half a key.
    if (s.script.read(bytes) != bytes.size())
        stop_program(s.script_name + ": input script ended" + after_keys(s.keys_read));
    return {static_cast<std::uint16_t>(word_at(bytes, 0)),
            static_cast<std::uint16_t>(word_at(bytes, 2))};
}

// A key typed on the real keyboard, as a script would hold it: the scan code and the character,
// each in its own word.
plat::key_record from_keyboard(const kit_state& s) {
    auto key = plat::wait_key();
    if (!key) {
        if (plat::session_closing())
            stop_program(s.script_name + ": session closed" + after_keys(s.keys_read));
        stop_program(std::string(plat::program_name()) + ": no more keys from the keyboard" +
                     after_keys(s.keys_read));
    }
    // The scan code is the high byte and the character the low one: 0x1C0D becomes scan 28 and
    // character 13.
    return {static_cast<std::uint16_t>(*key >> 8), static_cast<std::uint16_t>(*key & 0xFF)};
}

void read_record(std::int16_t& scan, std::int16_t& character) {
    kit_state& s = state();
    // Checked before the source is chosen, so a closed session stops a script as well, even with
    // records left in it.
    if (plat::session_closing())
        stop_program(s.script_name + ": session closed" + after_keys(s.keys_read));
    plat::screenshot_before_key();
    plat::key_record key;
    switch (plat::current_settings().input) {
    case plat::input_kind::script:
        key = from_script(s);
        break;
    case plat::input_kind::keyboard:
        key = from_keyboard(s);
        break;
    case plat::input_kind::replay:
        key = take_replayed_key();
        break;
    }
    // Counted only once a key has been obtained, so the stop messages give the number of keys
    // really taken.
    ++s.keys_read;
    plat::save_key(key, plat::key_reader::script, s.script_name);
    scan = static_cast<std::int16_t>(key.scan);
    character = static_cast<std::int16_t>(key.character);
}

} // namespace

plat::key_record take_replayed_key() {
    auto key = plat::next_replayed_key();
    if (key) return *key;
    const std::uint32_t taken = plat::replayed_keys();
    // No key can mean two things: all saved keys were used, or the session was closed before that.
    // The count taken tells which message to give.
    if (taken >= plat::replay_key_count())
        stop_program(plat::current_settings().replay_path + ": the saved session ended" +
                     after_keys(taken));
    stop_program(state().script_name + ": session closed" + after_keys(state().keys_read));
}

void open_input_script(std::string_view path) {
    kit_state& s = state();
    // The name is set before anything can fail because the stop messages start with it; the count
    // and pause are cleared so that nothing carries over from an earlier script.
    s.script_name = std::string(path);
    s.keys_read = 0;
    s.key_pause_ms = 0;
    s.script = {};
    switch (plat::current_settings().input) {
    case plat::input_kind::script:
        break;
    case plat::input_kind::keyboard:
        // Nothing is waited after a typed key, and the script need not exist.
        return;
    case plat::input_kind::replay:
        s.key_pause_ms = plat::replay_pause_ms();
        return;
    }
    s.script = plat::open_file(path, plat::file_mode::read);
    if (!s.script) stop_unopened(s);
    std::array<std::uint8_t, 2> pause{};
    if (s.script.read(pause) != pause.size())
        stop_program(s.script_name + ": input script ended" + after_keys(0));
    // Sign-extended, so a word of 0xFFFF is -1, which wait_ms treats as no pause.
    s.key_pause_ms = static_cast<std::int16_t>(pause[0] | (pause[1] << 8));
}

std::string_view script_name() {
    return state().script_name;
}
std::int32_t key_pause_ms() {
    return state().key_pause_ms;
}
std::int32_t script_keys_read() {
    return state().keys_read;
}

void read_script_key(std::int16_t& scan, std::int16_t& character) {
    read_record(scan, character);
    wait_ms(state().key_pause_ms);
}

void read_script_key_nowait(std::int16_t& scan, std::int16_t& character) {
    read_record(scan, character);
}

void wait_ms(std::int32_t ms) {
    if (ms <= 0) return;
    // The deadline wraps like the 32-bit clock it is compared with.
    auto deadline = static_cast<std::int32_t>(static_cast<std::uint32_t>(plat::clock_ms()) +
                                              static_cast<std::uint32_t>(ms));
    plat::wait_until_ms(deadline);
}

void add_stop_action(std::function<void()> action) {
    // Number 0 marks an action as permanent: scoped actions are numbered from 1, so no destructor
    // ever matches it.
    state().stop_actions.emplace_back(0, std::move(action));
}

scoped_stop_action::scoped_stop_action(std::function<void()> action)
    : number_(++state().last_stop_action) {
    state().stop_actions.emplace_back(number_, std::move(action));
}

scoped_stop_action::~scoped_stop_action() {
    // Found by number rather than position, so scopes may end in any order. Once stop_program has
    // taken the list out this finds nothing and does no harm.
    std::erase_if(state().stop_actions, [&](const auto& a) { return a.first == number_; });
}

void stop_program(std::string_view message) {
    // Taken out first so that an action that stops again cannot run the actions twice.
    auto actions = std::move(state().stop_actions);
    state().stop_actions.clear();
    // Latest first, so an action runs before those registered ahead of it, on whose work it may
    // depend.
    for (auto it = actions.rbegin(); it != actions.rend(); ++it)
        it->second();
    plat::print_error(std::string(message) + "\n");
    plat::end_program(2);
}

} // namespace kit
