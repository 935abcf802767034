#pragma once
// The readable text form of an input script and its translation to the script file and back.
//
//   pause 300              # first, once: milliseconds after every menu key
//   Down Down Enter        # key names: Enter Esc Backspace Up Down Left Right PgUp PgDn Ins Del
//   "2.5" Enter            #   F1..F10; a quoted UTF-8 text gives one key per character
//   key 72 13              # any raw record: scan code and character word
//
// In quoted text \" is a quote and \\ a backslash.
#include <cstdint>
#include <string>
#include <string_view>

namespace keyscript {

// The scan code of the key that types a code page 866 character on a PC keyboard (Cyrillic
// letters on their usual keys), 0 for a character no single key types.
std::uint16_t text_scan(unsigned char character);

// Text form to script bytes. On an error, message is "<file_name>:<line>: <what is wrong>" and
// the result false (bytes unspecified).
bool compile(std::string_view text, std::string_view file_name, std::string& bytes,
             std::string& message);
// Script bytes to text form. On an error (no pause word, a truncated record), message names the
// file and the byte where the fault lies.
bool decompile(std::string_view bytes, std::string_view file_name, std::string& text,
               std::string& message);

} // namespace keyscript
