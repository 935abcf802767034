#pragma once
// The input script: every key a menu, dialog or input field takes comes from it. The file holds a
// signed 16-bit pause word, then (scan code, character) pairs of 16-bit words, little-endian.
//
// A run never reads past the script's end and never hangs: when a reader finds no complete record
// the program stops cleanly (see stop_program). Scripts live in the repository as readable text
// compiled by tools/keyscript (see data/scripts.cmake).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/session/key_script_text.h"

namespace kit {

// Opens the script and reads its pause word into key_pause_ms; a script that cannot be opened
// stops the program with "<path>: cannot open input script: <why>" (only a regular file of a few
// MB is opened, never by waiting). Replaces a script opened before. In keyboard mode and in a
// replay only the name is kept.
void open_input_script(std::string_view path);
// The open script's name as given to open_input_script (empty when none is open).
std::string_view script_name();
// The pause after each menu key, in milliseconds (the script's first word, sign-extended).
std::int32_t key_pause_ms();
// Records read from the script so far.
std::int32_t script_keys_read();

// Where the records come from depends on the setting LAB_INPUT and LAB_REPLAY: the script file,
// the real keyboard (no pause, and the script need not exist), or a saved session replayed, whose
// pause word is the pause. Every key taken is saved when LAB_SAVE_KEYS asks for it.

// Reads the next record, then waits key_pause_ms.
void read_script_key(std::int16_t& scan, std::int16_t& character);
// Reads the next record without the pause (typed text of the input fields).
void read_script_key_nowait(std::int16_t& scan, std::int16_t& character);
// Waits ms milliseconds (nothing for 0 or less) without spinning.
void wait_ms(std::int32_t ms);
// The next key of the real keyboard, sleeping until it comes: scan 0..255 and the character
// sign-extended (128..255 come out as -128..-1). When no key can ever come again (the keyboard
// feed is spent, the window is gone, the session ends) the program stops, as at the end of the
// script. In a replay it takes the session's next key.
void wait_keyboard(std::int16_t& scan, std::int16_t& character);
// The next key of a replayed session (LAB_REPLAY), for the script readers and the keyboard poll
// alike; stops the program when the saved session is spent or the session was closed.
plat::key_record take_replayed_key();
// Appends name to the directory path, with a backslash between them unless path ends in one.
void path_join(std::string& path, std::string_view name);

// Actions that run, latest first, before every clean stop: a program that has results to save
// (its report) registers one. An action must not read keys.
void add_stop_action(std::function<void()> action);
// A stop action for as long as the object lives: a work registers one that reads its records.
class scoped_stop_action {
  public:
    explicit scoped_stop_action(std::function<void()> action);
    ~scoped_stop_action();
    scoped_stop_action(const scoped_stop_action&) = delete;
    scoped_stop_action& operator=(const scoped_stop_action&) = delete;

  private:
    std::uint64_t number_;
};
// The one way out when keys are spent: runs the stop actions, restores the screen mode, writes
// "<message>" on standard error and exits with status 2.
[[noreturn]] void stop_program(std::string_view message);

} // namespace kit
