#pragma once
// A person at the X display of the window tests: typing and moving the mouse through the server
// (XTest). Kept apart from the tests because the X headers define macros such as None.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Window;

namespace session_test {

// An X server of the test's own (Xvfb at 1920x1080, a desktop's size), so that window tests that
// run side by side do not share a screen, its keyboard focus or its events. It becomes DISPLAY
// while it lives and is stopped at the end.
class private_x_server {
  public:
    private_x_server();
    ~private_x_server();
    private_x_server(const private_x_server&) = delete;
    private_x_server& operator=(const private_x_server&) = delete;
    bool running() const { return pid_ > 0; }

  private:
    int pid_ = -1;
    std::string previous_display_;
};

// What a task bar reads off a window: its class hint, its title (_NET_WM_NAME, UTF-8) and its
// icons (_NET_WM_ICON: width, height, then the pixels as 0xAARRGGBB, for each size).
struct window_identity {
    std::string instance, class_name, title;
    std::vector<std::uint32_t> icons;
};

class x_input {
  public:
    x_input();
    ~x_input();
    x_input(const x_input&) = delete;
    x_input& operator=(const x_input&) = delete;
    bool connected() const { return display_ != nullptr; }
    int screen_width() const;
    int screen_height() const;
    // Presses the named keys (X key names: "F11", "Alt_L", "Return", "a") in order and lets them
    // go in the reverse order.
    void press(std::initializer_list<std::string_view> chord);
    void move_mouse(int x, int y);
    // Moves the mouse to (x, y) and presses and lets go its button (1 left, 3 right, 4 and 5 the
    // wheel up and down).
    void click(int x, int y, int button = 1);
    // Raises the window and gives it the keyboard, so that windows of other tests on the same
    // display do not take the keys.
    void focus(SDL_Window* window);
    window_identity identity(SDL_Window* window);
    // Where a top-level window of the class `class_name` is on the screen, of any program; false
    // while there is none.
    bool find_window(std::string_view class_name, int& x, int& y, int& width, int& height);

  private:
    void* display_;
};

} // namespace session_test
