/*
 * Checks how a saved session file is played back: its keys come in order, its comment lines are
 * passed over, and its seed lines decide what a seeding gives. The fixture writes the file and
 * names it in LAB_REPLAY. The count of keys read and the closing flag live in the screen block,
 * outside the fixture, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/session/detail/screen_memory.h"
#include "platform/session/program.h"
#include "platform/session/random.h"
#include "platform/session/replay.h"
#include "session_support.h"

namespace {

namespace fs = std::filesystem;

class Replay : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = session_test::fresh_directory("replay");
        plat::detail::screen_block().replay_keys_read = 0;
    }
    void TearDown() override {
        session_test::use_environment({{"LAB_REPLAY", ""}, {"LAB_SEED", ""}});
        // Running out of keys sets this flag, and it would otherwise still be set for the next
        // test.
        plat::detail::screen_block().session_closing = 0;
        fs::remove_all(dir);
    }
    void replay(const std::string& text) {
        const std::string path = (dir / "session.txt").string();
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before LAB_REPLAY names it.
        std::ofstream(path) << text;
        session_test::use_environment({{"LAB_REPLAY", path}});
        ASSERT_TRUE(plat::replaying());
    }
    fs::path dir;
};

TEST_F(Replay, KeysInOrderThenTheSpentFileEndsTheSession) {
    replay(
        "pause -5\n# launcher, keys.dat\nEnter key 300 65535\n# launcher, real keyboard\n\"а\"\n");
    EXPECT_EQ(plat::replay_pause_ms(), -5);
    EXPECT_EQ(plat::replay_key_count(), 3u);
    const plat::key_record expected[] = {{28, 13}, {300, 65535}, {33, 0xA0}};
    for (const plat::key_record& key : expected)
        EXPECT_EQ(plat::next_replayed_key(), key);
    EXPECT_EQ(plat::replayed_keys(), 3u);
    EXPECT_FALSE(plat::session_closing());
    // The fourth read finds no key: it closes the session and leaves the count at 3.
    EXPECT_EQ(plat::next_replayed_key(), std::nullopt);
    EXPECT_TRUE(plat::session_closing()) << "every other program of the session stops too";
    EXPECT_EQ(plat::replayed_keys(), 3u);
}

TEST_F(Replay, EachSeedingTakesTheSeedSavedLastBeforeTheNextKey) {
    replay("pause 0\nEnter\n# seed 11\nEnter Enter\n# seed 22 (a note)\n#seed 33\nEnter\n");
    setenv("LAB_SEED", "5", 1);
    session_test::use_environment({{"LAB_REPLAY", (dir / "session.txt").string()}});
    // The seed a seeding gives, after this many keys have been taken.
    const std::pair<int, std::uint32_t> rows[] = {{0, 5}, {1, 11}, {2, 11}, {3, 33}, {4, 33}};
    // After 3 keys both seed 22 and seed 33 have been passed, and the later one, 33, counts; after
    // 0 keys none has, so LAB_SEED's 5 holds.
    for (auto [keys, seed] : rows) {
        plat::detail::screen_block().replay_keys_read = keys;
        plat::reseed_random();
        int first = plat::next_random();
        plat::seed_random(seed);
        EXPECT_EQ(first, plat::next_random()) << "after " << keys << " keys";
    }
}

} // namespace
