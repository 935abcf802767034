#pragma once
// Bitmap fonts: PSF version 2 (and version 1) files of 8x14 glyphs, 256 or more of them. Text is
// code page 866 bytes already translated to the font's own codes; each byte draws the glyph of that
// index, 8 pixels wide, its top row at the current y.
#include <string_view>

namespace plat {

inline constexpr int glyph_width = 8;
inline constexpr int glyph_height = 14;

// Registers the fonts of a font file (a path as the file operations take it). The result is the
// number of fonts registered (1), or below 1 for a missing, truncated or malformed file or a glyph
// size other than 8x14, and for anything but a regular file of at most max_read_size bytes
// (files.h), which is refused without being waited for or read. Never reads past the end of the
// file.
int register_fonts(std::string_view path);
// Drops every registered font; the selected font goes with them.
void unregister_fonts();
// Selects a registered font by its option string; "n1" is the first font registered. False when no
// such font is registered.
bool select_font(std::string_view option);
// True while a font is selected.
bool font_selected();
// Draws the bytes at the current position in the current colour, ink pixels only (the background
// shows through); the current position moves to the text's end (x += width). Without a selected
// font it draws nothing and does not move.
void draw_font_text(std::string_view text);
// The width in pixels that draw_font_text would advance; 0 without a selected font.
int font_text_width(std::string_view text);

} // namespace plat
