/*
 * Drives the working directory dialog and the check that follows it with key scripts, on a screen,
 * a font and DOS drives set up afresh for each test. Asking edits the string in place: Enter ends
 * the typing and brings up a question, whose No accepts the directory and whose Yes returns to the
 * field. Checking lowers the name's case and offers to create a directory that does not exist. The
 * number of keys read is compared too, as it shows which questions were asked.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/input_script.h"
#include "launcher/directory_check.h"
#include "launcher/directory_dialog.h"
#include "launcher_support.h"
#include "platform/dos/drives.h"
#include "platform/raster/cp866.h"
#include "platform/raster/font.h"
#include "platform/raster/screen.h"
#include "support/key_script.h"
#include "support/screen_check.h"

namespace {

using namespace launcher_test;

// The places the layout arithmetic gives the dialog's boxes on a 640x350 screen.
constexpr int prompt_x1 = 153, prompt_y1 = 163, prompt_x2 = 485, prompt_y2 = 185;
constexpr int field_box_x1 = 57, field_box_y1 = 186, field_box_x2 = 581, field_box_y2 = 208;
// Fifty characters of 8 pixels starting at field_x end at column 503, inside the field's box; the
// text lies 4 rows below the box's top edge.
constexpr int field_x = 104, text_y = 190;
constexpr int question_y1 = 218;

class DirectoryDialog : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { start_platform(); }
    void SetUp() override {
        base = fresh_directory();
        map_drives({{'C', base}});
        plat::set_video_mode();
        // An ASSERT that fails in SetUp keeps the test body from running, so no test draws text
        // without a font.
        ASSERT_GE(plat::register_fonts(lab_font().string()), 1);
        ASSERT_TRUE(plat::select_font("n1"));
        plat::set_colour(7);
        plat::bar(0, 0, 640, 350);
    }
    void TearDown() override {
        // Fonts and drive mappings are global to the process, so they are dropped here for the
        // next test to start from none.
        plat::unregister_fonts();
        map_drives({});
    }
    // Opens the script; the number of keys in it.
    static int keys(std::string_view text) {
        fs::path path = fs::absolute(test_support::write_key_script(text));
        kit::open_input_script(path.string());
        // The count comes from the file's length, two leading bytes and four for each key: 10
        // bytes hold 2 keys.
        return int((fs::file_size(path) - 2) / 4);
    }
    static screen_check::picture screen() { return screen_check::live_page(0); }

    fs::path base;
    // Remembers between calls where the field was placed. Each test gets a new fixture object and
    // with it a dialog not yet laid out.
    launcher::directory_dialog dialog;
};

::testing::AssertionResult shows_colour(const screen_check::picture& p, int x1, int y1, int x2,
                                        int y2, int colour) {
    // One pixel of the colour is enough, which suits text, since a glyph leaves part of its cell
    // in the background colour.
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (p.at(x, y) == colour) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "no pixel of colour " << colour << " in " << screen_check::pixel_name(x1, y1) << ".."
           << screen_check::pixel_name(x2, y2);
}

TEST_F(DirectoryDialog, EnterWithoutTypingKeepsTheDirectoryAndNoAcceptsIt) {
    // The first Enter leaves the field as it is, the second answers the question with No, which is
    // selected at the start.
    keys("pause 0 Enter Enter");
    std::string directory = "C:\\";
    launcher::ask_working_directory(dialog, directory, 0);
    EXPECT_EQ(directory, "C:\\");
    EXPECT_EQ(kit::script_keys_read(), 2);

    auto p = screen();
    EXPECT_EQ(p.at(prompt_x1, prompt_y1), 9);
    EXPECT_EQ(p.at(prompt_x2, prompt_y2), 9);
    EXPECT_EQ(p.at(field_box_x1, field_box_y1), 9);
    EXPECT_EQ(p.at(field_box_x2, field_box_y2), 9);
    EXPECT_TRUE(shows_colour(p, field_x - 1, text_y, field_x + 22, text_y + 13, 12))
        << "the directory in light red";
    EXPECT_TRUE(screen_check::area_is(p, field_x + 24, text_y, field_box_x2 - 1, text_y + 15, 15))
        << "the rest of the field is blank";
    EXPECT_TRUE(screen_check::area_is(p, 0, question_y1, 639, question_y1 + 30, 7))
        << "the question and its choice are taken away";
}

TEST_F(DirectoryDialog, TypedKeysMakeTheDirectory) {
    struct row {
        const char* keys;
        const char* directory;
    };
    const row rows[] = {
        {R"("C:\\NEWDIR" Enter Enter)", R"(C:\NEWDIR)"},
        {R"("a.b c-d[]^_`9:" Enter Enter)", R"(abcd[]^_`9:)"},
        {R"("abc" Backspace Enter Enter)", "ab"},
        {R"("abc" Esc)", R"(C:\)"},
        {R"("ab" Enter Left Enter "cd" Enter Enter)", "cd"},
        {R"("ab" Enter Left Enter Esc)", "ab"},
        {R"("123456789012345678901234567890123456789012345678901234" Enter Enter)",
         "12345678901234567890123456789012345678901234567890"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.keys);
        int count = keys(std::string("pause 0 ") + r.keys);
        std::string directory = "C:\\";
        launcher::ask_working_directory(dialog, directory, 0);
        EXPECT_EQ(directory, r.directory);
        // Equal counts show that the dialog ended on the script's last key, with no question left
        // out.
        EXPECT_EQ(kit::script_keys_read(), count);
    }
}

TEST_F(DirectoryDialog, TypingStopsAtFiftyCharactersInsideTheField) {
    keys(R"(pause 0 "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww" Enter Enter)");
    std::string directory = "C:\\";
    launcher::ask_working_directory(dialog, directory, 0);
    EXPECT_EQ(directory, std::string(50, 'w'));
    auto p = screen();
    // The last character allowed starts at 104 + 49 * 8 = 496, so from column 504 on the field
    // must be blank.
    const int fiftieth = field_x + 49 * kit::symbol_width;
    EXPECT_TRUE(shows_colour(p, fiftieth, text_y, fiftieth + 7, text_y + 13, 12));
    EXPECT_TRUE(screen_check::area_is(p, fiftieth + 8, text_y, field_box_x2 - 1, text_y + 15, 15))
        << "nothing is drawn past the fiftieth character";
}

TEST_F(DirectoryDialog, ARepeatedCallEditsInTheFieldPlacedBefore) {
    keys(R"(pause 0 Enter Enter "xy" Enter Enter)");
    std::string directory = "C:\\";
    launcher::ask_working_directory(dialog, directory, 0);
    launcher::ask_working_directory(dialog, directory, 1);
    EXPECT_EQ(directory, "xy");
    EXPECT_EQ(kit::script_keys_read(), 6);
    auto p = screen();
    EXPECT_TRUE(shows_colour(p, field_x, text_y, field_x + 15, text_y + 13, 12));
    EXPECT_TRUE(screen_check::area_is(p, field_x + 16, text_y, field_box_x2 - 1, text_y + 15, 15))
        << "the field was cleared for the typed text";
}

// Inherits the whole setup; the separate name only groups the tests of the check.
class DirectoryCheck : public DirectoryDialog {};

TEST_F(DirectoryCheck, AcceptsCreatesOrRefuses) {
    struct row {
        const char* directory;
        const char* keys;
        std::int16_t result;
        const char* stored;
        const char* made; // host directory under C: that must exist afterwards, or ""
        int keys_read;
    };
    // Yes is selected at first, so one Enter creates the directory, while Right Enter or Esc
    // refuses. In the last two rows creation fails, for lack of the drive or of the parent
    // directory, and the second Enter closes the error message.
    const row rows[] = {
        {R"(C:\)", "", 0, R"(c:\)", "", 0},
        {R"(D:\)", "", 0, R"(d:\)", "", 0},
        {R"(C:\NEWDIR)", "Enter", 0, R"(c:\newdir)", "newdir", 1},
        {R"(C:\NEWDIR)", "Right Enter", 1, R"(c:\newdir)", "", 2},
        {R"(C:\NEWDIR)", "Esc", 1, R"(c:\newdir)", "", 1},
        {R"(z:\x)", "Enter Enter", 1, R"(z:\x)", "", 2},
        {R"(c:\no\such)", "Enter Enter", 1, R"(c:\no\such)", "", 2},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.directory);
        // New directories for each row keep the newdir made by one row from being found by the
        // next.
        fs::path c = fresh_directory(".c");
        fs::path d = fresh_directory(".d");
        fs::create_directory(c / "sub");
        map_drives({{'C', c}, {'D', d}});
        // A current directory other than the root makes it visible if the check changes directory
        // and does not return.
        ASSERT_TRUE(plat::change_directory("C:\\SUB"));
        keys(std::string("pause 0 ") + r.keys);
        std::string directory = r.directory;
        EXPECT_EQ(launcher::check_working_directory(directory), r.result);
        EXPECT_EQ(directory, r.stored);
        if (*r.made)
            EXPECT_TRUE(fs::is_directory(c / r.made));
        else
            EXPECT_FALSE(fs::exists(c / "newdir"));
        EXPECT_EQ(kit::script_keys_read(), r.keys_read);
        std::string here;
        EXPECT_EQ(plat::current_drive(), 3);
        ASSERT_TRUE(plat::current_directory(3, here));
        EXPECT_EQ(here, "C:\\SUB") << "the current directory is kept";
        EXPECT_TRUE(screen_check::area_is(screen(), 0, 0, 639, 349, 7)) << "no box is left";
    }
}

TEST_F(DirectoryCheck, TheQuestionNamesAsMuchOfTheDirectoryAsFits) {
    struct row {
        std::string directory;
        std::string shown;
        int x1;
    };
    const std::string long_name = R"(c:\lab\works\free_fall\experiments\2024\group7)";
    // The name is cut to 30 characters. That is 22 more than c:\short has, 176 pixels, and half of
    // them move the left edge: 141 - 88 = 53.
    const row rows[] = {
        {R"(c:\short)", R"(c:\short)", 141 - 30},
        {long_name, long_name.substr(0, 30), 53 - 30},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.directory);
        auto boxes = launcher::lay_out_missing_directory(r.directory);
        EXPECT_EQ(boxes.question.text_view(), std::string("Нет директории с именем  "_cp.view()) +
                                                  r.shown + std::string("  Создать?"_cp.view()));
        EXPECT_EQ(boxes.error.text_view(),
                  std::string("Нет возможности создать директорию   "_cp.view()) + r.shown);
        EXPECT_EQ(boxes.window.x1, r.x1);
        EXPECT_EQ(boxes.window.centre_x, 0);
        EXPECT_EQ(boxes.window.y1, 214);
    }
}

} // namespace
