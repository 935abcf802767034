#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "kit/input_script.h"
#include "launcher/laboratory_menu.h"
#include "launcher/title_screen.h"
#include "launcher_support.h"
#include "platform/raster/font.h"
#include "platform/raster/screen.h"
#include "support/key_script.h"

namespace {

using namespace launcher_test;

// A file that cannot be opened reads as an empty string, so a missing seen.dat fails the
// comparison with a code.
std::string file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class LaboratoryMenu : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { start_platform(); }
    // The title screen needs the font to draw, and it fills state.title_box, which the menu run
    // gets with the state. The font is unregistered again, so the menu starts with none
    // registered.
    void SetUp() override {
        base = fresh_directory();
        put_font(base);
        fs::create_directory(base / "work");
        map_drives({{'C', base}});
        state.font = {"C:\\", "C:\\russ.fon"};
        ASSERT_GE(plat::register_fonts(state.font.path), 1);
        launcher::show_title_screen(state.title_box);
        plat::unregister_fonts();
    }
    void TearDown() override {
        plat::unregister_fonts();
        map_drives({});
    }
    static void keys(std::string_view text) {
        kit::open_input_script(fs::absolute(test_support::write_key_script(text)).string());
    }

    fs::path base;
    launcher::launcher_state state;
};

TEST_F(LaboratoryMenu, WritesTheCodeAndNamesTheCommandLineThatCouldNotRun) {
    // Row 2 (code 1, ramp, which is missing: its box takes the next Enter), then Down from the row
    // chosen last: row 3 (code 2, level, a stand-in that keeps what it was handed).
    put_stand_in(base, "level", base / "work" / "test.dat", base / "seen.dat");
    // Rows count from 0 and do not follow the codes. The script has seven keys, since "pause 0" is
    // not one: two Downs, Enter, the box's Enter, Down, Enter, Esc.
    keys("pause 0 Down Down Enter Enter Down Enter Esc");
    state.working_directory = "c:\\work";
    ::testing::internal::CaptureStderr();
    launcher::run_laboratory_menu(state);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "launcher: cannot run C:\\ramp c:\\work C:\\\n");
    // The code is stored low byte first, so 2 is 02 00. It also shows that nothing of the failed
    // start's code 1 remained.
    EXPECT_EQ(file_bytes(base / "seen.dat"), std::string("\x02\x00", 2));
    EXPECT_EQ(file_bytes(base / "work" / "test.dat"), std::string("\x02\x00", 2))
        << "a started program's hand-off stays as the program left it";
    EXPECT_EQ(kit::script_keys_read(), 7);
}

TEST_F(LaboratoryMenu, TestDatAtTheRootAndTheLastCodes) {
    put_stand_in(base, "swing", base / "test.dat", base / "seen.dat");
    // Up from the first row wraps to the bottom, and the second Up lands on code 6, swing. At the
    // root, test.dat must join "c:\" without a second backslash.
    keys("pause 0 Up Up Enter Esc");
    state.working_directory = "c:\\";
    ::testing::internal::CaptureStderr();
    launcher::run_laboratory_menu(state);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(file_bytes(base / "seen.dat"), std::string("\x06\x00", 2));
}

TEST_F(LaboratoryMenu, AWorkThatCannotBeStartedLeavesNoHandOff) {
    std::ofstream(base / "ndir") << "x";
    // The box that says so takes the second Enter.
    keys("pause 0 Enter Enter Esc");
    state.working_directory = "c:\\work";
    ::testing::internal::CaptureStderr();
    launcher::run_laboratory_menu(state);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "launcher: cannot run C:\\ramp c:\\work C:\\\n");
    // The hand-off is written before the start is tried, so a failed start has to take it away
    // again; ndir is left alone.
    EXPECT_FALSE(fs::exists(base / "work" / "test.dat"));
    EXPECT_TRUE(fs::exists(base / "ndir"));
}

TEST_F(LaboratoryMenu, ATestDatThatCannotBeMadeIsSaidAndStartsNothing) {
    // The error box takes a key (the second Enter) before the menu comes back.
    put_stand_in(base, "ramp", base / "missing" / "test.dat", base / "seen.dat");
    keys("pause 0 Enter Enter Esc");
    state.working_directory = "c:\\missing";
    ::testing::internal::CaptureStderr();
    launcher::run_laboratory_menu(state);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "launcher: cannot write c:\\missing\\test.dat: No such file or directory\n");
    // A hand-off that cannot be written is not put at the root instead.
    EXPECT_FALSE(fs::exists(base / "test.dat"));
    EXPECT_FALSE(fs::exists(base / "seen.dat")) << "nothing was started";
    // The three keys go to the menu, the error box and the menu again.
    EXPECT_EQ(kit::script_keys_read(), 3);
}

} // namespace
