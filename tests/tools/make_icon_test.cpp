#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/file_text.h"

namespace {

namespace fs = std::filesystem;

// The icon the window module sets on the window is the one the tool draws now: the words in the
// source tree are what `make_icon window_icon.inc 64` writes, byte for byte.
TEST(MakeIcon, TheWindowsIconIsTheToolsDrawingAt64) {
    const fs::path made = fs::temp_directory_path() /
                          ("make_icon_" + std::to_string(std::rand()) + "_window_icon.inc");
    const std::string command =
        "LAB_VIDEO=headless '" + std::string(MAKE_ICON) + "' '" + made.string() + "' 64";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string words = test_support::read_text(made);
    fs::remove(made);
    EXPECT_EQ(words, test_support::read_text(fs::path(PROJECT_DIR) /
                                             "platform/session/sdl/window_icon.inc"))
        << "remake it: make_icon platform/session/sdl/window_icon.inc 64";
}

} // namespace
