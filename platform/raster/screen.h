#pragma once
// The raster screen: 640x350 pixels, 16 colours of the default EGA palette, two pages.
//
// Pixel rules (every primitive follows them exactly, so layouts land where their arithmetic says):
// - Coordinates are pixels, x to the right, y downwards, (0,0) the top-left pixel of a page. They
//   are 16-bit values for the callers: a coordinate outside -32768..32767 is first clamped to it.
// - Every primitive draws on the drawing page in the current colour; nothing is ever written
//   outside a page: whatever falls outside 0..639 x 0..349 is clipped away pixel by pixel, and the
//   pixels inside are exactly those the unclipped primitive would draw.
// - A line covers both of its end points (Bresenham: each step moves x, y or both by one; the same
//   pixels whichever end is given first). A line that runs mostly across, mirrored top to bottom,
//   or one that runs mostly up and down, mirrored left to right, is its mirror image pixel for
//   pixel; the other mirror can differ by a pixel where the line passes exactly halfway between
//   two (no rule avoids that: both mirrors of the line 0,0 - 2,1 are the line 0,1 - 2,0, whose
//   middle pixel cannot mirror the original's both ways). The line style applies to lines,
//   line_to, rectangle outlines and polygon outlines: pixel k of a line (counted from its first end
//   point, k = 0, 1, ...) is drawn when bit 15 - (k mod 16) of the pattern is set; 0xFFFF is solid.
//   Each side of a rectangle or polygon starts the pattern afresh: a rectangle's sides run
//   clockwise from its top-left corner, a polygon's from each point to the next.
// - A filled rectangle (bar) covers every pixel x1..x2 x y1..y2, both corners included, whatever
//   the order of the corners; an outline rectangle is the border of that same area.
// - An ellipse in its bounding box x1..x2 x y1..y2 (either order) just touches the four sides of
//   the box (midpoint algorithm; symmetric for boxes of even and odd size, nothing outside the
//   box); a filled ellipse covers its outline with whole rows. A box one pixel wide or high
//   degenerates to a line; ellipses ignore the line style.
// - A filled polygon is scan-converted by the even-odd rule at pixel centres and then covers its
//   outline (every pixel the outline would draw with a solid style), so a polygon whose outline
//   runs back along itself (an arrow's shaft) still shows that part.
// - Saved rectangles keep the pixels of x1..x2 x y1..y2 (either order) of the drawing page (the
//   parts off the page read as colour 0); putting one back at (x, y) writes its top-left pixel at
//   (x, y), clipped on all four edges, combining each pixel with the page by the chosen operation.
//   A rectangle of more than 16 Mi pixels (only far-off corners give one) is not kept: the image
//   is empty.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace plat {

inline constexpr int screen_width = 640;
inline constexpr int screen_height = 350;
inline constexpr int page_count = 2;
inline constexpr int colour_count = 16;

// Default EGA palette as 0xRRGGBB, never changed.
inline constexpr std::uint32_t ega_palette[colour_count] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

struct point {
    int x;
    int y;
};

enum class put_op { copy, exclusive_or, and_op, or_op };

// Sets 640x350, 16 colours, two pages: both pages cleared to colour 0, page 0 drawn and displayed.
// In a program started by another program of the session, it keeps the inherited screen (its pages
// and displayed page). Either way this program's drawing state starts afresh: colour 15, solid
// line style, position (0, 0), drawing page 0. Drawing before the mode is set goes to the pages
// all the same; nothing shows them.
void set_video_mode();
// Restores the mode found at start: the window (if any) closes, the screen is released. A program
// that inherited the mode leaves it set for the program that started it.
void restore_video_mode();
// True while the graphics mode is set.
bool video_mode_set();
// The window's title is the lab's, "Механическая лаборатория"; a program running one of the works
// names it (UTF-8), and the title shows it after the lab's name while this program's screen is
// shown. An empty name leaves the lab's name alone.
void name_the_work(std::string_view work);

void set_colour(int colour); // 0..15; other values are taken modulo 16
int colour();

void set_line_style(std::uint16_t pattern); // 0xFFFF solid (the default)
std::uint16_t line_style();

void set_drawing_page(int page); // 0 or 1; other values are ignored
int drawing_page();
// Shows a page (0 or 1; other values are ignored); a window backend presents it at once.
void set_displayed_page(int page);
int displayed_page();

void move_to(int x, int y);
int current_x();
int current_y();
// Draws from the current position to (x, y) and moves there.
void line_to(int x, int y);
void line(int x1, int y1, int x2, int y2);

void put_pixel(int x, int y, int colour); // colour modulo 16, as set_colour
// The pixel of the drawing page; 0 outside the page.
int get_pixel(int x, int y);

void rectangle(int x1, int y1, int x2, int y2);
void bar(int x1, int y1, int x2, int y2);
void ellipse(int x1, int y1, int x2, int y2);
void fill_ellipse(int x1, int y1, int x2, int y2);
// The outline joins the points in order and closes back to the first one.
void polygon(std::span<const point> points);
void fill_polygon(std::span<const point> points);

// A saved screen rectangle, owned; any size. An empty image (default) puts nothing.
class saved_image {
  public:
    saved_image() = default;
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    std::span<const std::uint8_t> pixels() const { return pixels_; }

  private:
    friend saved_image save_image(int x1, int y1, int x2, int y2);
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// Bytes a saved copy of the rectangle takes (4 bytes of header plus a byte per pixel); callers use
// it to size their buffers. Corners as save_image takes them.
long image_size(int x1, int y1, int x2, int y2);
saved_image save_image(int x1, int y1, int x2, int y2);
void put_image(int x, int y, const saved_image& image, put_op op = put_op::copy);

} // namespace plat
