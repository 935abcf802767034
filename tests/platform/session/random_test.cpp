/*
 * Checks the pseudo-random generator and the seeds a session hands to it. Fixed seeds are compared
 * with known draws, and the seeds that reseed_random gives under LAB_SEED with session_seed of the
 * same base and a running number. The last test takes that numbering through a started program and
 * back, so the order of the reseed_random calls decides which seed is expected.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/dos/command.h"
#include "platform/raster/screen.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/random.h"
#include "session_support.h"

namespace {

TEST(Random, ClassicGeneratorSequence) {
    // The first values of the C library's generator seeded with 1.
    plat::seed_random(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int value : expected)
        EXPECT_EQ(plat::next_random(), value);
    // Seeding with 1 again must restart the sequence at 41, whatever was drawn before.
    plat::seed_random(1);
    EXPECT_EQ(plat::next_random(), 41);
}

// The first eight draws after a seeding: the noise of one experiment.
std::string eight_draws() {
    std::string draws;
    for (int i = 0; i < 8; ++i)
        draws += std::to_string(plat::next_random() % 201) + " ";
    return draws;
}

TEST(Random, EachSeedingOfASessionWithLabSeedDrawsItsOwnNoise) {
    session_test::use_environment({{"LAB_SEED", "4711"}});
    std::vector<std::uint32_t> seeds;
    std::set<std::string> noises;
    for (int i = 0; i < 6; ++i) {
        seeds.push_back(plat::reseed_random());
        noises.insert(eight_draws());
    }
    // The numbering starts at 0, so the loop below also requires session_seed(4711, 0) to be 4711
    // unchanged.
    EXPECT_EQ(seeds[0], 4711u) << "the session's first seeding takes LAB_SEED itself";
    // The set drops duplicates, so six noises remain only if all six differ.
    EXPECT_EQ(noises.size(), seeds.size()) << "no two seedings give the same noise";
    for (std::size_t i = 0; i < seeds.size(); ++i)
        EXPECT_EQ(seeds[i], plat::session_seed(4711, std::uint32_t(i))) << i;

    // A new session with the same LAB_SEED plays the same again.
    session_test::use_environment({{"LAB_SEED", "4711"}});
    for (std::uint32_t seed : seeds)
        EXPECT_EQ(plat::reseed_random(), seed);
    session_test::use_environment({{"LAB_SEED", ""}});
}

TEST(Random, ProgramsStartedInTheSessionGoOnWithItsSequence) {
    auto dir = session_test::fresh_directory("random_programs");
    session_test::use_environment({{"LAB_SEED", "5"}});
    plat::set_video_mode();
    // This takes seed number 0; the child's two are then numbers 1 and 2, and the starter's next
    // is number 3.
    EXPECT_EQ(plat::reseed_random(), 5u);
    const std::string file = (dir / "seeds.txt").string();
    EXPECT_EQ(plat::run_command(session_test::child + " seeds " + file + " 2"), 0);
    EXPECT_EQ(session_test::read_text(file), std::to_string(plat::session_seed(5, 1)) + "\n" +
                                                 std::to_string(plat::session_seed(5, 2)) + "\n");
    EXPECT_EQ(plat::reseed_random(), plat::session_seed(5, 3))
        << "the starting program goes on after the seeds its started one took";
    plat::restore_video_mode();
    session_test::use_environment({{"LAB_SEED", ""}});
    std::filesystem::remove_all(dir);
}

} // namespace
