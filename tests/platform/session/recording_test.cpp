#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/dos/command.h"
#include "platform/raster/screen.h"
#include "platform/session/clock.h"
#include "platform/session/detail/gif_recorder.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/detail/session.h"
#include "session_support.h"
#include "support/without_room.h"

namespace {

using plat::detail::screen_memory;

// A recording read back: each frame's delay and the picture it leaves on the screen.
struct played {
    bool gif89 = false;
    bool loops = false;
    std::vector<int> delays;
    std::vector<std::vector<std::uint8_t>> screens;
};

played play(const std::string& path) {
    played out;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif) return out;
    out.gif89 = session_test::read_text(path).starts_with("GIF89a");
    if (DGifSlurp(gif) == GIF_OK) {
        std::vector<std::uint8_t> screen(std::size_t(gif->SWidth) * gif->SHeight, 0);
        for (int i = 0; i < gif->ImageCount; ++i) {
            const SavedImage& image = gif->SavedImages[i];
            for (int e = 0; e < image.ExtensionBlockCount; ++e) {
                const ExtensionBlock& block = image.ExtensionBlocks[e];
                if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                    std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0)
                    out.loops = true;
            }
            GraphicsControlBlock control{};
            DGifSavedExtensionToGCB(gif, i, &control);
            out.delays.push_back(control.DelayTime);
            const GifImageDesc& d = image.ImageDesc;
            for (int y = 0; y < d.Height; ++y)
                std::memcpy(&screen[std::size_t(d.Top + y) * gif->SWidth + d.Left],
                            image.RasterBits + std::size_t(y) * d.Width, std::size_t(d.Width));
            out.screens.push_back(screen);
        }
    }
    DGifCloseFile(gif, &error);
    return out;
}

// The first pixel where a replayed screen differs from a page, or "".
std::string differs(const std::vector<std::uint8_t>& screen,
                    const plat::detail::page_pixels& page) {
    for (int y = 0; y < plat::screen_height; ++y)
        for (int x = 0; x < plat::screen_width; ++x)
            if (screen[std::size_t(y) * plat::screen_width + x] != page[y][x])
                return "pixel (" + std::to_string(x) + "," + std::to_string(y) + ") is " +
                       std::to_string(screen[std::size_t(y) * plat::screen_width + x]) +
                       ", expected " + std::to_string(page[y][x]);
    return "";
}

TEST(Recording, FramesLastAsLongAsTheyWereShown) {
    auto dir = session_test::fresh_directory("recording");
    std::string path = (dir / "session.gif").string();
    auto block = std::make_unique<screen_memory>();
    std::memset(block.get(), 0, sizeof(screen_memory));
    std::string error;
    ASSERT_TRUE(plat::detail::start_recording(*block, path, 1000, error)) << error;
    // (session ms, colour of a bar on the displayed page); 2005 lasts 5 ms and is merged away,
    // the 15 ms steps from 3000 on round to 1 or 2 hundredths and must not drift.
    const std::pair<int, int> changes[] = {{2000, 1}, {2005, 2}, {2504, 3}, {3000, 4}, {3015, 5},
                                           {3030, 6}, {3045, 7}, {3060, 8}, {3075, 9}};
    std::vector<std::vector<std::uint8_t>> expected_screens;
    for (auto [when, colour] : changes) {
        for (int y = 10 * colour; y < 10 * colour + 20; ++y)
            std::memset(&block->pages[0][y][50 + colour], colour, 100);
        ++block->generation;
        plat::detail::record_frame(*block, when);
        // The same picture again adds nothing.
        plat::detail::record_frame(*block, when + 1);
    }
    plat::detail::finish_recording(*block, 4000, true);

    played gif = play(path);
    EXPECT_TRUE(gif.gif89);
    EXPECT_TRUE(gif.loops);
    // 1000..2000 black; 2000..2504 the second bar (the first one merged into it); 2504..3000;
    // 3000..3015 (2 hundredths); the 3015 picture rounds to 1 and goes into the 3030 one, which
    // ends at 3045 as 3; likewise 3045 into 3060; the last one lasts to 4000.
    EXPECT_EQ(gif.delays, (std::vector<int>{100, 50, 50, 2, 3, 3, 92}));
    int total = 0;
    for (int d : gif.delays)
        total += d;
    EXPECT_EQ(total, 300) << "the delays add up to the 3 s recorded";
    ASSERT_FALSE(gif.screens.empty());
    EXPECT_EQ(differs(gif.screens.back(), block->pages[0]), "");
    std::filesystem::remove_all(dir);
}

std::size_t threads_of_this_process() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

