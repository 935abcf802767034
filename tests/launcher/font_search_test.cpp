/*
 * Checks the search for russ.fon over DOS drives that are mapped to host directories. search_font
 * tries the start directory, then the other drives in turn, with the equipment word deciding which
 * diskette drives count; find_font wraps such a search in a prompt and a key reader. A successful
 * search also registers the font, so the tests unregister it before they look for another. The
 * drive map and the registered fonts are shared by the whole process.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "launcher/font_search.h"
#include "launcher_support.h"
#include "platform/dos/drives.h"
#include "platform/raster/font.h"

namespace {

using namespace launcher_test;

// TearDown clears the fonts and the drive map even after a failed ASSERT, so the next test does
// not inherit them.
class FontSearch : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { start_platform(); }
    void TearDown() override {
        plat::unregister_fonts();
        map_drives({});
    }
};

// Bits 6-7 of the equipment word hold the number of diskette drives less one, and bit 0 says there
// are some: 0x01 is one drive, 0x41 is two.
constexpr std::uint16_t one_diskette = 0x01, two_diskettes = 0x41;

TEST_F(FontSearch, TriesTheStartDirectoryThenTheDrivesInTurn) {
    // Drives: a capital is mapped to an existing directory, a small letter is mapped to one that
    // does not exist (an empty diskette drive or a dead disk).
    struct row {
        const char* what;
        const char* drives;
        // Letters of the drives whose root gets russ.fon. They must be capitals in `drives` too,
        // since only those directories are created.
        const char* font_on;
        // Drives count from 1: 1 is A:, 3 is C:.
        int current;
        std::uint16_t equipment;
        const char* found; // empty: no font
    };
    // A diskette drive that cannot be read is passed over, but from D: on the first missing or
    // dead drive ends the search: with "CdE" the font on E: is never reached.
    const row rows[] = {
        {"start directory", "ACD", "C", 3, one_diskette, "C:\\"},
        {"only on A:", "AC", "A", 3, one_diskette, "A:\\"},
        {"A: but bits 6-7 are 10", "AC", "A", 3, 0x81, ""},
        {"A: but bits 6-7 are 11", "ABC", "A", 3, 0xC1, ""},
        {"B: with two diskette drives", "ABC", "B", 3, two_diskettes, "B:\\"},
        {"B: with one diskette drive", "ABC", "B", 3, one_diskette, ""},
        {"past an empty diskette drive", "aCD", "D", 3, one_diskette, "D:\\"},
        {"current drive A: begins with B:", "ABC", "B", 1, two_diskettes, "B:\\"},
        {"current drive A: goes on to C:", "AC", "C", 1, one_diskette, "C:\\"},
        {"on E: past D:", "CDE", "E", 3, 0, "E:\\"},
        {"stops at D:, missing", "CE", "E", 3, 0, ""},
        {"stops at D:, dead", "CdE", "E", 3, 0, ""},
        {"on Y:, the last drive tried", "CDEFGHIJKLMNOPQRSTUVWXY", "Y", 3, 0, "Y:\\"},
        {"never on Z:", "CDEFGHIJKLMNOPQRSTUVWXYZ", "Z", 3, 0, ""},
        {"nowhere", "ACD", "", 3, one_diskette, ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        fs::path base = fresh_directory();
        std::vector<std::pair<char, fs::path>> drives;
        std::string roots[plat::detail::drive_count];
        for (const char* d = r.drives; *d; ++d) {
            bool exists = *d >= 'A' && *d <= 'Z';
            // For "CdE" the small d becomes D: its root is entered in the map, but no directory is
            // made for it.
            char letter = exists ? *d : char(*d - 'a' + 'A');
            fs::path dir = base / std::string(1, letter);
            if (exists) fs::create_directory(dir);
            roots[letter - 'A'] = dir.string();
        }
        plat::detail::map_drives(roots);
        for (const char* d = r.font_on; *d; ++d)
            put_font(base / std::string(1, *d));
        // The drive is changed first, because the start directory is the current directory of that
        // drive.
        ASSERT_TRUE(plat::change_drive(r.current));
        std::string start;
        ASSERT_TRUE(plat::current_directory(r.current, start));

        auto found = launcher::search_font(start, r.equipment);
        if (*r.found) {
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(found->directory, r.found);
            EXPECT_EQ(found->path, std::string(r.found) + "russ.fon");
            EXPECT_TRUE(plat::select_font("n1")) << "the font found is registered";
        } else {
            EXPECT_FALSE(found.has_value()) << found->directory;
            // Holds only because the font of the row before was unregistered at the end of the
            // loop.
            EXPECT_FALSE(plat::select_font("n1"));
        }
        // Whatever drives it tried, the search must leave the current drive as it was.
        EXPECT_EQ(plat::current_drive(), r.current);
        plat::unregister_fonts();
    }
}

TEST_F(FontSearch, TakesTheCurrentDirectoryOfAnotherDrive) {
    fs::path base = fresh_directory();
    fs::create_directories(base / "C");
    fs::create_directories(base / "D" / "fonts");
    put_font(base / "D" / "fonts");
    map_drives({{'C', base / "C"}, {'D', base / "D"}});
    // Each drive has its own current directory, so D: is searched in FONTS and not at its root.
    // The host directory is named in small letters, and the result comes back in capitals.
    ASSERT_TRUE(plat::change_directory("D:\\FONTS"));
    auto found = launcher::search_font("C:\\", 0);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->directory, "D:\\FONTS");
    EXPECT_EQ(found->path, "D:\\FONTS\\russ.fon");
}

TEST_F(FontSearch, PromptsUntilEnterFindsTheFontOrEscGivesUp) {
    fs::path base = fresh_directory();
    map_drives({{'C', base}});
    const std::string prompt = "нет файлов с шрифтом\n"
                               " вставьте другую дискету в дисковод a или b и нажмите  ENTER\n"
                               "ESC- для выхода\n";

    // A key other than Enter and Esc is passed over; the font is put in place before Enter.
    std::vector<std::int16_t> keys{'x', 13};
    std::size_t taken = 0;
    ::testing::internal::CaptureStdout();
    // The font appears just before Enter is returned, so only the search that follows Enter can
    // find it. The prompt is printed once: 'x' does not repeat it.
    auto found = launcher::find_font("C:\\", [&] {
        if (keys[taken] == 13) put_font(base);
        return keys[taken++];
    });
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), prompt);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->path, "C:\\russ.fon");
    EXPECT_EQ(taken, 2u);
    plat::unregister_fonts();

    // Enter without a font asks again; Esc ends the search with nothing.
    fs::remove(base / "russ.fon");
    keys = {13, ' ', 27};
    taken = 0;
    ::testing::internal::CaptureStdout();
    // Enter finds nothing and brings the second prompt; the space brings none. The reader indexes
    // `keys` through `taken`, so both are reset before this call.
    found = launcher::find_font("C:\\", [&] { return keys[taken++]; });
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), prompt + prompt);
    EXPECT_FALSE(found.has_value());
    EXPECT_EQ(taken, 3u);
}

} // namespace
