/*
 * Starts a private Xvfb server and drives a connection to an X display: synthetic keys and mouse
 * through XTest, and queries about windows on it. The server's constructor puts its display number
 * into DISPLAY, and the input connection opens whatever DISPLAY names at that moment, so the
 * server has to be constructed first. The window methods get the X window id from SDL but send
 * their requests over this separate connection, so a request SDL still holds in its own buffer is
 * not visible here yet.
 */
#include "x_input.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/child_wait.h"

extern char** environ;

namespace session_test {

private_x_server::private_x_server() {
    if (const char* d = std::getenv("DISPLAY")) previous_display_ = d;
    int fds[2];
    if (pipe(fds) != 0) return;
    // Xvfb writes the display number it chose to the descriptor named by -displayfd.
    std::string fd = std::to_string(fds[1]);
    // The descriptor number is valid in the child too, because a plain pipe() descriptor stays
    // open across the spawn.
    std::vector<std::string> args = {"Xvfb", "-displayfd",   fd,          "-screen",
                                     "0",    "1920x1080x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    bool started = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the write end closed, a server that exits early gives end of file
    // on the read instead of leaving the loop to wait for its timeout.
    close(fds[1]);
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    char c = 0;
    // Each byte may take up to ten seconds; a newline, end of file or timeout ends the loop.
    // Reading "99\n" leaves "99", which makes DISPLAY ":99".
    while (started && poll(&ready, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n')
        number.push_back(c);
    close(fds[0]);
    if (!started) return;
    // A server that started but gave no number is stopped and reaped here. pid_ stays -1, so
    // running() is false, DISPLAY is unchanged and the destructor has nothing to undo.
    if (number.empty()) {
        kill(pid, SIGTERM);
        test_support::wait_for_child(pid, std::chrono::seconds(10));
        return;
    }
    pid_ = pid;
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

private_x_server::~private_x_server() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    test_support::wait_for_child(pid_, std::chrono::seconds(10));
    if (previous_display_.empty())
        unsetenv("DISPLAY");
    else
        setenv("DISPLAY", previous_display_.c_str(), 1);
}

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
    // The copy into a std::string supplies the terminating null that a string_view does not
    // promise.
    for (std::string_view name : chord)
        codes.push_back(XKeysymToKeycode(d, XStringToKeysym(std::string(name).c_str())));
    for (KeyCode code : codes)
        XTestFakeKeyEvent(d, code, True, CurrentTime);
    // Releasing in reverse keeps the modifier down around the key: Alt_L down, Return down, Return
    // up, Alt_L up.
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        XTestFakeKeyEvent(d, *code, False, CurrentTime);
    XFlush(d);
}

void x_input::move_mouse(int x, int y) {
    Display* d = as_display(display_);
    XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
    XFlush(d);
}

void x_input::click(int x, int y, int button) {
    Display* d = as_display(display_);
    XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
    XTestFakeButtonEvent(d, unsigned(button), True, CurrentTime);
    XTestFakeButtonEvent(d, unsigned(button), False, CurrentTime);
    // Waits until the server has processed the requests, where XFlush would only send them.
    XSync(d, False);
}

void x_input::focus(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL compares this version before it fills the structure, so it must be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* d = as_display(display_);
    XRaiseWindow(d, info.info.x11.window);
    XSetInputFocus(d, info.info.x11.window, RevertToParent, CurrentTime);
    XSync(d, False);
}

// Looks only at direct children of the root and stops at the first viewable match. The width and
// height are written for rejected candidates too, so the outputs count only when it returns true.
bool x_input::find_window(std::string_view class_name, int& x, int& y, int& width, int& height) {
    Display* d = as_display(display_);
    Window root = DefaultRootWindow(d), parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, root, &root, &parent, &children, &count)) return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
        XClassHint hint{};
        if (!XGetClassHint(d, children[i], &hint)) continue;
        found = hint.res_class && class_name == hint.res_class;
        XFree(hint.res_name);
        XFree(hint.res_class);
        XWindowAttributes a{};
        if (found && (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable))
            found = false;
        Window child = 0;
        // Translates the window's own origin (0, 0) into root coordinates, which gives its place
        // on the screen.
        if (found) XTranslateCoordinates(d, children[i], root, 0, 0, &x, &y, &child);
        width = a.width;
        height = a.height;
    }
    if (children) XFree(children);
    return found;
}

window_identity x_input::identity(SDL_Window* window) {
    window_identity found;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return found;
    Display* d = as_display(display_);
    const Window w = info.info.x11.window;
    XSync(d, False);
    XClassHint hint{};
    if (XGetClassHint(d, w, &hint)) {
        found.instance = hint.res_name ? hint.res_name : "";
        found.class_name = hint.res_class ? hint.res_class : "";
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    // The property's items, at most a megabyte of them.
    auto property = [&](const char* name, Atom type, auto&& take) {
        Atom actual = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // An absent property yields no data, so the callback is skipped and the field stays empty.
        if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1 << 18, False, type, &actual,
                               &format, &count, &after, &data) == Success &&
            data) {
            take(data, count);
            XFree(data);
        }
    };
    property("_NET_WM_NAME", XInternAtom(d, "UTF8_STRING", False),
             [&](unsigned char* data, unsigned long count) {
                 found.title.assign(reinterpret_cast<char*>(data), count);
             });
    // Items of format 32 come as longs.
    property("_NET_WM_ICON", XA_CARDINAL, [&](unsigned char* data, unsigned long count) {
        // Where long is 64 bits each item takes eight bytes, so the array is read as longs and
        // each value narrowed to 32 bits. One 64x64 icon is 2 + 4096 = 4098 items.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        found.icons.assign(items, items + count);
    });
    return found;
}

} // namespace session_test
