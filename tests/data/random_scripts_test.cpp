#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/session/key_script_text.h"
#include "session_run.h"

namespace {

using namespace session_run;

// The seeds are SOAK_SEEDS seeds from 1, in this many shards that run side by side.
constexpr int shard_count = 8;

struct key {
    std::uint16_t scan;
    std::uint16_t character;
};

// A key a student might press at any point of a lesson, weighted towards what the menus and
// fields take: Enter, Esc, arrows, numbers, the hot letters of the yes/no choices, a path, F10.
key random_key(std::mt19937& random) {
    static const std::vector<std::pair<int, std::vector<key>>> kinds = {
        {20, {{28, 13}}},
        {2, {{1, 27}}},
        {34, {{72, 0}, {80, 0}, {75, 0}, {77, 0}}},
        {3, {{73, 0}, {81, 0}, {82, 0}, {83, 0}, {59, 0}, {60, 0}}},
        {3, {{14, 8}}},
        {3, {{68, 0}}},
    };
    static const std::string typed = "0123456789.-+e,0123456789:\\acwxz/ \x84\xa4\x8d\xad";
    std::uniform_int_distribution<int> percent(0, 99);
    int pick = percent(random);
    for (const auto& [weight, keys] : kinds) {
        if (pick < weight)
            return keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random)];
        pick -= weight;
    }
    if (pick < 33) {
        auto c = static_cast<unsigned char>(
            typed[std::uniform_int_distribution<std::size_t>(0, typed.size() - 1)(random)]);
        return {plat::text_scan(c), c};
    }
    // Anything at all, now and then.
    std::uniform_int_distribution<int> word(0, 0xFFFF);
    return {std::uint16_t(word(random)), std::uint16_t(word(random))};
}

void put_word(std::string& bytes, std::uint16_t word) {
    bytes += char(word & 0xFF);
    bytes += char(word >> 8);
}

// An input script (with its pause word) or a key feed (without one) of up to `most` keys after
// the keys given, now and then cut inside a record.
std::string random_keys(std::mt19937& random, bool with_pause, int most,
                        const std::vector<key>& first = {}) {
    std::string bytes;
    if (with_pause) {
        static const std::int16_t pauses[] = {0, 0, 1, 300, -1, 32767, -32768};
        put_word(bytes, std::uint16_t(pauses[std::uniform_int_distribution<int>(0, 6)(random)]));
    }
    for (key k : first) {
        put_word(bytes, k.scan);
        put_word(bytes, k.character);
    }
    int count = std::uniform_int_distribution<int>(0, most)(random);
    for (int i = 0; i < count; ++i) {
        key k = random_key(random);
        put_word(bytes, k.scan);
        put_word(bytes, k.character);
    }
    if (std::uniform_int_distribution<int>(0, 9)(random) == 0 && !bytes.empty())
        bytes.resize(bytes.size() - std::uniform_int_distribution<std::size_t>(
                                        1, std::min<std::size_t>(3, bytes.size()))(random));
    return bytes;
}

// One session of the seed: every file is drawn from it, so the seed replays it.
outcome play(std::uint32_t seed, const fs::path& dir) {
    std::mt19937 random(seed);
    lay_out_lab(dir);
    // Half the launcher's scripts keep the directory and choose a work first, so that the
    // random keys reach ramp's screens too.
    std::vector<key> to_a_work;
    if (random() % 2) {
        to_a_work = {{28, 13}, {28, 13}};
        to_a_work.insert(to_a_work.end(), random() % 3, key{80, 0});
        to_a_work.push_back({28, 13});
    }
    write_bytes(dir / "keys.dat", random_keys(random, true, 60, to_a_work));
    write_bytes(dir / "keys1.dat", random_keys(random, true, 300));
    write_bytes(dir / "keys2.dat", random_keys(random, true, 40));
    std::string settings = "LAB_SEED=" + std::to_string(seed);
    if (random() % 2) {
        write_bytes(dir / "feed.dat", random_keys(random, false, 40));
        settings += " LAB_KEYBOARD=feed.dat";
    }
    if (random() % 3 == 0) {
        // ramp alone, mostly with a code of its own works.
        static const int codes[] = {0, 0, 1, 1, 2, 6, -1};
        int code = codes[random() % 7];
        if (code >= 0) write_bytes(dir / "test.dat", std::string{char(code), 0});
        return run(dir, settings, "ramp", "'C:\\' 'C:\\'", 120);
    }
    return run(dir, settings, "launcher", "", 120);
}

class RandomScripts : public ::testing::TestWithParam<int> {};

// Seeded random scripts over both programs: whatever the keys, a program ends by itself with one
// of its statuses, never by a signal, a sanitizer's report or a hang, and says why when its keys
// ran out. A failing seed keeps its directory and says how to replay it.
TEST_P(RandomScripts, EveryProgramEndsCleanly) {
    std::vector<std::uint32_t> seeds;
    if (const char* one = std::getenv("LAB_SOAK_SEED")) {
        if (GetParam() != 0) GTEST_SKIP() << "LAB_SOAK_SEED replays one seed, in shard 0";
        seeds.push_back(std::uint32_t(std::strtoul(one, nullptr, 10)));
    } else {
        for (std::uint32_t seed = 1 + GetParam(); seed <= SOAK_SEEDS; seed += shard_count)
            seeds.push_back(seed);
    }
    for (std::uint32_t seed : seeds) {
        const fs::path dir = fresh_directory(std::to_string(seed));
        outcome o = play(seed, dir);
        const bool sanitizer = o.err.find("Sanitizer") != std::string::npos ||
                               o.err.find("runtime error") != std::string::npos;
        const bool ended = o.status == 0 || o.status == 1 || o.status == 2;
        const bool said = o.status != 2 || !o.err.empty();
        if (ended && !sanitizer && said) {
            if (!std::getenv("LAB_SOAK_SEED")) fs::remove_all(dir);
            continue;
        }
        ADD_FAILURE() << "seed " << seed << ": status " << o.status
                      << (said ? "" : ", nothing said") << "\n"
                      << o.err << "\nreplay: LAB_SOAK_SEED=" << seed << " "
                      << ::testing::internal::GetArgvs()[0]
                      << " --gtest_filter='*RandomScripts*'\n  or in " << dir << ": " << o.command;
    }
}

INSTANTIATE_TEST_SUITE_P(Soak, RandomScripts, ::testing::Range(0, shard_count));

} // namespace
