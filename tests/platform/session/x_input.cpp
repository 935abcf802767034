#include "x_input.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <string>
#include <vector>

namespace session_test {

namespace {
Display* as_display(void* display) {
    return static_cast<Display*>(display);
}
} // namespace

x_input::x_input() : display_(XOpenDisplay(nullptr)) {}

x_input::~x_input() {
    if (display_) XCloseDisplay(as_display(display_));
}

int x_input::screen_width() const {
    return DisplayWidth(as_display(display_), DefaultScreen(as_display(display_)));
}

int x_input::screen_height() const {
    return DisplayHeight(as_display(display_), DefaultScreen(as_display(display_)));
}

void x_input::press(std::initializer_list<std::string_view> chord) {
    Display* d = as_display(display_);
    std::vector<KeyCode> codes;
    for (std::string_view name : chord)
        codes.push_back(XKeysymToKeycode(d, XStringToKeysym(std::string(name).c_str())));
    for (KeyCode code : codes)
        XTestFakeKeyEvent(d, code, True, CurrentTime);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        XTestFakeKeyEvent(d, *code, False, CurrentTime);
    XFlush(d);
}

void x_input::move_mouse(int x, int y) {
    Display* d = as_display(display_);
    XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
    XFlush(d);
}

void x_input::focus(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* d = as_display(display_);
    XRaiseWindow(d, info.info.x11.window);
    XSetInputFocus(d, info.info.x11.window, RevertToParent, CurrentTime);
    XSync(d, False);
}

} // namespace session_test