// A session that records alone codes its frames on the program's thread and starts none; one that
// takes screenshots codes them on the workers, several at a time, where a small frame is done
// before the large one before it: either way every frame is in the file in its order.
TEST(Recording, EveryFrameInItsOrderOnTheProgramsThreadOrTheWorkers) {
    auto dir = session_test::fresh_directory("frames_in_order");
    std::filesystem::create_directories(dir / "shots");
    const std::string path = (dir / "session.gif").string();
    struct way {
        const char* what;
        std::string screenshots;
    };
    for (const way& w :
         {way{"recording alone", ""}, way{"with screenshots", (dir / "shots").string()}}) {
        session_test::use_environment({{"LAB_SCREENSHOTS", w.screenshots}});
        const std::size_t threads_before = threads_of_this_process();
        auto block = std::make_unique<screen_memory>();
        std::memset(block.get(), 0, sizeof(screen_memory));
        std::string error;
        ASSERT_TRUE(plat::detail::start_recording(*block, path, 0, error)) << error;
        std::vector<std::vector<std::uint8_t>> expected(
            1, std::vector<std::uint8_t>(sizeof block->pages[0], 0));
        constexpr int frames = 60;
        for (int f = 1; f <= frames; ++f) {
            // The whole screen in a new colour, then a single pixel of it changed, in turn.
            if (f % 2 == 1)
                std::memset(block->pages[0], f % 16, sizeof block->pages[0]);
            else
                block->pages[0][f][3 * f] = std::uint8_t((f + 5) % 16);
            ++block->generation;
            plat::detail::record_frame(*block, 100 * f);
            const auto* page = &block->pages[0][0][0];
            expected.emplace_back(page, page + sizeof block->pages[0]);
        }
        plat::detail::finish_recording(*block, 100 * (frames + 1), true);
        if (w.screenshots.empty()) {
            EXPECT_EQ(threads_of_this_process(), threads_before) << w.what;
        }

        played gif = play(path);
        EXPECT_EQ(gif.delays, std::vector<int>(frames + 1, 10)) << w.what;
        ASSERT_EQ(gif.screens.size(), expected.size()) << w.what;
        for (std::size_t f = 0; f < expected.size(); ++f)
            EXPECT_TRUE(gif.screens[f] == expected[f]) << w.what << ": frame " << f;
    }
    session_test::use_environment({{"LAB_SCREENSHOTS", ""}});
    std::filesystem::remove_all(dir);
}

TEST(Recording, OneFileAcrossTheProgramsOfASession) {
    auto dir = session_test::fresh_directory("session_recording");
    std::string path = (dir / "session.gif").string();
    session_test::use_environment({{"LAB_RECORD", path}});
    plat::set_video_mode();
    plat::wait_until_ms(plat::clock_ms() + 1000);
    // The child fills a yellow bar and waits half a second by the virtual clock.
    ASSERT_EQ(plat::run_command(session_test::child + " draw 14"), 3);
    plat::set_colour(2);
    plat::bar(0, 0, 9, 9);
    plat::wait_until_ms(plat::clock_ms() + 250);
    plat::detail::end_session_part();
    plat::restore_video_mode();
    session_test::use_environment({{"LAB_RECORD", ""}});

    played gif = play(path);
    EXPECT_EQ(gif.delays, (std::vector<int>{100, 50, 25}));
    ASSERT_EQ(gif.screens.size(), 3u);
    EXPECT_EQ(differs(gif.screens.back(), plat::detail::screen_block().pages[0]), "");
    EXPECT_EQ(gif.screens[1][std::size_t(50) * plat::screen_width + 100], 14);
    std::filesystem::remove_all(dir);
}

TEST(Recording, AFileThatCannotBeWrittenIsRefused) {
    // The test's own places only: /nonexistent and /dev/full belong to the whole machine, where
    // another program may make the one or put a regular file in place of the other.
    auto dir = session_test::fresh_directory("unwritable_recording");
    auto refused = [](const std::string& path) {
        auto block = std::make_unique<screen_memory>();
        std::memset(block.get(), 0, sizeof(screen_memory));
        std::string error;
        return !plat::detail::start_recording(*block, path, 0, error) &&
               error == "cannot write the recording " + path && block->recording.active == 0;
    };
    EXPECT_TRUE(refused((dir / "missing" / "session.gif").string()));
    // On a full disk the file is made but its first bytes cannot be written.
    const std::string full = (dir / "session.gif").string();
    auto outcome = test_support::without_room([&] { return refused(full) ? 0 : 1; });
    EXPECT_EQ(outcome.status, 0) << outcome.said;
    std::filesystem::remove_all(dir);
}

} // namespace
